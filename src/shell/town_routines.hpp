/// The routines the town facilities share: the member chooser of the shop,
/// the inn, the temple and the castle, the old-age test of the castle and the
/// inn, and the way out of a facility back to the town hub.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// "誰が入りますか ?" over the facility's frame and title, with the party's
/// roster, a leave button ("0") and a button that shares the party's gold
/// ("9", then the choice goes on). Returns the slot chosen (1 to the member
/// count), or nothing when the user leaves: the caller then leaves through
/// `leaveFacility`.
std::optional<int> chooseMember(Context& ctx);

/// The old-age test of the member in slot `state.chosenMember`, roster row
/// `pb::kCharacter`. A member older than its race's life span (80 years
/// without races) retires: a message, a wait, the lost condition, and its slot
/// closed up. Returns whether it retired. Life spans switched off: never.
bool checkAge(Context& ctx, ShellState& state);

/// Closes the facility's music, recomputes every adventurer's danger
/// targets and returns the step of the town hub.
Step leaveFacility(Context& ctx);

}  // namespace tarno::shell
