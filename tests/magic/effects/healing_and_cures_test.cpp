// Healing, cures and raising the dead, cast by ベル (row 1) in battle and
// outside it: the lines, the waits, the draws and what each writes, and the
// lost leaving the party when the cast ends.

#include <gtest/gtest.h>

#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "party/slot_stats.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::test {
namespace {

namespace settings = data::settings;

constexpr int kBell = 1;
constexpr float kLow = 0.0f;
constexpr float kHigh = 0.99f;

/// ベル's cast outside battle (in the camp or the town) at roster row `target`.
void castOutside(SpellRig& s, int target, std::vector<float> draws = {}) {
  // The rig takes caster and target as one number, caster times 100 plus target: ベル on row 0 is
  // 100, on herself 101.
  s.cast(kHoly, kBell * 100 + target, std::move(draws));
}

// Counted afresh at each call, because a cast can make the party smaller.
int partySize(const SpellRig& s) { return party::memberCount(s.t); }

// Nine draws serve three members with three throws each. The die has one face, so a throw gives 1
// whatever is drawn and each member goes from 400 to 403. The waits are the announcement and one
// per member.
TEST(Healing, EveryMemberHearsItsOwnAmountOnTheSameRow) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kHeal, 3, 1, 3);
  for (int row = 0; row < 3; ++row) s.t.CharacterTable(row, adv::field::kHitPoints) = 400;
  s.memberCasts(kHoly, kBell, kBell, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ベル は まもり を唱えた", "24,10 アレン は HP が  3  だけ回復した",
                                                   "24,10 ベル は HP が  3  だけ回復した",
                                                   "24,10 カイ は HP が  3  だけ回復した"}));
  EXPECT_EQ(s.waits(), 4);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(s.hp(row), 403);
}

// The parameter 99 means healing up to the maximum of 500. The amount told is the difference,
// which turns negative above the maximum: 510 prints -10 and comes down to 500. Healing does not
// look at the condition, so a dead member gets 500 HP and keeps 20000.
TEST(Healing, OneMemberInAnyConditionOrNobody) {
  struct Case {
    const char* what;
    int target;
    double condition, hp;
    std::vector<std::string> lines;
    double hpAfter;
  };
  const Case cases[] = {
      {"in full", kBell, 1, 400, {"24,10 ベル は HP が  100  だけ回復した"}, 500},
      {"above the maximum", kBell, 1, 510, {"24,10 ベル は HP が -10  だけ回復した"}, 500},
      {"the dead are healed and stay dead", kBell, 20000, 0, {"24,10 ベル は HP が  500  だけ回復した"}, 500},
      {"a row not in the party", 5, 1, 400, {}, 400},
  };
  for (const Case& c : cases) {
    SpellRig s;
    s.spell(kHoly, sp::holy::kHeal, 2, 99, 0);
    // Condition and HP are set on ベル whatever the target, so the case aimed at row 5 also shows
    // that she is not healed in its place.
    s.t.CharacterTable(kBell, adv::field::kCondition) = c.condition;
    s.t.CharacterTable(kBell, adv::field::kHitPoints) = c.hp;
    s.memberCasts(kHoly, kBell, c.target);
    std::vector<std::string> expected{"24,8 ベル は まもり を唱えた"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(s.printed(), expected) << c.what;
    EXPECT_EQ(s.hp(kBell), c.hpAfter) << c.what;
    EXPECT_EQ(s.condition(kBell), c.condition) << c.what;
    EXPECT_EQ(s.waits(), static_cast<std::int64_t>(1 + c.lines.size())) << c.what;
  }
}

// Outside battle the announcement is on row 14 and the result on row 16, where a battle uses rows
// 8 and 10.
TEST(Healing, OutsideBattleTheLineIsRowSixteen) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kHeal, 1, 99, 0);
  s.t.CharacterTable(kBell, adv::field::kHitPoints) = 450;
  castOutside(s, kBell);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,14 ベル は まもり を唱えた", "24,16 ベル は HP が  50  だけ回復した"}));
}

// A cure clears the part of the condition it is meant for: sleep takes 11 back to 1, while the
// poison cure leaves 11 and prints nothing. Kind 7 also fills HP, and that alone earns a line, as
// for ベル at 400. A dead member is skipped without a word.
TEST(Cures, InBattleOnlyWhatWasCuredIsTold) {
  struct Case {
    const char* what;
    int subKind;
    double conditionOfAllen;
    double hpOfBell;
    std::vector<float> draws;
    std::vector<std::string> lines;
    double allenAfter;
  };
  const Case cases[] = {
      {"sleep", 4, 11, 500, {}, {"24,10 アレン は回復した"}, 1},
      {"poison on one who is only asleep", 1, 11, 500, {}, {}, 11},
      {"everything with HP: ベル at 400", 7, 1, 400, {}, {"24,10 ベル は回復した"}, 1},
      {"the dead are passed over", 7, 20000, 500, {}, {}, 20000},
  };
  for (const Case& c : cases) {
    SpellRig s;
    s.spell(kHoly, sp::holy::kCure, 3, c.subKind, 0);
    s.t.CharacterTable(0, adv::field::kCondition) = c.conditionOfAllen;
    s.t.CharacterTable(kBell, adv::field::kHitPoints) = c.hpOfBell;
    s.memberCasts(kHoly, kBell, kBell, c.draws);
    std::vector<std::string> expected{"24,8 ベル は まもり を唱えた"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(s.printed(), expected) << c.what;
    EXPECT_EQ(s.condition(0), c.allenAfter) << c.what;
    // 500 holds for all four cases: ベル either starts full or is filled up by kind 7.
    EXPECT_EQ(s.hp(kBell), 500) << c.what;
  }
}

// Two separate steps meet here. The raising itself does nothing in battle, so アレン stays at 20000.
// The step that ends the cast still removes カイ, whose 30000 marks a lost member, and the party
// drops from 3 to 2 without a line or a wait.
TEST(Cures, RaisingPassesEveryoneOverInBattleButTheLostStillLeave) {
  for (int subKind : {8, 9}) {
    SpellRig s;
    s.spell(kHoly, sp::holy::kCure, 3, subKind, 0);
    s.t.CharacterTable(0, adv::field::kCondition) = 20000;
    s.t.CharacterTable(2, adv::field::kCondition) = 30000;
    s.memberCasts(kHoly, kBell, kBell);
    EXPECT_EQ(s.printed(), std::vector<std::string>{"24,8 ベル は まもり を唱えた"}) << subKind;
    EXPECT_EQ(s.condition(0), 20000) << subKind;
    EXPECT_EQ(partySize(s), 2) << subKind;
    EXPECT_EQ(s.waits(), 1) << subKind;
  }
}

/// A dead アレン raised outside battle at a base of 140 without a drop.
struct DeadAllen {
  SpellRig s;
  DeadAllen() {
    s.spell(kHoly, sp::holy::kCure, 2, 8, 0);
    s.t.SystemSettings(23) = 1400000;
    s.t.SystemSettings(57) = 160;
    s.t.CharacterTable(0, adv::field::kCondition) = 20000;
    s.t.CharacterTable(0, adv::field::kHitPoints) = 0;
    // Strength is given a known value so that the tests can tell whether a raising touched it.
    // Health is written both to the roster and to the party slot, because a raising lowers the two
    // together.
    adv::setAbility(s.t, 0, 1, 12);
    adv::setAbility(s.t, 0, adv::abilities::kHealth, 10);
    s.t.PartySlotStats(0, ba::slot::ability(adv::abilities::kHealth)) = 10;
  }
};

TEST(Raising, TheDeadRiseWithOneHpAYearOlderAndOneHealthPointLess) {
  DeadAllen allen;
  SpellRig& s = allen.s;
  settings::setSpellResurrectionYears(s.t, 1);
  // The age is read before the cast, since the test checks the gain: one year counts as 365 days.
  const int age = adv::ageDays(s.t, 0);
  castOutside(s, 0, {kHigh});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,14 ベル は まもり を唱えた", "24,16 アレン は回復した"}));
  EXPECT_EQ(s.condition(0), 1);
  EXPECT_EQ(s.hp(0), 1);
  EXPECT_EQ(adv::ageDays(s.t, 0), age + 365);
  EXPECT_EQ(adv::ability(s.t, 0, adv::abilities::kHealth), 9);
  EXPECT_EQ(adv::ability(s.t, 0, 1), 12);
  EXPECT_EQ(s.t.PartySlotStats(0, ba::slot::ability(adv::abilities::kHealth)), 9);
}

// With two years set, the age grows by 730 days, or by nothing when age is not used. Health loses
// a point unless the spell's third parameter is 1 or health is already 0. Strength loses one as
// well only in the case where it is switched off: 12 becomes 11.
TEST(Raising, TheCostOfARaisingFollowsTheSettings) {
  struct Case {
    const char* what;
    bool ageUsed, strengthUsed;
    int field5, health;
    int ageGain, strengthAfter, healthAfter;
  };
  const Case cases[] = {
      {"age not used", false, true, 0, 10, 0, 12, 9},
      {"strength switched off: both scores drop", true, false, 0, 10, 730, 11, 9},
      {"the spell spares health", true, true, 1, 10, 730, 12, 10},
      {"a health of 0 stays 0, strength untouched", true, true, 0, 0, 730, 12, 0},
  };
  for (const Case& c : cases) {
    DeadAllen r;
    settings::setSpellResurrectionYears(r.s.t, 2);
    settings::setAgeNotUsed(r.s.t, !c.ageUsed);
    settings::setAbilityUsed(r.s.t, 1, c.strengthUsed);
    sp::setParameter(r.s.t, kHoly, 3, c.field5);
    adv::setAbility(r.s.t, 0, adv::abilities::kHealth, c.health);
    const int age = adv::ageDays(r.s.t, 0);
    castOutside(r.s, 0, {kHigh});
    EXPECT_EQ(adv::ageDays(r.s.t, 0) - age, c.ageGain) << c.what;
    EXPECT_EQ(adv::ability(r.s.t, 0, 1), c.strengthAfter) << c.what;
    EXPECT_EQ(adv::ability(r.s.t, 0, adv::abilities::kHealth), c.healthAfter) << c.what;
  }
}

// A failed raising moves the condition on from 20000 to 25000 and from 25000 to 30000. At 30000
// the member leaves before the cast is over; at 25000 he stays and the party is still 3. With a
// base of 0 even the lowest draw fails.
TEST(Raising, EachFailureMovesOneStepAndTheLostLeaveInTheSameCast) {
  DeadAllen allen;
  SpellRig& s = allen.s;
  sp::setParameter(s.t, kHoly, 2, 9);
  s.t.SystemSettings(24) = 410000;  // a base of 0
  s.t.CharacterTable(0, adv::field::kCondition) = 25000;
  // A mark on カイ's slot. When アレン leaves, the later members move up, and the 7 has to follow カイ
  // from slot 2 to slot 1 (from 0). memberRow counts from 1, so カイ is its number 2.
  s.t.PartySlotStats(2, ba::slot::kHitBonus) = 7;
  castOutside(s, 0, {kLow});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,14 ベル は まもり を唱えた", "24,16 アレン は復活に失敗した !"}));
  EXPECT_EQ(s.condition(0), 30000);
  EXPECT_EQ(partySize(s), 2);
  EXPECT_EQ(party::memberRow(s.t, 1), kBell);
  EXPECT_EQ(party::memberRow(s.t, 2), 2);
  EXPECT_EQ(s.t.PartySlotStats(1, ba::slot::kHitBonus), 7);
  EXPECT_EQ(s.t.CharacterTable(0, adv::field::kPlaceAndLevel), 0);

  DeadAllen dead;
  sp::setParameter(dead.s.t, kHoly, 2, 9);
  // Both settings are lowered, so the base is 0 whichever of them applies to this condition.
  dead.s.t.SystemSettings(23) = 410000;
  dead.s.t.SystemSettings(24) = 410000;
  castOutside(dead.s, 0, {kLow});
  EXPECT_EQ(dead.s.condition(0), 25000);
  EXPECT_EQ(partySize(dead.s), 3);
}

// Neither kind takes every condition: 9 skips the living (1001) and the lost (30000), and 8 skips
// the soul at 25000. No draw is scripted and no failure is told.
TEST(Raising, TypeNinePassesOverTheLivingAndTypeEightTheSoulWithoutADraw) {
  for (const auto& [subKind, condition] : {std::pair{9, 1001.0}, std::pair{9, 30000.0}, std::pair{8, 25000.0}}) {
    DeadAllen r;
    sp::setParameter(r.s.t, kHoly, 2, subKind);
    r.s.t.CharacterTable(0, adv::field::kCondition) = condition;
    castOutside(r.s, 0);
    EXPECT_EQ(r.s.printed(), std::vector<std::string>{"24,14 ベル は まもり を唱えた"}) << subKind << " " << condition;
  }
}

// The spell is a poison cure on ベル alone, so the two removals cannot come from its target. The
// lost stand on both sides of her: once アレン is out, カイ has moved up a slot, and the closing step
// still has to find him.
TEST(Cures, OneClosingStepPutsOutEveryLostMember) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kCure, 1, 1, 0);
  s.t.CharacterTable(0, adv::field::kCondition) = 30000;
  s.t.CharacterTable(2, adv::field::kCondition) = 30000;
  castOutside(s, kBell);
  EXPECT_EQ(partySize(s), 1);
  EXPECT_EQ(party::memberRow(s.t, 1), kBell);
  EXPECT_EQ(s.t.PartyState(2), 0);
  EXPECT_EQ(s.t.CharacterTable(2, adv::field::kRestingSquare), 0);
}

// The battle's close puts the members back where the order keys say; a
// member who left during the battle takes its key with it.
TEST(Cures, AMemberLostInBattleLeavesTheBattlesOrderToo) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kCure, 1, 1, 0);
  for (int k = 0; k < 3; ++k) s.t.PartySortKey(k) = k + 1;
  s.t.CharacterTable(0, adv::field::kCondition) = 30000;
  s.memberCasts(kHoly, kBell, kBell);
  // Called directly to stand in for the battle's close, which would otherwise be needed to see
  // whether the keys still match the two members left.
  party::restoreMarchingOrder(s.t);
  EXPECT_EQ(party::memberRow(s.t, 1), kBell);
  EXPECT_EQ(party::memberRow(s.t, 2), 2);
}

}  // namespace
}  // namespace tarno::magic::test
