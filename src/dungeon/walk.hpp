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
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "dungeon/handovers.hpp"

namespace tarno::dungeon {

enum class DungeonStep {
  Entry = 2001,         ///< resume at the saved floor
  Start = 2002,         ///< the entry screen, the floor, the placement, the camp
  Screen = 2003,        ///< clears, then the panel
  Panel = 2004,         ///< party panel and dungeon music, then the flush
  Flush = 2005,         ///< drops the waiting keys, then a pass
  Pass = 2006,          ///< one pass of the step loop over the active setting
  EncounterTest = 2007, ///< the arrival's encounter test
  QuietTest = 2008,     ///< the encounter test of a pass without arrival
  Input = 2009,         ///< the walking input
  Forward = 2010,       ///< the forward step
  Door = 2011,          ///< the step through a door
  StairsUp = 2012,
  StairsDown = 2013,
  Elevator = 2014,
  Forced = 2015,        ///< encounter kind 4
  Alarm = 2016,         ///< encounter kind 3
  RandomEncounter = 2017,
  PartyFallen = 2018,
  InRock = 2019,
  ClearResume = 2020,   ///< clears, then the panel, keeping the active setting
  Trap = 2021,          ///< pit, cave-in, poison pool, poison mist
  MessageFile = 2022,   ///< the page of a message file
  MessageFileMissing = 2023,  ///< a message file that is not there
  MessageFileWait = 2024,     ///< the key after a page or its report, then the walk screen
  ItemSquare = 2025,
  EventExit = 2026,     ///< erases the message box, redraws, then the walking input
  Shop = 2027,
  Warp = 2028,          ///< warp, chute, warp for two or more
  ItemGate = 2029,      ///< warps and fights on an item carried or not
  PaidWarp = 2030,
  LevelGate = 2031,     ///< warps on the highest or the lowest level
  Left = 0,             ///< the walk is over: see `WalkState::outcome`
};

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
