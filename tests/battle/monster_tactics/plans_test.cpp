// One member's plans and the choice among them, from the values its
// appraisal left. Every draw is scripted in its order.

#include "battle/monster_tactics/plans.hpp"
#include "tactics_fixture.hpp"

namespace tarno::battle::test {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace sp = data::spells;
namespace settings = data::settings;
using tactics::PlansEnd;

constexpr int kFire = 41;

struct Plans : TacticsTest {
  explicit Plans(int party = 3) : TacticsTest(party) {
    clearSpells();
    t.MonsterTable(0, 4) = 0;   // no gaze
    t.MonsterTable(0, 9) = 0;   // no breath
    t.MonsterTable(0, 12) = 0;  // cannot flee
    t.MonsterTable(0, 13) = 0;  // cannot call for help
    r.formGroup(0, 0, 1);
    r.formGroup(1, 0, 1);
    v.intelligence = 6;
    v.rotatingSlot = 2;
    v.frontTarget = 1;
    v.backTarget = 3;
  }
  void weights(int attack, int spell, int breath) {
    v.attackWeight = attack;
    v.spellWeight = spell;
    v.breathWeight = breath;
  }
  /// Draws up group g's member 0's plans with exactly these draws.
  PlansEnd plans(std::vector<float> values, int g = 0) {
    draws(std::move(values));
    const PlansEnd end = tactics::drawUpPlans(phase, g, 0);
    EXPECT_EQ(r.random.scriptedUsed(), r.random.scriptedCount());
    return end;
  }
  void outOfReach() {
    settings::setWeaponRangeUsed(t, true);
    settings::setShortRangeReach(t, 1);
  }
};

TEST_F(Plans, AnAttackWeight6MemberMeleesTheRotatingSlot) {
  weights(6, 0, 0);
  EXPECT_EQ(plans({0.0f}), PlansEnd::kChosen);  // the keep test its single mind overrules
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionMelee, 2));
}

TEST_F(Plans, AnAttackWeight6MemberOutOfReachDoesNothing) {
  weights(6, 0, 0);
  outOfReach();
  plans({}, 1);
  EXPECT_EQ(action(1, 0), ba::kActionNothing);
}

TEST_F(Plans, ABreathWeight6MemberWithNothingToBreatheCallsForHelpOrDoesNothing) {
  weights(0, 0, 6);
  plans({});
  EXPECT_EQ(action(0, 0), ba::kActionNothing);
  mon::setCallsForHelp(t, 0, 9);  // r x 100 < 95
  plans({0.9f, 0.0f});
  EXPECT_EQ(action(0, 0), ba::kActionCallForHelp);
}

TEST_F(Plans, ABreathWeight6MemberWithAGazeMayGazeAtTheBackRank) {
  weights(0, 0, 6);
  v.breathValue = 5;
  mon::setGaze(t, 0, mon::kSleepGaze);
  plans({0.1f,    // the special pass's gaze: r x 20 > 8 fails
         0.9f,    // no further pass: r x 8 < 6 fails
         0.5f,    // breath: r x 10 > 8 fails, and the monster has a gaze
         0.5f,    // gaze: r x 10 < 8
         0.5f,    // at the back target: r x 10 > 3
         0.0f});  // the keep test
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionGaze, 3));
}

TEST_F(Plans, ThePartyStrengthFlightIsFinalAtOnce) {
  weights(6, 0, 0);
  mon::setRunsAway(t, 0, 9);
  mon::setLevel(t, 0, 1);
  for (int s = 1; s <= 3; ++s) data::adventurers::setLevel(t, party::memberRow(t, s), 1);
  // monster levels 2 + (5 - 9) x 1 - 6 + 5 = -3, not above the party's 3
  EXPECT_EQ(plans({0.95f,   // flee when hurt: r x 10 < 9 fails
                   0.5f}),  // r x 100 < 97: flees
            PlansEnd::kFled);
  EXPECT_EQ(action(0, 0), ba::kActionFlight);
  EXPECT_EQ(phase.plans.at(0, 0).code[0], 0);  // nothing recorded
}

TEST_F(Plans, ThePartyStrengthFlightIsTriedOncePerRound) {
  weights(3, 3, 0);
  mon::setRunsAway(t, 0, 9);
  mon::setLevel(t, 0, 1);
  for (int s = 1; s <= 3; ++s) data::adventurers::setLevel(t, party::memberRow(t, s), 1);
  EXPECT_EQ(plans({0.95f, 0.99f,   // plan 0: no flight; the strength test fails and is spent
                   0.95f, 0.0f,    // plan 1: r x 100 < 97 would flee, but the test is spent
                   0.95f, 0.0f,    // plan 2 likewise
                   0.0f, 0.9f}),   // the choice: plan 0 kept at the second keep test
            PlansEnd::kChosen);
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionMelee, 2));
}

TEST_F(Plans, AHurtMemberFleesAtTacticsLevel1) {
  weights(3, 3, 0);
  state.tactics = 1;
  mon::setRunsAway(t, 0, 1);
  ba::setMemberState(t, 0, 0, ba::member::kHitPoints, 1);
  plans({0.0f, 0.9f});  // the choice among the one plan
  EXPECT_EQ(action(0, 0), ba::kActionFlight);
}

TEST_F(Plans, ASpellDrivenMemberCastsAtItsFrontTarget) {
  weights(0, 6, 0);
  spell(kFire, 1, sp::magic::kFire, 1, 6, 1);  // worth 3, then 90
  mon::setMagicSpellLevel(t, 0, 1);
  ba::setMemberState(t, 0, 0, ba::member::kMagicCapacity, 1);
  plans({0.5f, 0.0f,   // the spell gates
         0.5f, 0.5f,   // melee does not win: r x 20 < 3 and r x 15 < 1 fail
         0.0f});       // the keep test
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionSpell, 1));
  EXPECT_EQ(ba::memberState(t, 0, 0, ba::member::kSpell), kFire);
}

TEST_F(Plans, AGroupSilenceCountsTowardsTheRoundsAntiMagic) {
  weights(0, 6, 0);
  spell(1, 1, sp::holy::kSilence, 3, 0, 5);
  mon::setHolySpellLevel(t, 0, 1);
  ba::setMemberState(t, 0, 0, ba::member::kHolyCapacity, 1);
  v.castableMembers = 2;
  plans({0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f});
  EXPECT_EQ(action(0, 0), ba::kActionSpell);  // no target slot
  EXPECT_EQ(v.antiMagicCount, 1);
}

TEST_F(Plans, ASpellThatLosesWithNothingToFallBackOnGetsOneSecondAppraisal) {
  weights(4, 2, 0);
  state.tactics = 2;
  outOfReach();
  v.attackValue = 100;
  spell(kFire, 1, sp::magic::kFire, 1, 6, 1);
  mon::setMagicSpellLevel(t, 0, 1);
  ba::setMemberState(t, 1, 0, ba::member::kMagicCapacity, 1);
  plans({0.0f, 0.0f,   // the spell gates
         0.0f, 0.0f,   // no call for help, no gaze: the second appraisal
         0.0f, 0.0f,   // the same again: nothing
         0.0f},        // the choice: tactics level 2 keeps plan 0
        1);
  EXPECT_EQ(action(1, 0), ba::kActionNothing);
}

struct LargePlans : Plans {
  LargePlans() : Plans(6) {
    weights(6, 0, 0);
    settings::setDirectAttackers(t, 4);
    settings::setWeaponRangeUsed(t, true);
    settings::setShortRangeReach(t, 1);
    mon::setLarge(t, 0, true);
  }
};

TEST_F(LargePlans, ALargeMonsterWithinReachMayStrikeTheBackRank) {
  plans({0.7f, 0.5f,  // the back rank (r x 10 > 6), its second slot
         0.0f});      // the keep test
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionMelee, 6));
  r.setSlot(6, 20000, 0);
  plans({0.7f, 0.5f, 0.5f,  // slot 6 has fallen: drawn again when r x 20 > 1
         0.0f, 0.0f,        // any slot: slot 1
         0.0f});
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionMelee, 1));
}

TEST_F(LargePlans, AnIntelligence9MonsterStrikesTheWeakestMemberOnceFound) {
  v.intelligence = 9;
  plans({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionMelee, 1));  // nobody found yet: the drawn slot
  v.weakestMember = 2;
  plans({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(action(0, 0), ba::actionCode(ba::kActionMelee, 2));
}

// --- the choice among three recorded plans ---------------------------------------

struct Choice : Plans {
  Choice() : Plans(6) {
    weights(2, 2, 2);
    r.formGroup(2, 0, 1);
    r.formGroup(3, 0, 1);
  }
  /// The plan taken among these codes and spells, with exactly these draws.
  int choose(std::array<int, 3> codes, std::array<int, 3> spells, std::vector<float> values, int g = 0) {
    tactics::MemberPlans& entry = phase.plans.at(g, 0);
    entry.code = codes;
    entry.spell = spells;
    draws(std::move(values));
    tactics::chooseAmongPlans(phase, g, 0);
    EXPECT_EQ(r.random.scriptedUsed(), r.random.scriptedCount());
    for (int q = 0; q < 3; ++q)
      if (action(g, 0) == codes[static_cast<std::size_t>(q)]) return q;
    return -1;
  }
};

TEST_F(Choice, AmongThePlans) {
  struct Case {
    const char* what;
    int tactics, group;
    std::array<int, 3> codes;
    std::vector<float> draws;
    int taken;
  };
  const std::vector<Case> cases{
      {"all three nothing: plan 0", 3, 0, {6, 16, 26}, {}, 0},
      {"level 3 keeps plan 0 when r x 100 > 35", 3, 0, {10, 21, 2}, {0.0f, 0.4f}, 0},
      {"level 3 passes to plan 1 when r x 100 > 24", 3, 0, {10, 21, 2}, {0.0f, 0.0f, 0.0f, 0.9f, 0.9f}, 1},
      {"the later group keeps plan 0 less", 3, 3, {10, 21, 2}, {0.0f, 0.4f, 0.0f, 0.9f, 0.9f}, 1},
      {"plans of nothing pass to plan 2", 3, 2, {6, 16, 2}, {0.0f}, 2},
      {"level 4 keeps plan 0 when r x 100 > 66", 4, 0, {10, 21, 2}, {0.7f}, 0},
      {"level 4 keeps plan 1 when r x 100 > 50", 4, 0, {10, 21, 2}, {0.0f, 0.0f, 0.0f, 0.6f}, 1},
  };
  for (const Case& c : cases) {
    state.tactics = c.tactics;
    EXPECT_EQ(choose(c.codes, {0, 0, 0}, c.draws, c.group), c.taken) << c.what;
  }
}

TEST_F(Choice, AStrongerDamageSpellDrawsTheChoiceBackToItsPlan) {
  spell(kFire, 1, sp::magic::kFire, 1, 8, 3);       // one target: 24
  spell(kFire + 1, 1, sp::magic::kFire, 3, 6, 2);   // two thirds of six: 48
  EXPECT_EQ(choose({11, 1, 0}, {kFire, kFire + 1, 0}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.9f}), 1);
  EXPECT_EQ(choose({1, 11, 0}, {kFire + 1, kFire, 0},
                   {0.0f, 0.0f, 0.0f,   // plan 0 not kept
                    0.0f,               // the comparison made: plan 0's spell is stronger
                    0.0f, 0.9f}),       // back at the keep tests: kept
            0);
}

}  // namespace
}  // namespace tarno::battle::test
