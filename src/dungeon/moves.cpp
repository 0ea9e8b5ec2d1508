// The party's moves: the forward step, the step through a door, the step
// itself and the refusal of a blocked one; the upkeep of every step and
// turn; the arrival on a floor with its alignment rule.

#include <string>

#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "load/floor_change.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/return_to_town.hpp"
#include "party/slots.hpp"
#include "party/upkeep.hpp"
#include "ui/screen_parts.hpp"
#include "ui/music.hpp"
#include "ui/waits.hpp"
#include "views/view_slots.hpp"

namespace tarno::dungeon {
namespace {

namespace pb = data::pb;
namespace pe = data::party::element;

constexpr int kStepLimit = 998;   // a timer counts down from here; 999 never

DungeonStep bump(Walk& w) {
  showBlocked(w);
  if (w.state.straightOn == 0) {
    w.state.activeSetting = 0;
    return DungeonStep::Flush;
  }
  ui::dropWaitingKeys(w.ctx);
  w.state.straightOn = 0;
  return DungeonStep::Input;
}

DungeonStep step(Walk& w) {
  data::Tables& t = w.t();
  t.PartyState(pe::kPreviousFloorAndFacing) = t.PartyState(pe::kFloorAndFacing).value();
  t.PartyState(pe::kPreviousPosition) = t.PartyState(pe::kPosition).value();
  if (t.ParameterBlock(pb::kEncounterGrace) > 0) t.ParameterBlock(pb::kEncounterGrace) = t.ParameterBlock(pb::kEncounterGrace) - 1;
  stepUpkeep(w);
  for (int s = 0; s < data::floor::kSettingCount; ++s) t.ParameterBlock(pb::kFirstOneTimeMark + s) = 0;
  int x = data::party::x(t);
  int y = data::party::y(t);
  switch (data::party::facing(t)) {
    case data::party::kNorth: y = (y + 1) % data::kFloorSide; break;
    case data::party::kEast: x = (x + 1) % data::kFloorSide; break;
    case data::party::kSouth: y = (y + data::kFloorSide - 1) % data::kFloorSide; break;
    default: x = (x + data::kFloorSide - 1) % data::kFloorSide; break;
  }
  t.PartyState(pe::kPosition) = x * 100 + y;
  // A straight walk that has gone round the wrapping floor and back to its
  // first square without meeting anything ends there, as a wall would end
  // it: it drops keys while it runs, so nothing else could stop it.
  if (w.state.straightOn != 0 && x * 100 + y == w.state.straightFrom) w.state.straightOn = 0;
  w.state.activeSetting = 0;
  return DungeonStep::Flush;
}

int edgeAhead(data::Tables& t) {
  views::askSlot(t, 0);
  return num::whole(t.ViewSlots(0));
}

/// Lowers a step timer; true when it has just run out.
bool countDown(Single& timer) {
  const int left = num::mod(timer, 1000);
  if (left < 1 || left > kStepLimit) return false;
  timer = timer - 1;
  return num::mod(timer, 1000) < 1;
}

/// Whether a floor's alignment rule (0-6) turns away alignment 1-3.
bool refuses(int rule, int alignment) {
  switch (rule) {
    case 1: return alignment == 2 || alignment == 3;
    case 2: return alignment == 1 || alignment == 3;
    case 3: return alignment == 1 || alignment == 2;
    case 4: return alignment == 3;
    case 5: return alignment == 1;
    case 6: return alignment == 2;
    default: return false;
  }
}

}  // namespace

DungeonStep stepForward(Walk& w) {
  data::Tables& t = w.t();
  ui::printAt(w.ctx.io.screen(), 29, 12, std::string(20, ' '));
  if (t.ParameterBlock(pb::kNotStepped) == 1) t.ParameterBlock(pb::kNotStepped) = 0;
  return edgeAhead(t) == views::kOpenSeen ? step(w) : bump(w);
}

DungeonStep stepThroughDoor(Walk& w) {
  switch (edgeAhead(w.t())) {
    case views::kOpenSeen: return DungeonStep::Input;
    case views::kWallSeen: return bump(w);
    default: return step(w);
  }
}

void showBlocked(Walk& w) {
  platform::Screen& screen = w.ctx.io.screen();
  const bool view3d = w.t().ParameterBlock(pb::kViewMode) == 0;
  if (view3d) screen.filledBox(310, 206, 330, 223, 0);
  const int column = view3d ? 34 : 57;
  const int row = view3d ? 12 : 3;
  ui::printAt(screen, column, row, data::terms::term(w.t(), data::terms::kBlockedMove));
  w.ctx.io.sleep(200);
  ui::printAt(screen, column, row, std::string(14, ' '));
}

void stepUpkeep(Walk& w) {
  data::Tables& t = w.t();
  party::partyUpkeep(w.ctx.io.screen(), t);
  if (countDown(t.PartyState(pe::kTimedLight))) t.PartyState(pe::kTimedLight) = 0;
  if (countDown(t.PartyState(pe::kFlyingSteps))) t.PartyState(pe::kFlying) = 0;
  if (countDown(t.PartyState(pe::kInvisibleSteps))) t.PartyState(pe::kInvisible) = 0;
}

Detour arriveOnFloor(Walk& w) {
  data::Tables& t = w.t();
  if (load::changeFloor(w.ctx) == load::FloorChange::EndProgram) return leave(w, Outcome::EndNow);
  const int rule = num::whole(t.FloorSettings(data::floor::settings::kAlignmentRule));
  if (rule == 0) return std::nullopt;
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    const int alignment = data::adventurers::alignment(t, party::memberRow(t, slot));
    if (!refuses(rule, alignment)) continue;
    ui::closePlaceMusic(w.ctx);
    party::returnToTown(t);
    return leave(w, Outcome::Town);
  }
  return std::nullopt;
}

void clearMessageBox(platform::Screen& screen) {
  screen.filledBox(200, 135, 440, 242, 0);
  for (int row = 8; row <= 13; ++row) ui::printAt(screen, 19, row, std::string(50, ' '));
}

}  // namespace tarno::dungeon
