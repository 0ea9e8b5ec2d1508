/// The town hub: the scenario's name, the party panel and the menu that
/// leads to the facilities, the training grounds, the dungeon, saving and
/// ending, and in test play back to the editor.
#pragma once

#include "core/context.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// Shows the town and runs its menu; returns the step to continue at.
Step townHub(Context& ctx, ShellState& state);

}  // namespace tarno::shell
