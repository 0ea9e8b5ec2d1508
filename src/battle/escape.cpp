/*
 * Decides a flight attempt and moves the party when it succeeds. attemptEscape asks rollSucceeds,
 * which tries the fixed outcomes first and rolls against chanceOf last; chanceOf gathers settings,
 * square, levels and ability scores into EscapeTerms for escapeChance. A success leads to the town
 * or through goAway, which can still refuse when no side is open. Both kinds of failure end in the
 * same tail, which clears the commands. The party's square is read before the move because it
 * becomes the previous place.
 */
#include "battle/escape.hpp"

#include <array>
#include <vector>

#include "battle/escape_rules.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/parameter_block.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "views/view_slots.hpp"

namespace tarno::battle {
namespace {

namespace ba = data::battle;
namespace adv = data::adventurers;
namespace fl = data::floor;
namespace mods = data::modifiers;
namespace pb = data::pb;
namespace rules = data::settings;
using party::memberCount;
using party::memberRow;

constexpr int kSlots = data::party::kMaxMembers;
constexpr int kStillHere = 1;  // `pb::kNotStepped` before the first step
constexpr int kFledUp = 2;
constexpr int kSetting0 = 0, kSetting1 = 1;
constexpr int kFloorSide = 20;

int code(const data::Tables& t, const BattleState& s, int setting) { return fl::eventCode(t, s.x, s.y, setting); }

bool cannotBeFled(const data::Tables& t) {
  for (int g = 0; g < ba::kGroups; ++g)
    if (ba::holdsGroup(t, g) && data::monsters::partyCannotFlee(t, ba::groupMonster(t, g))) return true;
  return false;
}

/// The weight test rebuilds every slot; the battle's armour-class changes outlast it.
bool tooHeavy(data::Tables& t) {
  if (rules::weightLimitRule(t) < rules::kWeightLimitLowersAbility5 || t.SystemSettings(rules::kItemWeightCell) == 0)
    return false;
  // The abilities read below come from the slots, so the refit has to run first; with the rule off
  // the slots are not touched.
  party::refitArmourClass(t);
  for (int s = 1; s <= memberCount(t); ++s)
    if (ba::slotValue(t, s - 1, ba::slot::ability(adv::abilities::kAgility)) < 1) return true;
  return false;
}

// Setting 0 is asked first and the first swamp found decides, so two swamp settings on one square
// do not add up.
int mireFall(const data::Tables& t, const BattleState& s) {
  for (int setting : {kSetting0, kSetting1})
    if (code(t, s, setting) == fl::kSwamp) return fl::swampEscapeFall(t, s.x, s.y, setting);
  return 0;
}

// The party's sum takes fit members, the monsters' those with condition 0 and hit points left. A
// tie favours the party: 12 levels against 12 give 10 points at effect 1 and 20 from effect 2 up,
// while 11 against 12 give none.
int levelBonus(const data::Tables& t, int levelEffect) {
  if (levelEffect < 1) return 0;
  int party = 0, monsters = 0;
  for (int s = 1; s <= memberCount(t); ++s) {
    const int row = memberRow(t, s);
    if (t.CharacterTable(row, adv::field::kCondition) == adv::condition::kFit) party += adv::level(t, row);
  }
  for (int g = 0; g < ba::kGroups; ++g) {
    if (!ba::holdsGroup(t, g)) continue;
    for (int m = 0; m < ba::kGroupPlaces; ++m)
      if (ba::memberState(t, g, m, ba::member::kCondition) == 0 && ba::memberState(t, g, m, ba::member::kHitPoints) > 0)
        monsters += data::monsters::level(t, ba::groupMonster(t, g));
  }
  if (party < monsters) return 0;
  return levelEffect >= 2 ? 20 : 10;
}

ModifierTable tableOf(const data::Tables& t, mods::Table table) {
  ModifierTable entries{};
  for (int score = 1; score <= 40; ++score) entries[static_cast<std::size_t>(score - 1)] = mods::modifier(t, table, score);
  return entries;
}

double chanceOf(const data::Tables& t, const BattleState& s) {
  std::vector<EscapeMember> members;
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    const int row = memberRow(t, slot);
    // Unfit members go in as well, since escapeAbilityTerm sets its term to 0 when it meets one.
    members.push_back({t.CharacterTable(row, adv::field::kCondition) == adv::condition::kFit, adv::ability(t, row, 5),
                       adv::ability(t, row, 7)});
  }
  const EscapeTerms terms{
      .baseSetting = rules::cells::from(t, rules::kWeightSurpriseEscapeCell, 2),
      .mireFall = mireFall(t, s),
      .sizeFactor = rules::escapeSizeEffect(t),
      .members = memberCount(t),
      .floor = s.floor,
      .depthDigit = rules::escapeDropHalfPercents(t),
      .levelBonus = levelBonus(t, rules::escapeLevelEffect(t)),
      .agilityTerm = escapeAbilityTerm(members, &EscapeMember::agility, tableOf(t, mods::kAbility5Escape)),
      .luckTerm = escapeAbilityTerm(members, &EscapeMember::luck, tableOf(t, mods::kAbility7Escape)),
  };
  return escapeChance(terms);
}

bool rollSucceeds(Context& ctx, const BattleState& s) {
  data::Tables& t = ctx.tables;
  // A party that surprised the monsters gets away without a random draw, a weight test or a look
  // at the square's codes.
  if (s.surprise == Surprise::kByParty) return true;
  if (cannotBeFled(t) || tooHeavy(t)) return false;
  if (code(t, s, kSetting0) == fl::kNoEscape || code(t, s, kSetting1) == fl::kNoEscape) return false;
  return escapes(ctx.random, chanceOf(t, s));
}

/// A step through a door or an opening on a random side; false when every side is closed.
bool stepToNeighbour(Context& ctx, const data::party::Place& kept) {
  data::Tables& t = ctx.tables;
  std::array<bool, 4> refused{};
  // Sides are drawn until an open one comes up. Refused sides are marked and drawn past, so the
  // open ones stay equally likely and the number of random draws varies; the test for four
  // refusals ends the loop in a closed square.
  for (;;) {
    if (refused[0] && refused[1] && refused[2] && refused[3]) return false;
    const int d = num::intFloor(ctx.random.next() * 4) + 1;
    const std::size_t side = static_cast<std::size_t>(d - 1);
    if (refused[side]) continue;
    const views::ViewValue edge = views::ownEdgeView(t, d - 1);
    if (edge == views::kDoorSeen || edge == views::kOpenSeen) {
      data::party::Place to = kept;
      to.facing = d - 1;
      if (d == 1) to.y = (kept.y + 1) % kFloorSide;
      if (d == 2) to.x = (kept.x + 1) % kFloorSide;
      // Adding 19 instead of subtracting 1 keeps the remainder from going negative: y = 0 gives 19
      // % 20 = 19, the opposite edge.
      if (d == 3) to.y = (kept.y + kFloorSide - 1) % kFloorSide;
      if (d == 4) to.x = (kept.x + kFloorSide - 1) % kFloorSide;
      data::party::setPlace(t, to);
      data::party::setPreviousPlace(t, kept);
      return true;
    }
    refused[side] = true;
  }
}

/// Back to the square before the last move, or a step to a random neighbour.
/// A last move from another floor (stairs, a lift, a warp, the town) leaves
/// the party on the battle square: that floor's map is not in memory.
bool goAway(Context& ctx, const BattleState& state, const data::party::Place& kept) {
  data::Tables& t = ctx.tables;
  if (rules::fleeMovesAtRandom(t)) return stepToNeighbour(ctx, kept);
  if (t.ParameterBlock(pb::kChainedFight) == 1) return true;
  const data::party::Place before = data::party::previousPlace(t);
  if (before.floor == state.floor && before.floor != 0) {
    data::party::setPlace(t, before);
    data::party::setPreviousPlace(t, kept);
  }
  return true;
}

}  // namespace

Commands attemptEscape(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  // Guard states above 1 drop to 1 before the roll, so they are lost whether or not the escape
  // succeeds.
  for (int row = 0; row < kSlots; ++row)
    if (ba::slotValue(t, row, ba::slot::kGuardState) > 1) ba::setSlotValue(t, row, ba::slot::kGuardState, 1);
  const data::party::Place kept = data::party::place(t);
  bool away = rollSucceeds(ctx, state);
  if (away) {
    // The way to the town needs an unstepped party on the up stairs of floor 1; it skips goAway
    // and leaves the party's place unchanged.
    if (t.ParameterBlock(pb::kNotStepped) == kStillHere && fl::eventCode(t, kept.x, kept.y, kSetting0) == fl::kUpStairs &&
        state.floor == 1) {
      t.ParameterBlock(pb::kNotStepped) = kFledUp;
      return Commands::kFledToTown;
    }
    // A won roll can still fail here: with random flight and four closed sides goAway returns
    // false.
    away = goAway(ctx, state, kept);
  }
  if (away) return Commands::kEscaped;
  state.escapeFailed = true;
  for (int row = 0; row < kSlots; ++row) ba::setSlotValue(t, row, ba::slot::kCommand, 0);
  return Commands::kEscapeFailed;
}

}  // namespace tarno::battle
