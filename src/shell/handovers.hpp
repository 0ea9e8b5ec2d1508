/// Where the shell hands a chosen scenario over to the parts of the program
/// that load and edit it. Each hand-over returns the shell step to continue
/// at.
#pragma once

#include <functional>

#include "core/context.hpp"
#include "dungeon/handovers.hpp"
#include "dungeon/walk.hpp"
#include "editor/frame.hpp"
#include "shell/state.hpp"
#include "town/handovers.hpp"
#include "training/handovers.hpp"

namespace tarno::shell {

/// Loads the scenario of the slot named by `FilePrefix` 1 in the format of
/// `pb::kScenarioFormat` and opens it for play: the town hub once it is
/// ready, the restart after files that do not belong together, the close
/// button after a refused move of adventurers.
Step loadScenarioForPlay(Context& ctx, ShellState& state);

/// Runs the scenario editor (a new scenario when `pb::kModeAndReturnCode` is 2,
/// the slot of `FilePrefix` 1 when it is 3, its main menu when it comes back
/// from a test play) and follows its return code: the top menu, the load of
/// the slot it wrote, or the test play of the tables in memory. The test
/// play state is 1 while the editor runs after a test play and 2 after the
/// editor asked for one. No media command is sent: the town's music plays
/// on while the editor runs.
Step enterScenarioEditor(Context& ctx, ShellState& state, const editor::EditorServices& services);

/// Runs the dungeon walk and maps where it leaves to the shell's steps.
Step enterDungeon(Context& ctx, dungeon::Entry entry, const dungeon::Handovers& walkHandovers);

/// The hand-overs the shell's driver calls, built in app/handovers.cpp; a
/// test swaps in its own.
struct Handovers {
  std::function<Step(Context&, ShellState&)> play;
  std::function<Step(Context&, ShellState&)> edit;
  std::function<Step(Context&, dungeon::Entry, const dungeon::Handovers&)> walk;
  /// What the walk hands to the battle, the character screen and the spells.
  dungeon::Handovers dungeon;
  /// What the town's facilities hand to the character screen and the spells.
  town::Handovers town;
  /// What the training grounds hand to the character sheet.
  training::Handovers training;
};

}  // namespace tarno::shell
