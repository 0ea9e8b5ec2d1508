/*
 * Carries a battle from its outcome to the exit: experience is shared and treasure opened, or an
 * escape is tidied up; pending level loss is settled, the room is marked beaten and temporary
 * values are dropped. The functions are separate steps that work on the shared tables. The number
 * of sharers in BattleState has to be set before experience is shared or the chest is opened.
 * Level loss waits in the slot values until closeBattle settles it and then tidies the party.
 */
#include "battle/settlement.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "party/abilities.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "party/upkeep.hpp"
#include "ui/place_music.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace fl = data::floor;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace terms = data::terms;
using party::memberCount;
using party::memberRow;

constexpr int kOneBattle = 1;  // the identify effect that a won battle ends


void settleDrain(Context& ctx, int s) {
  data::Tables& t = ctx.tables;
  const int pending = ba::slotValue(t, s - 1, ba::slot::kPendingDrain);
  if (pending == 0) return;
  const int row = memberRow(t, s);
  t.ParameterBlock(pb::kCharacter) = row;
  ui::printAt(ctx.io.screen(), 24, 10,
        adv::name(t, row) + " は "_sj + data::printedNumber(pending % 1000) + " " + terms::term(t, terms::kLevel) +
            "分の"_sj + terms::term(t, terms::kExperience) + "を失った"_sj);
  ui::messageWait(ctx);
  const int level = adv::level(t, row);
  Long& experience = t.CharacterCounters(row, adv::counter::kExperience);
  // There is no lower level to compute from, so no experience is left; below level 1 the member is
  // lost.
  if (level < 2) experience = 0;
  if (level < 1) {
    t.CharacterTable(row, adv::field::kCondition) = adv::condition::kLost;
    return;
  }
  // The threshold is computed for the level stored in the row, so the level is lowered for the
  // call and put back. A member of level 5 is left with the experience that level 4 needs to rise;
  // the level itself is unchanged here.
  if (level >= 2) {
    adv::setLevel(t, row, level - 1);
    party::nextLevelExperience(t, row);
    adv::setLevel(t, row, level);
    experience = ba::nextLevelExperience(t);
  }
  // A pending value of 1003 is announced as 3 and stored back as 2.
  ba::setSlotValue(t, s - 1, ba::slot::kPendingDrain, pending % 1000 - pending / 1000);
}

// The last two digits decide: 300 is open, 301 is not.
bool openEdge(int wall) { return num::mod(wall, 100) == 0; }

/// Marks (x, y) beaten when it is an unbeaten room square next to a beaten one through an open edge.
bool spreadsTo(data::Tables& t, int x, int y) {
  using fl::RoomMark;
  if (fl::roomMark(t, x, y) != RoomMark::kRoom) return false;
  const auto beaten = [&](int nx, int ny) { return fl::roomMark(t, nx, ny) == RoomMark::kBeatenRoom; };
  const int last = data::kFloorSide - 1;
  // East and north edges are read from the west and south walls of the neighbour beyond. The
  // bounds test comes first in each group, so that no square outside the floor is read.
  const bool joined = (x > 0 && openEdge(fl::westWall(t, x, y)) && beaten(x - 1, y)) ||
                      (x < last && openEdge(fl::westWall(t, x + 1, y)) && beaten(x + 1, y)) ||
                      (y > 0 && openEdge(fl::southWall(t, x, y)) && beaten(x, y - 1)) ||
                      (y < last && openEdge(fl::southWall(t, x, y + 1)) && beaten(x, y + 1));
  if (joined) fl::setRoomMark(t, x, y, RoomMark::kBeatenRoom);
  return joined;
}

}  // namespace

void awardExperience(Context& ctx, const BattleState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // Needs sharerCount above zero. The remainder is dropped: 100 among 3 gives 33.
  const std::int64_t share = ba::battleExperience(t) / state.sharerCount;
  screen.setColour(6);
  ui::printAt(screen, 28, 9, terms::term(t, terms::kParty) + "のメンバーは"_sj);
  ui::printAt(screen, 26, 11,
        "それぞれ "_sj + data::computedText(static_cast<double>(share)) + "  の"_sj + terms::term(t, terms::kExperience) + "を得た"_sj);
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    if (adv::canAct(t, row)) {
      Long& experience = t.CharacterCounters(row, adv::counter::kExperience);
      // The sum is formed in 64 bits and capped before it is stored, so a large pool cannot push
      // the counter past the cap.
      experience = static_cast<double>(std::min<std::int64_t>(experience.value() + share, adv::kExperienceCap));
    }
    Single& condition = t.CharacterTable(row, adv::field::kCondition);
    namespace cond = adv::condition;
    if (condition == cond::kAsleepFlag) condition = cond::kFit;
    if (condition == cond::kPoisonedFlag + cond::kAsleepFlag) condition = cond::kPoisonedFlag;
  }
  ui::messageWait(ctx);
}

bool openTreasure(Context& ctx, BattleState& state, const BattleSides& sides) {
  data::Tables& t = ctx.tables;
  if (num::mod(t.PartyState(pe::kIdentification), 1000) == kOneBattle) t.PartyState(pe::kIdentification) = 0;
  if (state.sharerCount > 0) {
    // The chest step runs with the count already in this cell, so it has to be stored before the
    // call: kind 3 with 4 sharers becomes 43.
    t.ParameterBlock(pb::kBattleKind) = t.ParameterBlock(pb::kBattleKind) + state.sharerCount * 10;
    const bool alarm = sides.chest(ctx, state) == ChestOutcome::kAlarm;
    t.ParameterBlock(pb::kSpellOrItem) = 0;
    return alarm;
  }
  t.ParameterBlock(pb::kSpellOrItem) = 0;
  return false;
}

void finishEscape(Context& ctx) {
  data::Tables& t = ctx.tables;
  for (int s = 1; s <= memberCount(t); ++s) {
    Single& condition = t.CharacterTable(memberRow(t, s), adv::field::kCondition);
    if (adv::condition::isCurable(condition)) condition = adv::condition::awake(num::intFloor(condition));
  }
  ui::printAt(ctx.io.screen(), 27, 8, std::string(20, ' '));
  ui::printAt(ctx.io.screen(), 29, 11, std::string(20, ' '));
  t.ParameterBlock(pb::kSpellOrItem) = 0;
}

void closeBattle(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  for (int row = 7; row <= 15; ++row) ui::printAt(screen, 0, row, std::string(80, ' '));
  for (int s = 1; s <= memberCount(t); ++s) {
    ui::printAt(screen, 24, 10, std::string(50, ' '));
    ui::printAt(screen, 24, 12, std::string(45, ' '));
    settleDrain(ctx, s);
  }
  // Comes last because settling a drain can make a member lost.
  restoreOrderAndTidy(ctx);
}

void restoreOrderAndTidy(Context& ctx) {
  data::Tables& t = ctx.tables;
  party::restoreMarchingOrder(t);
  // Graphics priority draws no panel; this once the battle wants it drawn.
  if (num::whole(t.ParameterBlock(pb::kScreenDisplayMode)) == 2) t.ParameterBlock(pb::kScreenDisplayMode) = 5;
  party::partyCleanUp(ctx.io.screen(), t);
}

void clearRoom(data::Tables& t) {
  const int x = data::party::x(t), y = data::party::y(t);
  const int a = num::whole(t.ParameterBlock(pb::kSquareSetting));
  if (fl::eventCode(t, x, y, a) == fl::kMonsterReappearing) {
    fl::clearEvent(t, x, y, a);
    t.FloorMap(x, y, fl::layer::kRoomMark) = 1;
  }
  if (fl::roomMark(t, x, y) != fl::RoomMark::kRoom) return;
  fl::setRoomMark(t, x, y, fl::RoomMark::kBeatenRoom);
  // One sweep can miss squares that are reached against its direction, so sweeps repeat until one
  // changes nothing. The loop ends because marks go from room to beaten and not back.
  for (bool changed = true; changed;) {
    changed = false;
    // spreadsTo stands before the or, so that it runs for each square even after a change was
    // found.
    for (int i = 0; i < data::kFloorSide; ++i)
      for (int j = 0; j < data::kFloorSide; ++j) changed = spreadsTo(t, i, j) || changed;
  }
}

void endFight(Context& ctx) {
  data::Tables& t = ctx.tables;
  // Clears a run of neighbouring fields and so depends on their numbering from kFirstSpellRaise to
  // kShoes.
  for (int s = 1; s <= memberCount(t); ++s)
    for (int f = ba::slot::kFirstSpellRaise; f <= ba::slot::kShoes; ++f) ba::setSlotValue(t, s - 1, f, 0);
  ctx.io.screen().clear();
  t.ParameterBlock(pb::kChainedFight) = 0;
  ui::closePlaceMusic(ctx);
}

}  // namespace tarno::battle
