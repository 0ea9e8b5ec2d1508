/// The choice of a scenario slot, for play (`pb::kModeAndReturnCode` = 1) or for
/// modifying (3): the 36 slots as a grid of boxes, empty slots and those not
/// available refused, "0" or the back button back to the top menu.
#pragma once

#include "core/context.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// Shows the grid and waits for a slot that holds a scenario. On a choice it
/// sets `FilePrefix` 1 and 2 to the slot's name, `pb::kScenarioFormat` to its
/// format and `state.chosenSlot`, then continues at the loader (play) or the
/// editor (modify).
Step scenarioChoice(Context& ctx, ShellState& state);

}  // namespace tarno::shell
