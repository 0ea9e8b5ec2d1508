// The set-up's rules: crisis-avoidance targets, the leader's category, the
// monster rows that squares and ranges name, and the group routines.

#include "battle/setup.hpp"

#include <gtest/gtest.h>

#include "battle/groups.hpp"
#include "battle_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/encounters.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;
namespace adv = data::adventurers;

// The full-rule cases fit 20 less the sum of level / 5, ability / 6 and the three digits, each
// quotient rounded down. For level 20, ability 18 and digits 1, 2 and 1 that is 20 - (4 + 3 + 4) =
// 9. However large the sum, the target does not fall below 1.
TEST(SetUp, ResistanceTargetsForMembersAndNineteenForEveryoneElse) {
  BattleRig r(Script{}, 8);
  data::Tables& t = *r.tables;
  // The party of rows 0, 3 and 7.
  t.PartyState(0) = 3;
  // PartyState(0) holds the count, and the slots after it hold the roster row plus 1, so 1, 4 and
  // 8 stand for rows 0, 3 and 7.
  t.PartyState(1) = 1;
  t.PartyState(2) = 4;
  t.PartyState(3) = 8;
  struct Case {
    const char* what;
    int rule81, rule82, level, luck, classDigit, raceDigit, sexDigit, target;
  };
  // An ability of 45 counts as 40, and 40 / 6 gives 6, hence the target 14. With hundreds digit 9
  // the divisor is 5, and 30 / 5 gives the same 6.
  const std::vector<Case> cases{
      {"default rule", 0, 0, 12, 15, 2, 1, 0, 13},
      {"full rule, stored digits 0", 1000, 0, 20, 18, 1, 2, 1, 9},
      {"terms of 19 or more", 0, 0, 99, 40, 9, 9, 0, 1},
      {"no terms", 0, 0, 4, 5, 0, 0, 0, 20},
      {"default rule, ability 45 held to 40 too", 0, 0, 0, 45, 0, 0, 0, 14},
      {"full rule, hundreds digit 5: the modifier table", 1000, 500, 0, 30, 0, 0, 0, 20},
      {"full rule, ability 45 held to 40", 1000, 0, 0, 45, 0, 0, 0, 14},
      {"full rule, tens digit 5: no level term", 1000, 50, 20, 0, 0, 0, 0, 20},
      {"full rule, hundreds digit 4: no ability term", 1000, 400, 0, 30, 0, 0, 0, 20},
      {"full rule, hundreds digit 9 divides by 5", 1000, 900, 0, 30, 0, 0, 0, 14},
  };
  for (const Case& c : cases) {
    t.SystemSettings(81) = c.rule81;
    t.SystemSettings(82) = c.rule82;
    // A 0 here keeps races in use; otherwise the race digit would have no part in the sum.
    t.SystemSettings(2) = 0;
    t.SystemSettings(34) = 1;
    adv::setLevel(t, 3, c.level);
    adv::setClassRow(t, 3, 0);
    adv::setRace(t, 3, 0);
    adv::setSex(t, 3, adv::Sex::kFemale);
    t.ClassTable(0, 20) = c.classDigit;
    t.RaceTable(0, 12) = c.raceDigit;
    t.SystemSettings(87) = c.sexDigit;
    // Two kinds of index meet here: the battle ability belongs to party slot 1, the second member,
    // while the level above and the target below belong to his roster row 3.
    t.PartySlotStats(1, 16) = c.luck;
    setResistanceTargets(t);
    EXPECT_EQ(t.ResistanceTargets(3, 0), c.target) << c.what;
  }
  // Rows 1, 2, 4, 5 and 6 lie between the members' rows, so the 19 has to be written by roster row
  // and not by position in the party.
  for (int row : {1, 2, 4, 5, 6, 8, 19})
    for (int k = 0; k < 5; ++k) EXPECT_EQ(t.ResistanceTargets(row, k), 19) << row;
}

// The category can be lowered but is not raised: kind 1 stays 1 even at level 9. A tens digit of 1
// in setting 81 turns the rule off, so kind 3 keeps its category at level 1.
TEST(SetUp, TheLeadersCategoryFollowsThePartysLevel) {
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  struct Case {
    int rule81, kind, topLevel, category;
  };
  // Floor 3: 7 keeps category 3, 5 or 6 gives 2, 4 or less 1; the rule off keeps the kind.
  const std::vector<Case> cases{{0, 3, 7, 3}, {0, 3, 6, 2}, {0, 3, 5, 2}, {0, 3, 4, 1}, {0, 2, 6, 2},
                                {0, 2, 4, 1}, {0, 1, 9, 1}, {10, 3, 1, 3}, {10, 2, 1, 2}};
  for (const Case& c : cases) {
    t.SystemSettings(81) = c.rule81;
    EXPECT_EQ(leaderCategory(t, c.kind, c.topLevel, 3), c.category) << c.kind << " " << c.topLevel;
  }
}

/// Fights until the first round's commands and notes the leader's row.
int leaderOf(BattleRig& r) {
  // An empty group reads as -1, so -2 tells a callback that did not run apart from a fight without
  // a leader.
  int leader = -2;
  r.fight(BattleRig::escapingAfter([&](BattleState&) { leader = ba::groupMonster(*r.tables, 0); }));
  return leader;
}

// The two sources treat a row beyond the table differently. A square that names 400 falls back to
// row 0, while a range from 400 to 400 is held to the last row, 359.
TEST(SetUp, SquaresAndRangesOutsideTheMonsterTableNameRowsInside) {
  BattleRig square(Script{});
  data::floor::placeEvent(*square.tables, kX, kY, 0, data::floor::kMonsterOnEntry, 400);
  EXPECT_EQ(leaderOf(square), 0);

  BattleRig range(Script{});
  data::Tables& t = *range.tables;
  data::floor::placeEvent(t, kX, kY, 0, data::floor::kAlarm, 5);
  t.ParameterBlock(pb::kEncounterKind) = 3;
  // With the category rule off, kind 3 keeps category 3, the one whose range is set below. A low
  // party would otherwise be sent to another category's range.
  t.SystemSettings(81) = 10;
  data::encounters::setFirstMonster(t, 1, 3, 400);
  data::encounters::setLastMonster(t, 1, 3, 400);
  EXPECT_EQ(leaderOf(range), 359);

  // The first row, 7, lies above the last, 6. The draw must still land on one of the two.
  BattleRig reversed(Script{});
  data::Tables& u = *reversed.tables;
  u.ParameterBlock(pb::kEncounterKind) = 1;
  u.SystemSettings(81) = 10;
  data::encounters::setFirstMonster(u, 1, 1, 7);
  data::encounters::setLastMonster(u, 1, 1, 6);
  const int leader = leaderOf(reversed);
  EXPECT_TRUE(leader == 6 || leader == 7) << leader;
}

TEST(SetUp, AbilitiesOutsideTheModifierTablesRaiseNoError) {
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  // One cell packs two abilities as a pair of two-digit numbers. Adding back the remainder by 100
  // sets the upper one to 99 and keeps the lower one.
  t.CharacterTable(0, 11) = 9900 + num::mod(t.CharacterTable(0, 11), 100);  // ability 3 at 99
  t.SystemSettings(13) = 45;
  t.SystemSettings(2) = 1;
  adv::setAbility(t, 1, 5, 45);
  // The leader is read when the first commands are asked for, so getting row 0 shows that the
  // set-up ran to its end with these abilities.
  EXPECT_EQ(leaderOf(r), 0);
}

// Without points each decimal digit counts the casts of one spell level, with level 1 in the ones
// place and four levels in the first cell. The casts are level - spell level + 2, held to 9: at
// level 9 the first cell reads 7899 and the second, for spell levels 5 to 9, reads 23456. Under
// the point system the first cell holds one plain number, 2 at level 1 and 162 at level 9.
TEST(SetUp, SpellCapacityByLevelAndBySpellPoints) {
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  struct Case {
    int system, level, first, second;
  };
  const std::vector<Case> cases{{0, 1, 2, 0}, {0, 4, 2345, 0}, {0, 5, 3456, 2}, {0, 9, 7899, 23456}, {2, 9, 162, 0}, {2, 1, 2, 0}};
  for (const Case& c : cases) {
    t.SystemSettings(39) = c.system;
    // Both cells are emptied first, so digits from the case before cannot be taken for this one's
    // result.
    ba::setMemberState(t, 0, 0, 6, 0);
    ba::setMemberState(t, 0, 0, 7, 0);
    fillSpellCapacity(t, 0, 0, ba::member::kMagicCapacity, c.level);
    EXPECT_EQ(ba::memberState(t, 0, 0, 6), c.first) << c.system << " " << c.level;
    EXPECT_EQ(ba::memberState(t, 0, 0, 7), c.second) << c.system << " " << c.level;
  }
}

TEST(SetUp, GroupSizesAreHeldToNineAndMayBeZero) {
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  struct Case {
    int fixed, dice, faces, least, most;
  };
  // Dice without faces count 1 each, so three of them give 3. The last case rolls 5 + 3d6, from 8
  // to 23, and anything above 9 is cut to 9.
  const std::vector<Case> cases{{0, 0, 0, 0, 0}, {0, 3, 0, 3, 3}, {5, 3, 6, 8, 9}};
  for (const Case& c : cases) {
    data::monsters::setGroupSizeConstant(t, 0, c.fixed);
    data::monsters::setGroupSizeDice(t, 0, c.dice);
    data::monsters::setGroupSizeFaces(t, 0, c.faces);
    ba::setGroupMonster(t, 0, 0);
    // The roll is random, so the bounds are tried twenty times over.
    for (int k = 0; k < 20; ++k) {
      rollGroupSize(r.ctx, BattleState{}, 0);
      EXPECT_GE(ba::groupSize(t, 0), c.least);
      EXPECT_LE(ba::groupSize(t, 0), c.most);
    }
  }
}

// Each new group may bring a companion of its own, until four groups stand or the limit, the range
// or the chance stops the chain. Kind 4 disregards the limit as well as the range: with limit 1 it
// still fills all four groups.
TEST(SetUp, CompanionsFollowWithinTheLimitAndTheFloorsRange) {
  struct Case {
    const char* what;
    int kind, limits, last, companion, chance;
    std::vector<int> groups;
  };
  const std::vector<Case> cases{
      {"limit 1", 1, 1, 359, 0, 100, {0, -1, -1, -1}},
      {"limit 4", 1, 4, 359, 0, 100, {0, 0, 0, 0}},
      {"chance 0", 1, 4, 359, 0, 0, {0, -1, -1, -1}},
      {"companion beyond the range", 1, 4, 2, 3, 100, {0, -1, -1, -1}},
      {"kind 4 skips the range", 4, 1, 2, 3, 100, {0, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    BattleRig r(Script{});
    data::Tables& t = *r.tables;
    t.ParameterBlock(pb::kEncounterKind) = c.kind;
    data::floor::placeEvent(t, kX, kY, 0, c.kind == 4 ? data::floor::kMonsterOnEntry : data::floor::kPlainFloor, 0);
    t.SystemSettings(81) = 10;
    // Multiplying by 111 writes the same digit in three places, 4 becoming 444, so the limit is
    // the same for all three categories.
    t.FloorEncounterTable(0, 0) = c.limits * 111;
    for (int cat = 1; cat <= 3; ++cat) {
      data::encounters::setFirstMonster(t, 1, cat, 0);
      data::encounters::setLastMonster(t, 1, cat, c.last);
    }
    for (int row : {0, 1, 2, 3}) t.ItemTable(row, 26) = 0;
    // Rows 0 and 3 both name the companion, so that the chain can go on from the leader to row 3
    // and from row 3 to itself.
    for (int row : {0, 3}) {
      data::monsters::setCompanion(t, row, c.companion == 0 ? 0 : 3);
      data::monsters::setCompanionChance(t, row, c.chance);
    }
    t.MonsterTable(3, 8) = 100;
    t.MonsterTable(3, 9) = 200;
    // Only monster row 0 leads: its range is the one row.
    data::encounters::setLastMonster(t, 1, c.kind == 4 ? 1 : c.kind, 0);
    std::vector<int> groups;
    // The groups are copied at the first request for commands, after the set-up and before any
    // action could change them.
    r.fight(BattleRig::escapingAfter([&](BattleState&) {
      for (int g = 0; g < 4; ++g) groups.push_back(ba::groupMonster(t, g));
    }));
    EXPECT_EQ(groups, c.groups) << c.what;
  }
}

}  // namespace
}  // namespace tarno::battle::test
