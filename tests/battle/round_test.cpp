// The rounds: the initiative rules and their modifier table, the party
// panel's battle column, and the end of a round.

#include "battle/round_end.hpp"
#include "battle/round_head.hpp"

#include <gtest/gtest.h>

#include "battle_rig.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;
namespace mods = data::modifiers;

int initiativeModifier(const data::Tables& t, int a) { return mods::modifier(t, mods::kAbility5Initiative, a); }

TEST(Initiative, TheModifierTableIsFilledFromTheScaleOnlyWhileEmpty) {
  struct Case {
    int m;
    std::vector<std::pair<int, int>> scores;  // score, modifier
  };
  const std::vector<Case> cases{
      {18, {{1, -3}, {3, -3}, {4, -2}, {5, -2}, {6, -1}, {7, -1}, {8, 0}, {14, 0}, {15, 0}, {24, 9}, {25, 10}, {40, 25}}},
      {30, {{1, -3}, {5, -3}, {6, -2}, {9, -2}, {10, -1}, {12, -1}, {13, 0}, {24, 0}, {25, 0}, {40, 15}}},
  };
  for (const Case& c : cases) {
    BattleRig r(Script{});
    fillInitiativeModifiers(*r.tables, c.m);
    for (const auto& [score, modifier] : c.scores) EXPECT_EQ(initiativeModifier(*r.tables, score), modifier) << c.m << " " << score;
  }
  BattleRig one(Script{});
  mods::setModifier(*one.tables, mods::kAbility5Initiative, 10, 4);
  fillInitiativeModifiers(*one.tables, 18);
  EXPECT_EQ(initiativeModifier(*one.tables, 1), 0);
  EXPECT_EQ(initiativeModifier(*one.tables, 10), 4);
}

TEST(Initiative, TheScaleOfTheAbilityRule) {
  BattleRig r(Script{});
  for (const auto& [cell, m] : std::vector<std::pair<int, int>>{{20, 20}, {55, 23}, {70, 30}, {45, 45}, {0, 1}, {100, 1}}) {
    r.tables->SystemSettings(13) = cell;
    EXPECT_EQ(initiativeScale(*r.tables), m) << cell;
  }
}

TEST(Initiative, EachRuleKeepsItsSpans) {
  struct Case {
    const char* what;
    int partyRule, monsterRule, agility;
    int partyLeast, partyMost, monsterLeast, monsterMost;
  };
  const std::vector<Case> cases{
      {"weight 6", 0, 0, 10, 1, 200, 20, 179},
      {"pure chance", 16000, 0, 10, 1, 299, 20, 280},
      {"ability only, agility 20 of 20", 10000, 1, 10, 300, 300, 130, 130},
      {"pure chance, monsters by agility", 16000, 1, 10, 1, 299, 190, 190},
  };
  for (const Case& c : cases) {
    BattleRig r(Script{});
    data::Tables& t = *r.tables;
    t.SystemSettings(59) = c.partyRule;
    t.SystemSettings(85) = c.monsterRule;
    t.SystemSettings(13) = 20;
    for (int a = 1; a <= 40; ++a) mods::setModifier(t, mods::kAbility5Initiative, a, a == 20 ? 0 : 1);
    mods::setModifier(t, mods::kAbility5Initiative, 1, 0);
    ba::setGroupSize(t, 0, 9);
    for (int k = 0; k < 3; ++k) t.PartySlotStats(k, 14) = 20;
    for (int m = 0; m < 9; ++m) ba::setMemberAgility(t, 0, m, c.agility);
    BattleState state;
    for (int round = 0; round < 30; ++round) {
      rollInitiative(r.ctx, state);
      for (int k = 0; k < 3; ++k) {
        EXPECT_GE(ba::partyInitiative(t, k), c.partyLeast) << c.what;
        EXPECT_LE(ba::partyInitiative(t, k), c.partyMost) << c.what;
      }
      for (int m = 0; m < 9; ++m) {
        EXPECT_GE(ba::memberInitiative(t, 0, m), c.monsterLeast) << c.what;
        EXPECT_LE(ba::memberInitiative(t, 0, m), c.monsterMost) << c.what;
      }
    }
    EXPECT_EQ(ba::partyInitiative(t, 3), 0) << "slots beyond the party are not written";
    EXPECT_EQ(ba::memberInitiative(t, 1, 0), 0) << "an empty group gets no cells";
  }
}

TEST(RoundScreen, TheBattleColumnShowsTheFirstMatchingConditionAndCountsTheAble) {
  BattleRig r(Script{}, 3);
  data::Tables& t = *r.tables;
  struct Case {
    int condition, hp;
    const char* word;
    bool able;
  };
  const std::vector<Case> cases{{1, 5, "", true},         {1001, 5, "", true},      {10011, 5, "石化", true},
                                {111, 5, "麻痺", true},    {11, 5, "眠り", true},     {20000, 0, "死亡", false},
                                {25000, 0, "霊魂", false}, {30000, 0, "消失", false}, {12999, 5, "石化", true}, {13000, 5, "石化", false},
                                {1, 0, "", false}};
  for (const Case& c : cases) {
    t.CharacterTable(1, 0) = c.condition;
    t.CharacterTable(1, 4) = c.hp;
    BattleState state;
    state.surprise = Surprise::kByMonsters;
    t.PartySlotStats(2, 0) = 1;
    EXPECT_TRUE(refreshRoundScreen(r.ctx, state));
    EXPECT_EQ(r.at(70, 17), c.word) << c.condition;
    EXPECT_EQ(state.ableCount, c.able ? 3 : 2) << c.condition;
    EXPECT_EQ(t.PartySlotStats(2, 0), 0) << "a surprised party gives no commands";
  }
}

TEST(RoundEnd, FallenMembersAndEmptyGroupsLeaveTheLine) {
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  // Groups of rows 5, 6, 7, 8; group 0 and 1 destroyed, group 2 lost its first member.
  for (int g = 0; g < 4; ++g) {
    ba::setGroupMonster(t, g, 5 + g);
    ba::setGroupSize(t, g, g < 2 ? 0 : 2);
    for (int m = 0; m < 2; ++m) {
      ba::setMemberState(t, g, m, ba::member::kMaxHitPoints, 10);
      ba::setMemberState(t, g, m, ba::member::kHitPoints, g < 2 ? 0 : 10 - m);
    }
  }
  ba::setMemberState(t, 2, 0, ba::member::kHitPoints, 0);
  BattleState state;
  EXPECT_EQ(endRound(r.ctx, state), RoundEnd::kNextRound);
  EXPECT_EQ(ba::groupMonster(t, 0), 7);
  EXPECT_EQ(ba::groupMonster(t, 1), 8);
  EXPECT_EQ(ba::groupMonster(t, 2), -1);
  EXPECT_EQ(ba::groupMonster(t, 3), -1);
  EXPECT_EQ(ba::memberState(t, 0, 0, ba::member::kHitPoints), 9) << "the standing member closed up";
  EXPECT_EQ(ba::memberState(t, 1, 1, ba::member::kHitPoints), 9);
}

TEST(RoundEnd, ALastingEffectOfZeroNamesNoCaster) {
  BattleRig r(Script{});
  data::Tables& t = *r.tables;
  ba::setGroupSize(t, 0, 1);
  ba::setGroupMonster(t, 0, 0);
  ba::setMemberState(t, 0, 0, ba::member::kHitPoints, 5);
  // Roster row 0 is asleep and poisoned; no effect runs; each member has an AC bonus.
  t.CharacterTable(0, 0) = 1011;
  for (int row = 0; row < 3; ++row) t.CharacterTable(row, 8) = 2;
  t.PartyState(12) = 0;
  t.SystemSettings(66) = 9160;  // nobody wakes in battle
  BattleState state;
  endRound(r.ctx, state);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(t.CharacterTable(row, 8), 2) << row;
  t.PartyState(12) = 5;  // cast by row 0
  endRound(r.ctx, state);
  EXPECT_EQ(t.PartyState(12), 0);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(t.CharacterTable(row, 8), 0) << row;
}

}  // namespace
}  // namespace tarno::battle::test
