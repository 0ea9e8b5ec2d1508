/*
 * Runs the dungeon walk as a loop over steps: a step's routine does its work and returns the step
 * to run next, until one returns Left. One entry point sets up fresh scalars and picks the first
 * step; the other hands the driver two callbacks, one to run a step and one to turn a runtime
 * error into the step to resume at. The routines share the scalars in WalkState, among them the
 * armed error site and the outcome handed back at the end.
 */
#include "dungeon/walk.hpp"

#include "core/flow.hpp"
#include "dungeon/encounter_rules.hpp"
#include "dungeon/picture_square.hpp"
#include "dungeon/square_events.hpp"
#include "dungeon/walk_parts.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"

namespace tarno::dungeon {
namespace {

constexpr int kAny = ResumeRule<DungeonStep>::kAny;

/// Where the walk's error handling resumes, by the error and the site the
/// walk has armed; any other error goes on to the unrecoverable-error screen.
const ResumeTable<DungeonStep>& resumes() {
  // The first three rows apply while the message-file site is armed; the last takes any error at
  // the picture site. A read past the end skips the missing-file report and goes straight to the
  // key wait.
  static const ResumeTable<DungeonStep> table{
      {error::kFileNotFound, kMessageFileSite, kAny, DungeonStep::MessageFileMissing},
      {error::kOutOfMemory, kMessageFileSite, kAny, DungeonStep::MessageFileMissing},
      {error::kPastEnd, kMessageFileSite, kAny, DungeonStep::MessageFileWait},
      {kAny, kPictureSite, kAny, DungeonStep::PictureEnd},
  };
  return table;
}

DungeonStep clearThenPanel(Walk& w) {
  w.ctx.io.screen().clear();
  return DungeonStep::Panel;
}

// There is no default case, so the compiler can warn when a new step has no routine; such a step
// would drop out of the switch and end the walk with the outcome as it stands.
DungeonStep runStep(Walk& w, DungeonStep step) {
  switch (step) {
    case DungeonStep::Entry: return enterAtSavedFloor(w);
    case DungeonStep::Start: return startWalk(w);
    case DungeonStep::Screen:
    case DungeonStep::ClearResume: return clearThenPanel(w);
    case DungeonStep::Panel: return showPanelAndMusic(w);
    case DungeonStep::Flush: return flushKeys(w);
    case DungeonStep::Pass: return runPass(w);
    case DungeonStep::EncounterTest: return arrivalEncounterTest(w);
    case DungeonStep::QuietTest: return quietEncounterTest(w);
    case DungeonStep::Input: return walkingInput(w);
    case DungeonStep::Forward: return stepForward(w);
    case DungeonStep::Door: return stepThroughDoor(w);
    case DungeonStep::StairsUp: return climbStairs(w, true);
    case DungeonStep::StairsDown: return climbStairs(w, false);
    case DungeonStep::Elevator: return useElevator(w);
    case DungeonStep::Forced: return encounter(w, 4);
    case DungeonStep::Alarm: return encounter(w, 3);
    case DungeonStep::RandomEncounter: return encounter(w, randomEncounterKind(w.t(), w.state.partyX, w.state.partyY));
    case DungeonStep::PartyFallen: return partyLost(w, false);
    case DungeonStep::InRock: return partyLost(w, true);
    case DungeonStep::Trap: return trapSquare(w);
    case DungeonStep::MessageFile: return showMessageFile(w);
    case DungeonStep::MessageFileMissing: return reportMissingMessageFile(w);
    case DungeonStep::MessageFileWait: return waitAfterMessageFile(w);
    case DungeonStep::ItemSquare: return itemSquare(w);
    case DungeonStep::EventExit: return eventExit(w);
    case DungeonStep::Shop: return shopSquare(w);
    case DungeonStep::Warp: return warp(w);
    case DungeonStep::ItemGate: return itemGate(w);
    case DungeonStep::PaidWarp: return paidWarp(w);
    case DungeonStep::LevelGate: return levelGate(w);
    case DungeonStep::Search: return searchSquare(w);
    case DungeonStep::TextSquare: return textSquare(w);
    case DungeonStep::PictureSquare: return pictureSquare(w);
    case DungeonStep::Altar: return altarSquare(w);
    case DungeonStep::Fountain: return fountainSquare(w);
    case DungeonStep::PictureEnd: return pictureEnd(w);
    case DungeonStep::Left: break;
  }
  return DungeonStep::Left;
}

}  // namespace

Outcome runWalkFrom(Walk& w, DungeonStep first) {
  drive(
      first, DungeonStep::Left,
      [&](DungeonStep step) { return atSite(static_cast<int>(step), [&] { return runStep(w, step); }); },
      [&](const RuntimeError& e) {
        // A step that failed halfway may have left files open, so they are closed before another
        // step resumes.
        w.ctx.io.files().closeAll();
        // The lookup goes by the site armed in the walk's state, not by the step that failed.
        return resumes().lookup(e.number(), w.state.errorSite, kAny);
      });
  return w.state.outcome;
}

Outcome runWalk(Context& ctx, Entry entry, const Handovers& handovers) {
  // Walk holds a reference to these scalars, so they must live until the walk is over.
  WalkState state;
  Walk w{ctx, state, handovers};
  return runWalkFrom(w, entry == Entry::Resume ? DungeonStep::Entry : DungeonStep::Start);
}

}  // namespace tarno::dungeon
