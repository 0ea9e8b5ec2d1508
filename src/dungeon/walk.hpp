/// The dungeon walk's steps, its scalars and its way out.
///
/// Every "continues at" of the walk is a step returned to the walk's driver
/// (core/flow.hpp); routines that the walk calls and that may abandon the
/// call (the redraw when nobody can act, the floor arrival that refuses the
/// party, the camp) return the step to continue at instead, and the caller
/// returns it. So the stack never grows with the steps walked.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "dungeon/handovers.hpp"

namespace tarno::dungeon {

enum class DungeonStep {
  Entry = sites::kDungeonWalk.first,  ///< resume at the saved floor
  Start,                ///< the entry screen, the floor, the placement, the camp
  Screen,               ///< clears, then the panel
  Panel,                ///< party panel and dungeon music, then the flush
  Flush,                ///< drops the waiting keys, then a pass
  Pass,                 ///< one pass of the step loop over the active setting
  EncounterTest,        ///< the arrival's encounter test
  QuietTest,            ///< the encounter test of a pass without arrival
  Input,                ///< the walking input
  Forward,              ///< the forward step
  Door,                 ///< the step through a door
  StairsUp,
  StairsDown,
  Elevator,
  Forced,               ///< encounter kind 4
  Alarm,                ///< encounter kind 3
  RandomEncounter,
  PartyFallen,
  InRock,
  ClearResume,          ///< clears, then the panel, keeping the active setting
  Trap,                 ///< pit, cave-in, poison pool, poison mist
  MessageFile,          ///< the page of a message file
  MessageFileMissing,   ///< a message file that is not there
  MessageFileWait,      ///< the key after a page or its report, then the walk screen
  ItemSquare,
  EventExit,            ///< erases the message box, redraws, then the walking input
  Shop,
  Warp,                 ///< warp, chute, warp for two or more
  ItemGate,             ///< warps and fights on an item carried or not
  PaidWarp,
  LevelGate,            ///< warps on the highest or the lowest level
  Search,               ///< the search square's question
  TextSquare,           ///< floor texts, message files and the riddle
  PictureSquare,
  Altar,
  Fountain,
  PictureEnd,           ///< the picture's wait, whether it was shown or not
  Left = 0,             ///< the walk is over: see `WalkState::outcome`
};
static_assert(sites::keepsTo(sites::kDungeonWalk, DungeonStep::Entry, DungeonStep::PictureEnd),
              "the walk's steps keep to their site range");

/// Where the program goes on once the walk is over.
enum class Outcome {
  Town,       ///< the town hub
  TownEmpty,  ///< the town menu alone, after the party was lost
  Editor,     ///< the hand-over back to the scenario editor (test play)
  End,        ///< the program's ordinary end
  EndNow,     ///< the end without the end screen (the missing-floor question)
  Title,      ///< the start again, after data that do not belong together
};

/// How the walk is entered.
enum class Entry { NewDescent, Resume };

/// The main program's scalars of the walk.
struct WalkState {
  int currentFloor = 0;
  int resumeEntry = 0;
  int activeSetting = 0;  ///< the square's setting a pass reads: 0 layers 0-3, 1 layers 4-7
  int stepArrived = 0;    ///< 1 while the arrival on the square is due
  int straightOn = 0;     ///< 0 off, 1 walking straight on, 2 a pass of the walk under way
  int straightFrom = 0;   ///< the square (x × 100 + y) the straight walk began on
  int pictureShown = 0;   ///< 1 while a first-setting picture stands: no redraw
  int partyX = 0;
  int partyY = 0;
  int squareEvent = 0;
  int encounterKind = 0;
  int promptBlink = 0;
  int errorSite = 0;       ///< what the walk's error handling is prepared for (see walk.cpp)
  int savedErrorSite = 0;  ///< the site to restore when a message file is done with
  Outcome outcome = Outcome::Town;
};

/// What every routine of the walk works with.
struct Walk {
  Context& ctx;
  WalkState& state;
  const Handovers& handovers;
  data::Tables& t() { return ctx.tables; }
};

/// A routine that may abandon its caller: nothing to go on as usual, or the
/// step to continue at.
using Detour = std::optional<DungeonStep>;

/// Ends the walk with `outcome`.
inline DungeonStep leave(Walk& w, Outcome outcome) {
  w.state.outcome = outcome;
  return DungeonStep::Left;
}

/// Runs the walk from `entry` until it leaves; returns where to go on.
Outcome runWalk(Context& ctx, Entry entry, const Handovers& handovers);

/// Runs the walk from `first` with `state` as it stands (tests start
/// anywhere).
Outcome runWalkFrom(Walk& w, DungeonStep first);

}  // namespace tarno::dungeon
