/// The town hub: the scenario's name, the party panel and the menu that
/// leads to the facilities, the training grounds, the dungeon, saving and
/// ending, and in test play back to the editor.
#pragma once

#include "core/context.hpp"
#include "shell/state.hpp"
#include "town/handovers.hpp"
#include "training/handovers.hpp"

namespace tarno::shell {

/// Shows the town and runs its menu; returns the step to continue at. With
/// `menuOnly` the first round draws the menu alone over the screen as it
/// stands, without the party panel and the music. The pub, the inn and the
/// temple are handed `facilities`, the training grounds `training`.
Step townHub(Context& ctx, ShellState& state, const tarno::town::Handovers& facilities,
             const tarno::training::Handovers& training, bool menuOnly = false);

}  // namespace tarno::shell
