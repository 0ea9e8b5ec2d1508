// The monster phase as a whole: the guard states, the skip after the party's
// surprise, the round's values and every member place's action.

#include <gtest/gtest.h>

#include "battle/monster_tactics/choose_actions.hpp"
#include "tactics_fixture.hpp"

namespace tarno::battle::test {
namespace {

namespace ba = data::battle;
namespace adv = data::adventurers;

struct MonsterPhase : TacticsTest {
  void choose() { chooseActions(r.ctx, state); }
};

TEST_F(MonsterPhase, AfterThePartysSurpriseEveryPlaceDoesNothingWithoutADraw) {
  r.formGroup(0, 0, 2);
  ba::setMemberState(t, 0, 0, ba::member::kAction, 23);
  ba::setMemberState(t, 3, 8, ba::member::kAction, 11);
  state.surprise = Surprise::kByParty;
  draws({});
  choose();
  for (int g = 0; g < ba::kGroups; ++g)
    for (int m = 0; m < ba::kGroupPlaces; ++m) EXPECT_EQ(action(g, m), ba::kActionNothing) << g << " " << m;
  EXPECT_EQ(state.surprise, Surprise::kNone);
}

TEST_F(MonsterPhase, GuardStatesMoveOnInAllEightRowsAndDrainMarksClear) {
  // guard state before -> after, one per slot row, beyond the party of three too
  const int before[] = {5, 3, 4, 2, 1, 0, 5, 4};
  const int after[] = {1, 1, 2, 2, 1, 0, 1, 2};
  for (int row = 0; row < 8; ++row) {
    ba::setSlotValue(t, row, ba::slot::kGuardState, before[row]);
    state.drained[static_cast<std::size_t>(row)] = true;
  }
  state.surprise = Surprise::kByParty;
  draws({});
  choose();
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(ba::slotValue(t, row, ba::slot::kGuardState), after[row]) << row;
    EXPECT_FALSE(state.drained[static_cast<std::size_t>(row)]) << row;
  }
}

TEST_F(MonsterPhase, AnyRowWithAPatternOrAnIntelligenceEndsClassicTactics) {
  struct Case {
    const char* what;
    int row;
    double field20;
    bool classic;
  };
  const Case cases[] = {
      {"every row plain", 0, 0, true},
      {"intelligence code 1 in an unused row", 359, 100, false},
      {"pattern row 1", 5, 1, false},
      {"only a waking digit", 0, 4000, true},
  };
  for (const Case& c : cases) {
    for (int row = 0; row < data::kMonsterCount; ++row) t.MonsterTable(row, 20) = 0;
    t.MonsterTable(c.row, 20) = c.field20;
    draws({});
    choose();
    EXPECT_EQ(state.monsterTactics.classic, c.classic) << c.what;
  }
}

TEST_F(MonsterPhase, CastableMembersHavePointsLeftAndNoSeal) {
  const auto counters = [&](int s, int holy, int magic) {
    const int row = party::memberRow(t, s);
    t.CharacterCounters(row, adv::counter::kHolyPointsLeft) = holy;
    t.CharacterCounters(row, adv::counter::kMagicPointsLeft) = magic;
  };
  counters(1, 10, 0);
  counters(2, 0, 1);
  counters(3, 0, 0);
  r.setSlot(3, 20000, 0);  // a fallen member with points would count all the same
  counters(3, 1, 0);
  ba::setSlotValue(t, 1, ba::slot::kSpellSeal, 1);
  draws({});
  choose();
  EXPECT_EQ(state.monsterTactics.castableMembers, 2);  // slot 1 and the fallen slot 3; slot 2 is sealed
}

TEST_F(MonsterPhase, EveryPlaceOfAGroupHasItsTurnAndAbsentPlacesMoveTheRotatingSlot) {
  data::monsters::setActionPattern(t, 0, 25);  // attack weight 6
  data::monsters::setAttackCount(t, 0, 0);
  data::monsters::setBreath(t, 0, 0);
  t.MonsterTable(0, 12) = 0;  // cannot flee
  t.MonsterTable(0, 13) = 0;  // cannot call for help
  data::settings::setArmourClassRule(t, 1);
  r.formGroup(0, 0, 1);
  draws({0.5f, 0.5f,  // member 0's front target and its fallen-member test
         0.0f});     // the keep test of its one plan, which its single mind takes all the same
  choose();
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionMelee, 1));
  // Member 0 and the eight empty places move the slot 1 -> 2 -> 3 -> 1 ...
  EXPECT_EQ(state.monsterTactics.rotatingSlot, 1);
  EXPECT_FALSE(state.monsterTactics.classic);
}

// A spell-weight-6 monster with a spell, which casts while its capacity holds
// a cast and, once the capacity is empty, acts as one without spells.
TEST_F(MonsterPhase, AMonsterWithAnEmptyCapacityActsAsOneWithoutSpells) {
  clearSpells();
  spell(41, 1, data::spells::magic::kFire, 1, 6, 1);
  data::monsters::setActionPattern(t, 0, 26);  // spell weight 6
  data::monsters::setIntelligence(t, 0, 6);
  data::monsters::setMagicSpellLevel(t, 0, 1);
  data::monsters::setAttackCount(t, 0, 0);
  data::monsters::setBreath(t, 0, 0);
  data::monsters::setGaze(t, 0, 0);
  t.MonsterTable(0, 12) = 0;
  t.MonsterTable(0, 13) = 0;
  data::settings::setArmourClassRule(t, 1);
  const auto form = [&](int capacity) {
    r.formGroup(0, 0, 1);
    ba::setMemberState(t, 0, 0, ba::member::kMagicCapacity, capacity);
  };
  form(0);
  draws({0.0f, 0.5f,   // front target slot 1
         0.0f, 0.0f,   // no call for help; no gaze to fall back on: nothing
         0.0f});       // nothing becomes melee, on no slot
  choose();
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionMelee, 0));
  form(1);
  draws({0.0f, 0.5f,   // front target slot 1
         0.5f, 0.0f,   // the spell gates
         0.5f, 0.5f,   // melee does not win
         0.0f});       // the keep test
  choose();
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionSpell, 1));
  EXPECT_EQ(ba::memberState(t, 0, 0, ba::member::kSpell), 41);
}

TEST_F(MonsterPhase, TheMonstersSurpriseEndsWithTheirPhase) {
  state.surprise = Surprise::kByMonsters;
  draws({});
  choose();
  EXPECT_EQ(state.surprise, Surprise::kNone);
}

// Rounds of a whole battle from its own set-up: every member place of the
// groups gets an action the action phase can carry out.
TEST(MonsterPhaseInABattle, EveryPlaceOfEveryGroupGetsAnAction) {
  BattleRig r(platform::Script().key("x").key("x").key("0"));
  r.tables->MonsterTable(0, 18) = 10000;  // companions: four groups
  data::monsters::setActionPattern(*r.tables, 0, 0);
  data::monsters::setIntelligence(*r.tables, 0, 9);
  BattleSides sides = standInSides(magic::spellRoutines());
  int rounds = 0;
  sides.chooseActions = [&rounds](Context& ctx, BattleState& state) {
    chooseActions(ctx, state);
    ++rounds;
    for (int g = 0; g < ba::kGroups; ++g)
      for (int m = 0; m < ba::kGroupPlaces; ++m) {
        const int code = num::whole(ba::memberState(ctx.tables, g, m, ba::member::kAction));
        EXPECT_GE(code, 0);
        EXPECT_LE(ba::actionTarget(code), 3) << g << " " << m;
        if (m < ba::groupSize(ctx.tables, g)) {
          EXPECT_NE(ba::actionKind(code), ba::kActionSpell);
        }
      }
  };
  EXPECT_EQ(r.fight(sides), BattleOutcome::kFled);
  EXPECT_EQ(rounds, 2);
}

}  // namespace
}  // namespace tarno::battle::test
