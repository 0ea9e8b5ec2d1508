// The hand-over of a battle and where the walk goes on after it.

#include <string>

#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "dungeon/encounter_rules.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/return_to_town.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/music.hpp"
#include "views/view3d.hpp"

namespace tarno::dungeon {
namespace {

namespace pb = data::pb;
namespace pe = data::party::element;
namespace adv = data::adventurers;


/// Wakes the sleepers in marching order up to the first member who can act;
/// whether there is one.
bool wakeUntilOneCanAct(data::Tables& t) {
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    const int row = party::memberRow(t, slot);
    if (adv::isAsleep(t, row)) adv::setAsleep(t, row, false);
    if (adv::canAct(t, row)) return true;
  }
  return false;
}

void endShortEffect(Single& effect) {
  if (effect == 1) effect = 0;
}

}  // namespace

int randomEncounterKind(const data::Tables& t, int x, int y) { return num::mod(t.RoomMarks(x, y), 100) > 0 ? 2 : 1; }

DungeonStep encounter(Walk& w, int kind) {
  data::Tables& t = w.t();
  WalkState& s = w.state;
  platform::Screen& screen = w.ctx.io.screen();
  if (kind == 4) t.ParameterBlock(pb::kMoveFlag) = 1;
  s.encounterKind = kind;
  ui::printAt(screen, 34, 12, std::string(12, ' '));
  ui::closePlaceMusic(w.ctx);
  t.ParameterBlock(pb::kEncounterKind) = kind;
  t.ParameterBlock(pb::kSquareSetting) = s.activeSetting;
  // A way out that an earlier battle left here must not route this one.
  t.ParameterBlock(pb::kSpellOrItem) = 0;
  const battle::BattleOutcome outcome = w.handovers.fight(w.ctx);
  party::rebuildSlotStats(t);

  if (outcome == battle::BattleOutcome::kFledToTown) {
    t.ParameterBlock(pb::kNotStepped) = 0;
    party::returnToTown(t);
    return leave(w, Outcome::Town);
  }
  s.currentFloor = num::intFloor(t.PartyState(pe::kFloorAndFacing) / 100);
  endShortEffect(t.PartyState(pe::kFlying));
  endShortEffect(t.PartyState(pe::kInvisible));
  if (outcome == battle::BattleOutcome::kSpellToTown) return leave(w, Outcome::Town);
  if (!wakeUntilOneCanAct(t)) return DungeonStep::PartyFallen;
  if (t.ParameterBlock(pb::kScenarioFormat) > 1 && s.activeSetting == 0) {
    s.activeSetting = 1;
    return DungeonStep::ClearResume;
  }
  screen.clear();
  views::draw3dView(screen, t);
  screen.box(5, 17, 635, 413, 15);
  drawPanel(w);
  startDungeonMusic(w.ctx);
  return DungeonStep::Input;
}

}  // namespace tarno::dungeon
