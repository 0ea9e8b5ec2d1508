/*
 * Prepares a battle: clears what the last one left, chooses the leading monster group and lets
 * further groups join it. resetBattle has to come before the forming functions, since it empties
 * the groups and member records they fill. formLeaderGroup measures the party, fills position 0
 * and stores the battle kind; formFollowerGroups reads that kind and builds a chain in which the
 * monster of one group names the companion for the next. A group's monster is set before its size,
 * and its size before its members.
 */
#include "battle/setup.hpp"

#include <algorithm>
#include <cmath>

#include "battle/groups.hpp"
#include "core/random.hpp"
#include "data/parameter_block.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "load/danger_targets.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "party/upkeep.hpp"

namespace tarno::battle {
namespace {

namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mon = data::monsters;
namespace enc = data::encounters;
namespace fl = data::floor;
namespace pb = data::pb;
namespace pe = data::party::element;
using party::memberCount;
using party::memberRow;

constexpr int kLastMonster = data::kMonsterCount - 1;
constexpr int kOutsideTarget = 19;
constexpr int kAbilityCap = 40;
constexpr int kPlacedMonsters = 4;  // the encounter kind of a monster square
constexpr int kPlacedCategory = 3;
// Added to the floor number: a party whose best level is at most the floor meets a halved leading
// group.
constexpr int kHalvedBelowFloor = 1;

bool levelRuleOn(const data::Tables& t) { return !data::settings::lowLevelRuleOff(t); }

/// A monster row named by a square or a range, held to the table; outside it counts as unset.
int monsterRowOrUnset(int row) { return row >= 0 && row <= kLastMonster ? row : 0; }

int drawLeader(Context& ctx, const BattleState& state) {
  data::Tables& t = ctx.tables;
  // Both ends are held to the table and then ordered, so a reversed or outside range still leaves
  // at least one monster to draw.
  const int a = std::clamp(enc::firstMonster(t, state.floor, state.category), 0, kLastMonster);
  const int b = std::clamp(enc::lastMonster(t, state.floor, state.category), 0, kLastMonster);
  const int first = std::min(a, b), count = std::max(a, b) - first + 1;
  for (;;) {
    const int m = first + num::intFloor(ctx.random.next() * count);
    const double frequency = t.ItemTable(m, data::items::field::kCarryBits);  // above 10000: out of 10
    if (frequency < 10000) return m;
    // A refused monster leads to a new draw from the whole range, so a rare one passes its share
    // to the others. A digit value of 3 accepts when next() is at most 0.3.
    if (!(ctx.random.next() * 10 > data::digits::from(frequency, 4))) return m;
  }
}

void drawFrame(platform::Screen& screen, const data::Tables& t) {
  screen.filledBox(200, 30, 440, 280, 0);
  screen.locate(29, 10);
  screen.print(std::string(20, ' '));
  screen.box(140, 14, 500, 93, 15);
  screen.box(62, 286, 639, data::settings::maxPartySize(t) * 18 + 287, 15);
  // Party lines are 18 pixels high: 3 direct attackers put the dividing line at 341.
  const int front = data::settings::directAttackers(t) * 18 + 287;
  screen.line(62, front, 639, front, 15);
  const int reach = data::settings::shortRangeReach(t);
  if (reach < 4 && data::settings::weaponRangeUsed(t)) screen.line(140, reach * 18 + 18, 500, reach * 18 + 18, 15);
}

bool isMonsterSquare(int code) {
  switch (code) {
    case fl::kMonsterOnEntry:
    case fl::kMonsterOnSearch:
    case fl::kMonsterReappearing:
    case fl::kMonsterOnce:
    case fl::kMonsterWithoutItem:
    case fl::kMonsterWithItem: return true;
    default: return false;
  }
}

int groupLimit(const data::Tables& t, int floor, int kind) {
  // Kinds 1 to 3 have a limit per floor; other kinds may fill every position.
  return kind >= 1 && kind <= 3 ? enc::mostGroups(t, floor, kind) : ba::kGroups;
}

}  // namespace

void setResistanceTargets(data::Tables& t) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    const int s = party::slotOfRow(t, row).value_or(0);
    // Member slots are counted from 1 here, so 0 can stand for a roster row outside the party.
    if (s == 0) {
      for (int k = 0; k < load::kDangerThrows; ++k) t.ResistanceTargets(row, k) = kOutsideTarget;
    } else {
      load::setDangerTargets(t, row, ba::slotValue(t, s - 1, ba::slot::ability(adv::abilities::kLuck)));
    }
  }
}

void resetBattle(Context& ctx, const BattleState& state) {
  data::Tables& t = ctx.tables;
  ba::setBattleExperience(t, 0);
  for (int g = 0; g < ba::kGroups; ++g) {
    ba::setGroupMonster(t, g, 0);
    ba::setGroupSize(t, g, 0);
  }
  ba::clearInitiative(t);
  for (int g = 0; g < ba::kGroups; ++g)
    for (int m = 0; m < ba::kGroupPlaces; ++m) ba::setMemberAgility(t, g, m, 0);
  const bool known = data::settings::monstersShowTrueNames(t) || t.PartyState(pe::kIdentification) > 0;
  for (int g = 0; g < ba::kGroups; ++g) ba::setNameColumn(t, g, known ? ba::kTrueName : ba::kUnidentifiedName);
  int fit = 0, best = 0;
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    fit += adv::canAct(t, row) ? 1 : 0;
    best = std::max(best, adv::ability(t, row, 3));
  }
  // Four fit members give 0.87 to the fourth power, about 57, less the modifier for the best
  // ability 3. More fit members lower the chance of an unknown name.
  const double unknownChance = std::pow(0.87, fit) * 100 - data::modifiers::modifier(t, data::modifiers::kAbility3Identification, best);
  // One roll per group, and it can only improve matters: true names set above stay.
  for (int g = 0; g < ba::kGroups; ++g)
    if (unknownChance < ctx.random.next() * 100) ba::setNameColumn(t, g, ba::kTrueName);
  for (int row = 0; row < data::party::kMaxMembers; ++row) {
    // Keeps the party order as it is at the start of the battle.
    t.PartySortKey(row) = t.PartyState(pe::kFirstMember + row);
    // A chained fight carries the pending drain over from the fight before, since closeBattle is
    // where it is settled.
    if (!state.chained) ba::setSlotValue(t, row, ba::slot::kPendingDrain, 0);
    ba::setSlotValue(t, row, ba::slot::kDamageBonus, 0);
    ba::setSlotValue(t, row, ba::slot::kHitBonus, 0);
    ba::setSlotValue(t, row, ba::slot::kGuardState, 0);
  }
  for (int g = 0; g < ba::kGroups; ++g)
    for (int m = 0; m < ba::kGroupPlaces; ++m)
      for (int f = 0; f < ba::member::kFields; ++f) ba::setMemberState(t, g, m, f, 0);
}

int leaderCategory(const data::Tables& t, int kind, int topLevel, int floor) {
  int category = kind;
  if (!levelRuleOn(t)) return category;
  // For kind 3 on floor 3, a best level of 7 keeps 3, 5 gives 2 and 4 gives 1. The second test
  // overrides the first.
  if (category > 1 && topLevel < floor + 4) category = 2;
  if (topLevel < floor + 2) category = 1;
  return category;
}

void formLeaderGroup(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  state.topLevel = state.bestIdentify = state.bestCrisisAvoid = 0;
  for (int s = 1; s <= memberCount(t); ++s) {
    // Capped before the maxima are taken, so the best identify and luck values stay within 40 as
    // well.
    for (int f = ba::slot::ability(1); f <= ba::slot::ability(data::kAbilityCount); ++f)
      if (ba::slotValue(t, s - 1, f) > kAbilityCap) ba::setSlotValue(t, s - 1, f, kAbilityCap);
    state.topLevel = std::max(state.topLevel, adv::level(t, memberRow(t, s)));
    state.bestIdentify = std::max(state.bestIdentify, ba::slotValue(t, s - 1, ba::slot::ability(adv::abilities::kIdentify)));
    state.bestCrisisAvoid = std::max(state.bestCrisisAvoid, ba::slotValue(t, s - 1, ba::slot::ability(adv::abilities::kLuck)));
  }
  state.x = data::party::x(t);
  state.y = data::party::y(t);
  // Stored before the category is changed below, because the followers go by this original kind.
  t.ParameterBlock(pb::kBattleKind) = state.category;
  const int kind = state.category;
  if (kind == kPlacedMonsters) {
    state.category = kPlacedCategory;
    const int setting = num::whole(t.ParameterBlock(pb::kSquareSetting));
    ba::setGroupMonster(t, 0, monsterRowOrUnset(fl::parameter(t, state.x, state.y, setting, 0)));
  } else {
    state.category = leaderCategory(t, kind, state.topLevel, state.floor);
    ba::setGroupMonster(t, 0, drawLeader(ctx, state));
  }
  rollGroupSize(ctx, state, 0);
  // Rounded up: 5 becomes 3 and 3 becomes 2, while 2 is left alone. Monsters placed on a square
  // are not halved.
  if (levelRuleOn(t) && kind < kPlacedMonsters && ba::groupSize(t, 0) > 2 && state.topLevel < state.floor + kHalvedBelowFloor)
    ba::setGroupSize(t, 0, (ba::groupSize(t, 0) + 1) / 2);
  drawFrame(ctx.io.screen(), t);
  if (num::whole(t.ParameterBlock(pb::kScreenDisplayMode)) == 2) t.ParameterBlock(pb::kScreenDisplayMode) = 5;
  party::partyCleanUp(ctx.io.screen(), t);
  formGroupMembers(ctx, state, 0);
}

void formFollowerGroups(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  const int kind = num::whole(t.ParameterBlock(pb::kBattleKind));
  const int limit = groupLimit(t, state.floor, kind);
  const int setting = num::whole(t.ParameterBlock(pb::kSquareSetting));
  const bool placed = isMonsterSquare(fl::eventCode(t, state.x, state.y, setting));
  state.tactics = placed ? enc::placedAttackPattern(t, state.floor) : enc::ordinaryAttackPattern(t, state.floor);
  // Declared outside the loop so that the positions the chain did not reach can be emptied
  // afterwards.
  int g = 1;
  for (; g < ba::kGroups; ++g) {
    if (g > limit - 1) break;
    const int before = ba::groupMonster(t, g - 1);
    const int companion = mon::companion(t, before);
    // For kinds up to 3 a companion beyond the range of its kind ends the chain, unless the party
    // stands on a monster square.
    if (kind <= 3 && !placed && companion > enc::lastMonster(t, state.floor, kind)) break;
    // A companion outside the table ends the chain whatever the kind.
    if (companion < 0 || companion > kLastMonster) break;
    // A chance of 50 continues when next() is below 0.5, and a chance of 0 ends the chain.
    if (!(mon::companionChance(t, before) > ctx.random.next() * 100)) break;
    ba::setGroupMonster(t, g, companion);
    rollGroupSize(ctx, state, g);
    formGroupMembers(ctx, state, g);
  }
  for (; g < ba::kGroups; ++g) ba::setGroupMonster(t, g, ba::kNoGroup);
  // Monster 45 is recorded as 4500, and a row that is not above 0 as 0.
  for (int h = 0; h < ba::kGroups; ++h)
    ba::setGroupStartMonster(t, h, ba::groupMonster(t, h) > 0 ? ba::groupMonster(t, h) * 100 : 0);
}

}  // namespace tarno::battle
