/// The shell's steps and the main program's own scalars.
///
/// Every screen of the shell is a step: it runs, then returns the step to
/// continue at, and one driver runs the steps (see core/flow.hpp). A step's
/// value doubles as the number shown on the unrecoverable-error screen for
/// an error that no finer site claimed, so each value names one statement.
#pragma once

#include "core/site_ranges.hpp"
#include "town/town_state.hpp"

namespace tarno::shell {

enum class Step {
  Restart = 1001,          ///< handlers armed, title, slot probe, built-in words
  TopMenu = 1002,          ///< play, create, modify, quit
  ScenarioChoice = 1003,   ///< the slot grid, for play or for modify
  LoadForPlay = 1004,      ///< the hand-over to the scenario loader
  Editor = 1005,           ///< the hand-over to the scenario editor
  MissingScenario = 1006,  ///< "no scenario data", then the restart
  Unrecoverable = 1007,    ///< the error screen that stays until the window closes
  CloseWait = 1008,        ///< the close button after rejected transfer data
  EndProgram = 1009,       ///< clears the screen and ends the run
  TownHub = 1010,          ///< the town with the party panel and its menu
  TownEmpty = 1011,        ///< the town's menu alone, over what the screen shows
  DungeonNewDescent = 1012,  ///< the hand-over to the dungeon walk from the stairs down
  DungeonResume = 1013,    ///< the hand-over to the dungeon walk at the party's saved square
  Ended = 0,               ///< the driver's finish
};

/// The number that identifies a step's statement.
constexpr int siteOf(Step step) { return static_cast<int>(step); }
static_assert(sites::keepsTo(sites::kShellSteps, Step::Restart, Step::DungeonResume),
              "the shell's steps keep to their site range");

/// The main program's scalars that outlive a single screen.
struct ShellState {
  /// The blink count of the key-or-click wait with a caller-chosen prompt
  /// row; it carries over from one such wait to the next.
  int promptBlink = 0;
  /// The slot (0-35) last chosen on the scenario choice.
  int chosenSlot = 0;
  /// The error that sent the run to the unrecoverable-error screen: its
  /// number and the number of the statement that raised it.
  int errorNumber = 0;
  int errorSite = 0;
  /// What the town's facilities keep from one visit to the next.
  town::TownState town;
};

}  // namespace tarno::shell
