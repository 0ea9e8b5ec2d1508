// The appraisal before the plans: the expected melee damage, the shaping of
// a value, the group's weakest member, the targets, the attack and breath
// values.

#include "battle/monster_tactics/appraisal.hpp"
#include "data/digits.hpp"
#include "party/slot_stats.hpp"
#include "tactics_fixture.hpp"

namespace tarno::battle::test {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace settings = data::settings;
using tactics::appraiseGroup;
using tactics::appraiseMember;

// Checks the numbers a monster group works out before it chooses a plan: expected damage, weakest
// party member, targets, and the worth of attacking or breathing. The tests fill the tables,
// script the random draws, then call the group's appraisal and, where needed, the member's. Both
// write their results into the shared values v, and the member's step builds on what the group's
// step left there, so the group comes first wherever the weakest member matters. The scripts also
// fix how many draws a step takes and in which order.
constexpr int kPatternEven = 0;       // weights 2, 2, 2
constexpr int kPatternNoBreath = 7;   // 3, 3, 0
constexpr int kIntelligenceCode9 = 4;

struct Appraisal : TacticsTest {
  void monster(int pattern, int intelligenceCode) {
    mon::setActionPattern(t, 0, pattern);
    // Only the hundreds digit is replaced, because the same field also holds the wake degree. The
    // code is shifted by 5: code 1 is intelligence 6, code 4 is 9.
    data::digits::setDigit(t.MonsterTable(0, 20), data::digits::kHundredsDigit, intelligenceCode);
  }
  void attack(int k, int faces, int dice, int bonusCode) {
    mon::setAttackFaces(t, 0, k, faces);
    mon::setAttackDice(t, 0, k, dice);
    data::digits::setPair(t.MonsterTable(0, 3 * k), data::digits::kUnitsPair, bonusCode);
  }
  void slot(int s, int hp, int armourClass, double condition = 1) {
    r.setSlot(s, condition, hp);
    // Party slots count from 1, slot values from 0.
    ba::setSlotValue(t, s - 1, data::battle::slot::kArmourClass, armourClass);
  }
};

// Halves are cut off after the bonus is added: 1d6 - 1 averages 2.5 and gives 2, at most 6 - 1 =
// 5. For 2d8 + 3 the average is 9 + 3 = 12 and the most 16 + 3 = 19.
TEST_F(Appraisal, ExpectedAndMostMeleeDamageByEntry) {
  struct Case {
    const char* what;
    int faces, dice, bonusCode, expected, most;
  };
  const Case cases[] = {
      {"1d6 with the code for -1", 6, 1, 91, 2, 5},
      {"2d8 + 3", 8, 2, 3, 12, 19},
      {"no dice", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    mon::setAttackCount(t, 0, 1);
    attack(1, c.faces, c.dice, c.bonusCode);
    const tactics::MeleeDamage damage = tactics::meleeDamage(t, 0);
    EXPECT_EQ(damage.expected, c.expected) << c.what;
    EXPECT_EQ(damage.most, c.most) << c.what;
  }
  // Entry 1 still has no dice from the last case, so the total of 2 comes from entry 2 alone.
  // Reordering the cases would change it.
  attack(2, 6, 1, 91);
  mon::setAttackCount(t, 0, 9);  // a hand-edited count reads the six entries
  EXPECT_EQ(tactics::meleeDamage(t, 0).expected, 2);
}

// A weight of 1 divides and drops the remainder: 8 / 3 gives 2. At weight 3 a draw of 0.4 gives
// 2.4, below 3, so 10 x 20 = 200; 0.6 gives 3.6 and leaves 10. Intelligence 6 adds no noise and
// takes no draw for it, while intelligence 5 can shift the value by one, never below 0.
TEST_F(Appraisal, ValueShaping) {
  struct Case {
    const char* what;
    int value, weight, boost, tactics, intelligence;
    std::vector<float> draws;
    int shaped;
  };
  const std::vector<Case> cases{
      {"weight 1 cuts to a third", 8, 1, 6, 3, 6, {}, 2},
      {"weight 0 gives 0", 8, 0, 0, 3, 6, {}, 0},
      {"weight 3 boosts when r x 6 < 3", 10, 3, 20, 3, 6, {0.4f}, 200},
      {"weight 3 without the boost", 10, 3, 20, 3, 6, {0.6f}, 10},
      {"intelligence 5 may move 0 to -1, raised to 0", 0, 2, 12, 3, 5, {0.0f}, 0},
      {"intelligence 5 may add 1", 10, 2, 12, 3, 5, {0.9f}, 11},
      {"tactics 5 and intelligence 3 add their noise", 10, 2, 12, 5, 3, {0.5f, 0.5f}, 30},
  };
  for (const Case& c : cases) {
    state.tactics = c.tactics;
    v.intelligence = c.intelligence;
    draws(c.draws);
    EXPECT_EQ(tactics::shapeValue(phase, c.value, c.weight, c.boost), c.shaped) << c.what;
  }
}

// With a reach of 1 only group 0 is close enough, and this is group 1. A large monster ignores
// that limit.
TEST_F(Appraisal, AGroupBeyondMeleeReachHasNoAttackValueUnlessLarge) {
  monster(kPatternEven, 1);  // intelligence 6: no noise
  mon::setAttackCount(t, 0, 1);
  attack(1, 6, 1, 0);
  settings::setWeaponRangeUsed(t, true);
  settings::setShortRangeReach(t, 1);
  r.formGroup(1, 0, 1);
  settings::setArmourClassRule(t, 1);
  draws({});
  appraiseGroup(phase, 1);
  EXPECT_EQ(v.attackValue, 0);
  mon::setLarge(t, 0, true);
  draws({});
  appraiseGroup(phase, 1);
  EXPECT_EQ(v.attackValue, 3);  // INT(7 / 2 x 1)
}

// Slot 2 in the first case scores 20 + 2 x (10 - 2) = 36 against 30 for slot 1, so armour
// outweighs its lower HP. In the second case 26 + 2 x 2 = 30 ties. Slot 3 scores only 5 but stands
// behind the two direct attackers, so it counts for the lowest HP of the party and becomes the
// target only when the monster can reach it.
TEST_F(Appraisal, AnIntelligence9GroupFindsTheWeakestMemberWithinReach) {
  struct Case {
    const char* what;
    int hp[3], armour[3];
    bool large, weaponRange;
    int weakest, targetHp, lowest;
  };
  const Case cases[] = {
      {"lowest HP + 2 x (10 - AC) in the front rank", {30, 20, 5}, {10, 2, 10}, false, false, 1, 30, 5},
      {"a tie goes to the lower slot", {30, 26, 5}, {10, 8, 10}, false, false, 1, 30, 5},
      {"a large monster reaches the back rank", {30, 20, 5}, {10, 2, 10}, true, true, 3, 5, 5},
  };
  monster(kPatternEven, kIntelligenceCode9);
  settings::setArmourClassRule(t, 2);
  settings::setDirectAttackers(t, 2);
  r.formGroup(0, 0, 1);
  for (const Case& c : cases) {
    for (int s = 1; s <= 3; ++s) slot(s, c.hp[s - 1], c.armour[s - 1]);
    mon::setLarge(t, 0, c.large);
    settings::setWeaponRangeUsed(t, c.weaponRange);
    // The first two cases expect the same slot, so a result left over from one could pass for the
    // next.
    v.weakestMember = 0;
    draws({});
    appraiseGroup(phase, 0);
    EXPECT_EQ(v.weakestMember, c.weakest) << c.what;
    EXPECT_EQ(v.targetHp, c.targetHp) << c.what;
    EXPECT_EQ(v.lowestPartyHp, c.lowest) << c.what;
  }
}

TEST_F(Appraisal, AnIntelligence9MemberAimsAtTheWeakestAndTestsItsArmour) {
  monster(kPatternEven, kIntelligenceCode9);
  mon::setAttackCount(t, 0, 1);
  attack(1, 2, 1, 0);  // expected 1, most 2: the armour test is 1 + AC - 10
  settings::setArmourClassRule(t, 2);
  slot(1, 30, 10);
  slot(2, 5, 0);  // the weakest, but its armour turns the blows
  // It scores 5 + 2 x 10 = 25 against 30 for the others. The armour test then gives 1 + 0 - 10 =
  // -9, so the attack is worth nothing.
  slot(3, 30, 10);
  r.formGroup(0, 0, 1);
  draws({});
  appraiseGroup(phase, 0);
  EXPECT_EQ(v.weakestMember, 2);
  // A front target takes two draws, one for the slot and one for drawing again. The weakest member
  // replaces slot 1 only after both are used.
  draws({0.0f, 0.5f});  // the front target drawn: slot 1
  appraiseMember(phase, 0, 0);
  EXPECT_EQ(v.frontTarget, 2);
  EXPECT_EQ(v.attackValue, 0);
}

// Nobody within reach has stood up yet: the weakest member is still 0. The
// member keeps its drawn target and weighs the rotating slot's armour.
TEST_F(Appraisal, AnIntelligence9GroupThatFoundNobodyKeepsItsDrawnTarget) {
  monster(kPatternEven, kIntelligenceCode9);
  mon::setAttackCount(t, 0, 1);
  attack(1, 2, 1, 0);
  settings::setArmourClassRule(t, 2);
  for (int s = 1; s <= 3; ++s) slot(s, 10, 10, 13000);
  ba::setSlotValue(t, 0, data::battle::slot::kArmourClass, 20);  // the rotating slot 1 is easy to hit
  r.formGroup(0, 0, 1);
  draws({});
  appraiseGroup(phase, 0);
  EXPECT_EQ(v.weakestMember, 0);
  // The search starts from 10000, and members who are not standing never lower it, although each
  // has 10 HP.
  EXPECT_EQ(v.lowestPartyHp, 10000);
  draws({0.5f, 0.5f});  // front target slot 2
  appraiseMember(phase, 0, 0);
  EXPECT_EQ(v.frontTarget, 2);
  // The armour test gives 1 + 20 - 10 = 11, which is positive, so the expected damage of 1 stands.
  EXPECT_EQ(v.attackValue, 1);
}

TEST_F(Appraisal, TheFrontAndBackTargetsAreDrawnAgainPastAFallenMember) {
  monster(kPatternEven, 1);
  settings::setArmourClassRule(t, 1);
  settings::setDirectAttackers(t, 1);
  r.setSlot(2, 20000, 0);
  r.setSlot(3, 20000, 0);
  r.formGroup(0, 0, 1);
  // Each attempt takes a slot draw and a second draw, even when the slot is fit. For a fallen
  // front member 0.5 x 100 = 50 exceeds 1 and forces another attempt; for the back rank 0.05 x 10
  // = 0.5 does not, so a fallen member can remain the back target.
  draws({0.4f, 0.5f,   // slot 2, fallen: drawn again when r x 100 > 1
         0.0f, 0.5f,   // slot 1
         0.9f, 0.5f,   // back rank slot 3, fallen: drawn again when r x 10 > 1
         0.9f, 0.05f});  // slot 3 again, kept
  appraiseMember(phase, 0, 0);
  EXPECT_EQ(v.frontTarget, 1);
  EXPECT_EQ(v.backTarget, 3);
  EXPECT_EQ(r.random.scriptedUsed(), 8u);
}

TEST_F(Appraisal, WithoutABackRankNoBackTargetIsDrawn) {
  monster(kPatternEven, 1);
  settings::setArmourClassRule(t, 1);
  r.formGroup(0, 0, 1);
  // No party slot has the number 7, so finding it again shows that the field was not written.
  v.backTarget = 7;
  draws({0.0f, 0.5f});
  appraiseMember(phase, 0, 0);
  EXPECT_EQ(v.backTarget, 7);
}

// The value is half the breath's damage times the three party members: 40 HP at 50 % is 20, half
// is 10, times 3 is 30. At the monster's own 100 % it is 20 x 3 = 60.
TEST_F(Appraisal, BreathValue) {
  struct Case {
    const char* what;
    int pattern, hp, field31, setting26;
    Surprise surprise;
    int value;
  };
  const Case cases[] = {
      {"half the power of the HP for every member", kPatternEven, 40, 0, 0, Surprise::kNone, 30},
      {"the monster's own power", kPatternEven, 40, 10000, 0, Surprise::kNone, 60},
      {"1 HP breathes for nothing", kPatternEven, 1, 0, 0, Surprise::kNone, 0},
      {"no breath after the monsters' surprise", kPatternEven, 40, 0, 1, Surprise::kByMonsters, 0},
      {"breath weight 0", kPatternNoBreath, 40, 0, 0, Surprise::kNone, 0},
  };
  settings::setArmourClassRule(t, 1);
  settings::setBreathPower(t, 50);
  mon::setBreath(t, 0, mon::kFireBreath);
  mon::setAttackCount(t, 0, 0);
  for (const Case& c : cases) {
    monster(c.pattern, 1);
    // Field 31 holds the power times 100, so 10000 is 100 %; 0 falls back on the setting of 50 %
    // made above.
    t.MonsterTable(0, 31) = c.field31;
    t.SystemSettings(settings::kSurpriseBreathCell) = c.setting26;
    state.surprise = c.surprise;
    r.formGroup(0, 0, 1, c.hp);
    draws({});
    appraiseGroup(phase, 0);
    draws({0.0f, 0.5f});
    appraiseMember(phase, 0, 0);
    EXPECT_EQ(v.breathValue, c.value) << c.what;
  }
}

TEST_F(Appraisal, TheRotatingSlotStartsAtTheFrontOrAtRandomInTheFrontRank) {
  monster(kPatternEven, 1);
  settings::setArmourClassRule(t, 2);
  r.formGroup(0, 0, 1);
  draws({});
  appraiseGroup(phase, 0);
  EXPECT_EQ(v.rotatingSlot, 1);
  settings::setMonsterTargeting(t, 1);
  // The draw picks among three slots: 0.7 x 3 = 2.1, cut to 2, plus 1 is slot 3. Without this
  // setting the start is slot 1 and takes no draw.
  draws({0.7f});
  appraiseGroup(phase, 0);
  EXPECT_EQ(v.rotatingSlot, 3);
}

}  // namespace
}  // namespace tarno::battle::test
