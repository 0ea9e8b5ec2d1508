// One pass of the step loop over the active setting of the party's square:
// the explored mark, the spinner and the swamp, the redraw, the square's
// event and the encounter tests.

#include <optional>
#include <string>

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/party.hpp"
#include "dungeon/encounter_rules.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace fl = data::floor;


// Any non-zero value counts. Flying spares the party the rotating floor, swamp, chute, pit and
// poison pool, but not the poison mist or cave-in.
bool flying(const data::Tables& t) { return t.PartyState(pe::kFlying) != 0; }

/// The square's event; codes whose handlers are not built yet end in the
/// encounter test, as a plain square does.
DungeonStep dispatch(Walk& w) {
  data::Tables& t = w.t();
  const int event = w.state.squareEvent;
  switch (event) {
    case fl::kPlainFloor: return DungeonStep::EncounterTest;
    case fl::kRock: return DungeonStep::InRock;
    case fl::kElevator: return DungeonStep::Elevator;
    case fl::kAntiMagic:
      // A first parameter of 0 stops magic for the whole stay on the floor.
      if (squareParameter(w, 0) < 1) t.FloorSettings(fl::settings::kNoMagic) = 1;
      return DungeonStep::EncounterTest;
    case fl::kAltar: return DungeonStep::Altar;
    case fl::kFountain: return DungeonStep::Fountain;
    case fl::kUpStairs: return DungeonStep::StairsUp;
    case fl::kDownStairs: return DungeonStep::StairsDown;
    case fl::kPit:
    case fl::kPoisonPool: return flying(t) ? DungeonStep::EncounterTest : DungeonStep::Trap;
    case fl::kFreeItem: return DungeonStep::ItemSquare;
    case fl::kBoughtItemUnidentifiedName:
    case fl::kBoughtItemTrueName:
    case fl::kBoughtItemNameHidden: return DungeonStep::Shop;
    case fl::kPoisonMist:
    case fl::kCaveIn: return DungeonStep::Trap;
    default: break;
  }
  // The events handled above work whatever the monster setting is; this one test switches off all
  // the monster events below.
  if (data::settings::wanderingMonsters(t) == data::settings::kNoMonstersOnTheWay) return DungeonStep::EncounterTest;
  switch (event) {
    case fl::kMonsterOnSearch: return DungeonStep::Search;
    case fl::kMonsterReappearing:
    case fl::kMonsterOnEntry: return DungeonStep::Forced;
    case fl::kAlarm:
    case fl::kRandomMonster: return DungeonStep::Alarm;
    case fl::kMonsterOnce:
      // Once the guarded treasure of this floor is marked as taken, the square behaves like plain
      // floor.
      return data::adventurers::guardedTreasureTaken(t, w.state.currentFloor) ? DungeonStep::EncounterTest : DungeonStep::Forced;
    case fl::kMonsterWithItem:
    case fl::kMonsterWithoutItem: return DungeonStep::ItemGate;
    default: return DungeonStep::EncounterTest;
  }
}

/// The warps and passages an arrival meets before the redraw; nothing for
/// any other square. Except for the warp for two or more, the second
/// setting's arrival is used up by them.
std::optional<DungeonStep> arrivalEvent(Walk& w) {
  WalkState& s = w.state;
  // Returns before the arrival flag is touched. A lone member falls through the switch and gets no
  // warp.
  if (s.squareEvent == fl::kWarpIfTwoOrMore && w.t().PartyState(pe::kMemberCount) > 1) return DungeonStep::Warp;
  std::optional<DungeonStep> next;
  switch (s.squareEvent) {
    case fl::kWarp: next = DungeonStep::Warp; break;
    case fl::kChute:
      // A flying party leaves `next` empty, so the pass carries on and dispatch ends in the
      // encounter test.
      if (!flying(w.t())) next = DungeonStep::Warp;
      break;
    case fl::kWarpWithItem:
    case fl::kWarpWithoutItem: next = DungeonStep::ItemGate; break;
    case fl::kPaidWarp: next = DungeonStep::PaidWarp; break;
    case fl::kWarpIfLowestLevelShort:
    case fl::kWarpIfHighestLevelShort: next = DungeonStep::LevelGate; break;
    default: break;
  }
  // Setting 1 is the second one. Clearing the flag keeps the same step from setting the event off
  // again; under setting 0 it stays set, so the arrival is still open for a later pass.
  if (next && s.activeSetting == 1) s.stepArrived = 0;
  return next;
}

/// The text or picture square's handler, or nothing for another event.
std::optional<DungeonStep> textOrPicture(int event) {
  switch (event) {
    case fl::kMessageFileWithItem:
    case fl::kMessageWithItem:
    case fl::kMessageFile:
    case fl::kRiddle:
    case fl::kMessage: return DungeonStep::TextSquare;
    case fl::kPictureWithItem:
    case fl::kPicture: return DungeonStep::PictureSquare;
    default: return std::nullopt;
  }
}

}  // namespace

// Uses the position runPass stored in the walk state, not the party table. After an event has
// moved the party, this still reads the square it came from until the next pass.
int squareParameter(Walk& w, int j) {
  return fl::parameter(w.t(), w.state.partyX, w.state.partyY, w.state.activeSetting, j);
}

// Each setting has its own mark, shared by the swamp message and the text squares. It is returned
// by reference so that callers can set it.
Single& oneTimeMark(Walk& w) { return w.t().ParameterBlock(pb::kFirstOneTimeMark + w.state.activeSetting); }

// The order matters: position and event are read first, since squareParameter and the handlers
// rely on them; warps come before the redraw, text and pictures before the arrival check, and all
// other events last.
DungeonStep runPass(Walk& w) {
  data::Tables& t = w.t();
  WalkState& s = w.state;
  platform::Screen& screen = w.ctx.io.screen();
  ui::printAt(screen, 29, 12, std::string(20, ' '));
  s.partyX = data::party::x(t);
  s.partyY = data::party::y(t);
  // Only the last two digits are the event code: a stored 312 gives event 12.
  s.squareEvent = num::mod(t.FloorMap(s.partyX, s.partyY, fl::eventLayer(s.activeSetting)), 100);
  // A 1 becomes 2 for this pass, and an encounter test may turn it back into 1. A 2 still standing
  // here was not renewed since, so it drops to 0.
  if (s.straightOn == 2) {
    s.straightOn = 0;
  } else if (s.straightOn == 1) {
    s.straightOn = 2;
  }
  // Marked before any event can return, so a square that warps the party away still counts as
  // explored.
  data::party::setExplored(t, s.currentFloor, s.partyX, s.partyY, true);
  if (!flying(t) && s.stepArrived == 1 && s.squareEvent == fl::kRotatingFloor) {
    // The turn is 0 to 3, and 0 leaves the party facing as before. Facing 3 with a turn of 2 gives
    // 5 % 4 = 1.
    const int turn = num::intFloor(w.ctx.random.next() * 4);
    data::party::setFacing(t, (data::party::facing(t) + turn) % 4);
  }
  if (oneTimeMark(w) == 0 && !flying(t) && s.squareEvent == fl::kSwamp) {
    if (Detour d = redraw(w)) return *d;
    drawMessageBox(screen);
    screen.setColour(6);
    ui::printAt(screen, 36, 9, "泥沼だ !"_sj);
    dungeonWait(w);
    // Set only after the message was shown; if the redraw above diverts, the mark stays 0 and the
    // message is still due.
    oneTimeMark(w) = 1;
  }
  if (s.stepArrived == 1) {
    if (std::optional<DungeonStep> event = arrivalEvent(w)) return *event;
  }
  // With a picture on show the redraw is skipped, as it would draw over the picture.
  if (s.pictureShown == 0) {
    if (Detour d = redraw(w)) return *d;
  }
  // Looked at even when no step was made; for text squares the one-time mark, not the arrival
  // flag, prevents repeats.
  if (const std::optional<DungeonStep> square = textOrPicture(s.squareEvent)) {
    if (s.activeSetting == 1) s.stepArrived = 0;
    return *square;
  }
  if (s.stepArrived == 0) return DungeonStep::QuietTest;
  if (s.activeSetting == 1) s.stepArrived = 0;
  return dispatch(w);
}

DungeonStep arrivalEncounterTest(Walk& w) {
  data::Tables& t = w.t();
  WalkState& s = w.state;
  // Leaves before any random number is drawn, and straightOn is not renewed on this path.
  if (t.ParameterBlock(pb::kEncounterGrace) > 0) return DungeonStep::Input;
  const int wandering = data::settings::wanderingMonsters(t);
  // On a square marked as a room this setting skips the roll and goes to the alarm event.
  if (wandering > data::settings::kOnlyMapMonsters && fl::roomMark(t, s.partyX, s.partyY) == fl::RoomMark::kRoom) {
    return DungeonStep::Alarm;
  }
  const bool room = fl::countsAsRoom(t, s.partyX, s.partyY);
  if (randomEncounter(w.ctx.random.next(), encounterLimit(room, true), s.currentFloor, wandering)) {
    return DungeonStep::RandomEncounter;
  }
  // Renewed only when no encounter came up; after one, the 2 stays and the next pass clears it.
  if (s.straightOn == 2) s.straightOn = 1;
  return DungeonStep::Input;
}

// The test for a pass without an arrival. Unlike the arrival test it ignores the grace value, has
// no room alarm, and renews straightOn before the roll, so an encounter does not end it.
DungeonStep quietEncounterTest(Walk& w) {
  data::Tables& t = w.t();
  WalkState& s = w.state;
  if (s.straightOn == 2) s.straightOn = 1;
  const bool room = fl::countsAsRoom(t, s.partyX, s.partyY);
  const int wandering = data::settings::wanderingMonsters(t);
  if (randomEncounter(w.ctx.random.next(), encounterLimit(room, false), s.currentFloor, wandering)) {
    return DungeonStep::RandomEncounter;
  }
  return DungeonStep::Input;
}

}  // namespace tarno::dungeon
