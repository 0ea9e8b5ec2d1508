// Spell theft in a battle, under both spell rules: what moves from the
// target's store into the caster's, and the limits on the way.

#include <gtest/gtest.h>

#include "data/fields/monsters.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::test {
namespace {

// Casts the theft spell through the rig, once from the monster's side and once from the member's,
// and compares both stores afterwards. Setting 39 selects whether a store is a row of counts per
// spell level, one decimal digit each, or a single number of points. In either case the target
// loses everything while the caster keeps what its limits allow.
constexpr float kLow = 0.0f;
constexpr float kHigh = 0.99f;
constexpr int kCountRule = 1;
constexpr int kPointRule = 2;

struct Theft : testing::Test {
  SpellRig s;
  void SetUp() override {
    s.spell(kHoly, sp::holy::kDrainSpells, 1, 0, 9);
    // A score of 0 keeps resistance out of the way; the resistance test sets its own.
    ba::setSlotValue(s.t, 0, ba::slot::ability(3), 0);
  }
};

// Level 1 gives 5 + 6 = 11, held to 9, and level 2 gives 3 + 3 = 6, hence 69. The single level 3
// spell is beyond the monster's level and is lost, as are the magic spells it cannot hold.
TEST_F(Theft, AMonsterUnderTheCountRuleTakesUpToItsLevelAndNineAtMost) {
  s.t.SystemSettings(39) = kCountRule;
  data::monsters::setHolySpellLevel(s.t, 0, 2);
  data::monsters::setMagicSpellLevel(s.t, 0, 0);
  ba::setMemberState(s.t, 0, 0, ba::member::kHolyCapacity, 35);  // 5 at level 1, 3 at level 2
  s.t.CharacterCounters(0, adv::counter::kHolyPointsLeft) = 136;  // 6, 3 and 1 at levels 1-3
  s.t.CharacterCounters(0, adv::counter::kMagicPointsLeft) = 2;
  s.monsterCasts(kHoly, 1, {kHigh, kHigh});
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHolyCapacity), 69);
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kMagicCapacity), 0);
  EXPECT_EQ(s.t.CharacterCounters(0, adv::counter::kHolyPointsLeft).value(), 0);
  EXPECT_EQ(s.t.CharacterCounters(0, adv::counter::kMagicPointsLeft).value(), 0);
  EXPECT_EQ(s.printed().back(), "24,10 アレン は呪文を奪い取られた");
}

// Of 15000 points the monster keeps 18, its ceiling at spell level 3, and the rest vanishes.
TEST_F(Theft, AMonsterUnderThePointRuleKeepsWhatItsLevelHolds) {
  s.t.SystemSettings(39) = kPointRule;
  data::monsters::setHolySpellLevel(s.t, 0, 3);
  s.t.CharacterCounters(0, adv::counter::kHolyPointsLeft) = 15000;
  s.monsterCasts(kHoly, 1, {kHigh, kHigh});
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHolyCapacity), 18);
  EXPECT_EQ(s.t.CharacterCounters(0, adv::counter::kHolyPointsLeft).value(), 0);
}

TEST_F(Theft, AMembersKnowledgeAgainstTheScaleMayResist) {
  s.t.ParameterBlock(pb::kAbilityScale) = 17;
  ba::setSlotValue(s.t, 0, ba::slot::ability(3), 10);
  s.monsterCasts(kHoly, 1, {kHigh, 0.49f});
  EXPECT_EQ(s.printed().back(), "24,10 アレン は呪文に抵抗した");
}

// Each digit is limited by the same digit of the maximum: 1 + 5 stops at 4 and at 3, giving 34.
// The monster's seals rise from 1 to 2.
TEST_F(Theft, AMembersTheftFillsItsCountsUpToTheirMaximaAndLeavesTheSpellsLost) {
  s.t.SystemSettings(39) = kCountRule;
  ba::setMemberState(s.t, 0, 0, ba::member::kHolyCapacity, 55);
  ba::setMemberState(s.t, 0, 0, ba::member::kSeals, 1);
  s.t.CharacterCounters(1, adv::counter::kHolyPointsLeft) = 11;
  s.t.CharacterCounters(1, adv::counter::kHolyPointsMax) = 34;
  s.memberCasts(kHoly, 1, 0, {kHigh, kLow});
  EXPECT_EQ(s.t.CharacterCounters(1, adv::counter::kHolyPointsLeft).value(), 34);
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHolyCapacity), 0);
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kSeals), 2);
  EXPECT_EQ(s.printed().back(), "24,10 ドラゴン から呪文を奪い取った");
}

}  // namespace
}  // namespace tarno::magic::test
