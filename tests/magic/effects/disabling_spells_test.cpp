// Holy paralysis, death and sealing, and the change of condition, in a
// battle: the draws in the order they are made and what each writes.

#include <gtest/gtest.h>

#include "data/fields/ability_modifiers.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::test {
namespace {

namespace items = data::items;
namespace mods = data::modifiers;

// The two ends of a draw. As the resistance draw, kHigh means that a target without special
// resistance does not resist.
constexpr float kLow = 0.0f;
constexpr float kHigh = 0.99f;

/// Member 0 carrying a belonging that guards against paralysis every time.
void guardFromParalysis(SpellRig& s) {
  // Row 3 describes the item and the last write puts it in the member's first item slot, so the
  // row and the slot's value have to change together.
  s.t.ItemTable(3, 0) = 5006;
  s.t.ItemTable(3, 21) = 10000;
  s.t.ItemTable(3, 25) = 60;
  s.t.CharacterTable(0, adv::field::kFirstItemSlot) = 10003;
}

// The item's guard is told with the same line as an ordinary resistance, so the printed text alone
// cannot show which of the two stopped the spell. The script of four draws is what carries it as
// far as the item.
TEST(HolyDisabling, AMonstersParalysisMeetsResistanceThenTheHoldDrawsThenTheItems) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kParalyse, 1, 0, 0);
  guardFromParalysis(s);
  // resistance; the hold chance of 49 misses at 0.99 but the second draw lets it through; the item.
  s.monsterCasts(kHoly, 1, {kHigh, kHigh, kLow, kLow});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は まもり を唱えた", "24,10 アレン は呪文に抵抗した"}));
  EXPECT_EQ(s.condition(0), 1);
}

// Paralysis adds 100 and keeps the other digits (1001 becomes 1101), death replaces the whole
// condition (11 becomes 20000), and sealing leaves the condition alone. Death also takes one wait
// more than the other two.
TEST(HolyDisabling, WhatEachKindWritesOnAMember) {
  struct Case {
    int kind;
    double before, after;
    const char* line;
    int waits;
  };
  const Case cases[] = {
      {sp::holy::kParalyse, 1001, 1101, "24,10 アレン は麻痺してしまった", 2},
      {sp::holy::kKill, 11, 20000, "24,10 アレン は倒れた", 3},
      {sp::holy::kSilence, 1, 1, "24,10 アレン は呪文を封じられた", 2},
  };
  for (const Case& c : cases) {
    SpellRig s;
    s.spell(kHoly, c.kind, 1, 0, 0);
    s.t.CharacterTable(0, adv::field::kCondition) = c.before;
    // The first draw fails to resist and the next two are the hold draws. No item is carried here,
    // so paralysis needs no fourth draw.
    s.monsterCasts(kHoly, 1, {kHigh, kLow, kHigh});
    EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は まもり を唱えた", c.line})) << c.kind;
    EXPECT_EQ(s.condition(0), c.after) << c.kind;
    EXPECT_EQ(s.waits(), c.waits) << c.kind;
  }
}

// The seal replaces the low end of the cell and is not added to it: 1102 becomes 1101, not 1103,
// and the 1100 above it survives. A party caster's spell is scripted with two draws, against three
// for a monster's.
TEST(HolyDisabling, APartyCastersSealingKeepsTheHigherDigits) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kSilence, 1, 0, 0);
  ba::setMemberState(s.t, 0, 0, ba::member::kSeals, 1102);
  s.memberCasts(kHoly, 1, 0, {kHigh, kLow});
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kSeals), 1101);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ベル は まもり を唱えた", "24,10 ドラゴン は呪文を封じられた"}));
}

// The high draw means that chance alone would not have resisted, so the resistance told here comes
// from the monster's own flag. The script ends there, with no draw for the chance to hold.
TEST(HolyDisabling, AMonsterResistingParalysisAlwaysResistsAfterItsDraw) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kParalyse, 1, 9, 0);
  data::monsters::setResistsParalysis(s.t, 0, true);
  s.memberCasts(kHoly, 1, 0, {kHigh});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ベル は まもり を唱えた", "24,10 ドラゴン は呪文に抵抗した"}));
  // An unaffected monster has condition 0, whereas a healthy member has 1.
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kCondition), 0);
}

// Unlike the holy paralysis, which tells of a resistance when an item guards, this spell passes
// the guarded member in silence. That also saves a wait: the announcement and two members make 3.
TEST(ConditionChange, AMonstersParalysisGuardedByAnItemShowsNothingForThatMember) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kChangeCondition, 3, 2, 50);
  guardFromParalysis(s);
  // each member: resistance, the two threshold draws, then for アレン the item.
  s.monsterCasts(kMagic, 1, {kHigh, kLow, kHigh, kLow, kHigh, kLow, kHigh, kHigh, kLow, kHigh});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は ほのお を唱えた", "24,10 ベル は麻痺してしまった",
                                       "24,10 カイ は麻痺してしまった"}));
  EXPECT_EQ(s.condition(0), 1);
  EXPECT_EQ(s.condition(1), 101);
  EXPECT_EQ(s.waits(), 3);
}

// The extra draw picks the condition, and 0.7, in the last third of the range, petrifies: 1
// becomes 10001. It comes last, after the resistance draw and the two hold draws.
TEST(ConditionChange, AnyOfThreeIsDrawnForEachTargetAfterTheHoldDraws) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kChangeCondition, 1, 5, 50);
  // The target of a monster's cast is counted from 1, so 2 means ベル, whose roster row is 1.
  s.monsterCasts(kMagic, 2, {kHigh, kLow, kHigh, 0.7f});
  EXPECT_EQ(s.condition(1), 10001);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は ほのお を唱えた", "24,10 ベル は石化してしまった"}));
}

TEST(ConditionChange, AConditionBeyondTheFiveTouchesNobody) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kChangeCondition, 3, 6, 50);
  // With no draws scripted, the test expects the spell to stop at its announcement, before
  // anything is drawn for a member.
  s.monsterCasts(kMagic, 1, {});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は ほのお を唱えた"}));
}

// Caster and monster are both level 1 and the knowledge modifier is taken out, which fixes the
// limit for a spell chance of 50: a draw of 0.65 still lands and 0.651 misses. The draw before it
// is the resistance.
TEST(ConditionChange, APartyCastersSleepLandsUnderItsChance) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kChangeCondition, 1, 1, 50);
  adv::setLevel(s.t, 2, 1);
  adv::setAbility(s.t, 2, 3, 0);  // no knowledge modifier
  data::monsters::setLevel(s.t, 0, 1);
  s.memberCasts(kMagic, 2, 0, {kHigh, 0.65f});
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kCondition), 1);
  // The miss needs a rig of its own, since the first monster is already asleep.
  SpellRig missed;
  missed.spell(kMagic, sp::magic::kChangeCondition, 1, 1, 50);
  adv::setLevel(missed.t, 2, 1);
  adv::setAbility(missed.t, 2, 3, 0);
  data::monsters::setLevel(missed.t, 0, 1);
  missed.memberCasts(kMagic, 2, 0, {kHigh, 0.651f});
  EXPECT_EQ(ba::memberState(missed.t, 0, 0, ba::member::kCondition), 0);
}

// After the resistance draw come five throws worth 1 each, so the member loses 5 and the monster
// goes from 4 to 9. Both lines share one wait, which with the announcement makes 2.
TEST(DamageAndDrain, AMonstersDrainHurtsTheMemberAndHealsItselfAtTheSameWait) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kDrainHitPoints, 1, 1, 5);
  ba::setMemberState(s.t, 0, 0, ba::member::kHitPoints, 4);
  s.monsterCasts(kHoly, 1, {kHigh, kLow, kLow, kLow, kLow, kLow});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は まもり を唱えた", "24,10 アレン は  5  のダメージ",
                                       "24,12 ドラゴン はＨＰを回復した"}));
  EXPECT_EQ(s.waits(), 2);
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHitPoints), 9);
}

// The resistance is drawn after the damage dice, so kHigh is appended behind them; a resistance of
// 100 still succeeds at 0.99. Two thirds are rounded down: 10 points leave 6 (500 to 494), and 1
// point leaves 0, so the member stays at 500.
TEST(DamageAndDrain, PartialResistanceLeavesTwoThirds) {
  for (const auto& [dice, left] : std::vector<std::pair<int, int>>{{10, 494}, {1, 500}}) {
    SpellRig s;
    s.spell(kHoly, sp::holy::kDamage, 1, 1, dice);
    ba::setSlotValue(s.t, 0, ba::slot::kSpellResistance, 100);
    std::vector<float> draws(static_cast<std::size_t>(dice), kLow);
    draws.push_back(kHigh);
    s.monsterCasts(kHoly, 1, draws);
    EXPECT_EQ(s.hp(0), left) << dice;
  }
}

// With 99 as its second parameter the spell throws no dice. The third parameter is then the number
// of hit points the monster is left with, here 3.
TEST(DamageAndDrain, TheLeaveHitPointsFormNeverFellsAMonster) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kDamage, 1, 99, 3);
  s.memberCasts(kHoly, 1, 0, {kHigh, kHigh});
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHitPoints), 3);
}

TEST(Armour, AMonstersCastOnItsGroupLowersEveryLivingMembersArmour) {
  SpellRig s;
  // The group holds two monsters of the same name, so the two identical lines stand for two
  // targets. Checking position 1 shows that the second one was reached as well.
  s.r.placeGroup(0, 0, 2, 10);
  s.spell(kHoly, sp::holy::kLowerPartyAc, 2, 2, 1);
  s.monsterCasts(kHoly);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は まもり を唱えた", "24,10 ドラゴン はＡＣが  2  低下した",
                                       "24,10 ドラゴン はＡＣが  2  低下した"}));
  EXPECT_EQ(ba::memberState(s.t, 0, 1, ba::member::kArmourClass), -2);
}

TEST(Armour, ALastingCastOnEveryoneRaisesTheCutAndRecordsTheCaster) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kLowerPartyAc, 3, 3, 2);
  s.t.CharacterTable(1, adv::field::kAcBonus) = 3;
  s.cast(kHoly, 2 * 100, {});
  EXPECT_EQ(s.t.CharacterTable(0, adv::field::kAcBonus), 3);
  // The cell joins caster and amount: row 2 times 1000 plus 3.
  EXPECT_EQ(s.t.PartyState(data::party::element::kAcEffect), 2003);
  EXPECT_EQ(s.waits(), 2) << "the announcement and the last member's line";
  // An effect of the same amount is already in force here, from row 1. Casting 3 over 3 must not
  // raise the members' bonus again, so it stays 0.
  SpellRig again;
  again.spell(kHoly, sp::holy::kLowerPartyAc, 3, 3, 2);
  again.t.PartyState(data::party::element::kAcEffect) = 1003;
  again.cast(kHoly, 2 * 100, {});
  EXPECT_EQ(again.t.CharacterTable(0, adv::field::kAcBonus), 0);
}

// The form for one battle names the party in a single line instead of going through its members,
// so the waits are the announcement and that line.
TEST(Armour, ABattleFormOnEveryoneWaitsOnceAfterTheLastMember) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kLowerPartyAc, 3, 2, 1);
  s.memberCasts(kHoly, 1, 0);
  EXPECT_EQ(s.waits(), 2);
  EXPECT_EQ(s.printed().back(), "24,10 パーティ は ＡＣが  2  低下した");
}

}  // namespace
}  // namespace tarno::magic::test
