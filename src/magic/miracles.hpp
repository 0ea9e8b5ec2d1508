/// The 38 miracle effects: the monsters wiped out, the party healed,
/// restored or sent to the town, the dead raised, one member made younger,
/// given more HP, a higher ability or another class, and, for an item's
/// user, death or loss. Effects meant for one member ask whom, unless the
/// caller named the member.
#pragma once

#include <functional>

#include "core/context.hpp"

namespace tarno::magic {

/// Carries out miracle `pb::kMiracleEffect` (1-38; any other number does
/// nothing) on the member in party slot `pb::kMiracleMember` (0 to ask).
/// Effects 1, 2 and 6 act on a running battle's tables and only when
/// `inBattle` says one runs; effect 1 credits the kills to roster row
/// INT(`pb::kCasterAndTarget` / 100) when that is a member. Out:
/// `pb::kSpellOrItem` 2500 after the return to the town, or the last level
/// handed to `learn` after a class change. The miracle area is blanked and
/// `pb::kCharacter` holds its value from entry again on every return.
void workMiracle(Context& ctx, bool inBattle, const std::function<void(Context&)>& learn);

}  // namespace tarno::magic
