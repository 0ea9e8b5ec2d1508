// Fire, blizzard, blast and radiation in a battle: the draws in the order
// they are made, the lines at the waits, and what a fall or a death books.

#include <gtest/gtest.h>

#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::test {
namespace {

namespace items = data::items;

// Casts single spells in a prepared battle with every random draw supplied in advance. A low draw
// makes a die show 1, so the damage equals the number of dice, and a high draw makes a resistance
// or evasion fail. The draws are consumed in order, which means a rule that draws once more or
// once less shifts all that follow. Results are read from the printed lines, the count of waits
// and the battle's tables.
constexpr float kLow = 0.0f;
constexpr float kHigh = 0.99f;

TEST(AttackSpells, AMonstersFireStrikesEveryMemberWithAWaitEach) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kFire, 3, 1, 6);
  std::vector<float> draws;
  for (int member = 0; member < 3; ++member) {
    // The dice are rolled anew for each member, followed by that member's own resistance draw.
    draws.insert(draws.end(), 6, kLow);  // the dice
    draws.push_back(kHigh);              // the resistance draw
  }
  s.monsterCasts(kMagic, 1, draws);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は ほのお を唱えた", "24,10 アレン は  6  のダメージ",
                                       "24,10 ベル は  6  のダメージ", "24,10 カイ は  6  のダメージ"}));
  // One wait for the casting line and one for each of the three members.
  EXPECT_EQ(s.waits(), 4);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(s.hp(row), 494);
}

TEST(AttackSpells, AMemberBelowOneHitPointDiesWithASecondWait) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kFire, 1, 1, 6);
  // 6 damage against 3 hit points would leave -3; the death stores 0 instead.
  s.t.CharacterTable(2, adv::field::kHitPoints) = 3;
  s.monsterCasts(kMagic, 3, {kLow, kLow, kLow, kLow, kLow, kLow, kHigh});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は ほのお を唱えた", "24,10 カイ は  6  のダメージ",
                                       "24,12 カイ は死んだ"}));
  EXPECT_EQ(s.waits(), 3);
  EXPECT_EQ(s.hp(2), 0);
  EXPECT_EQ(s.condition(2), 20000);
}

TEST(AttackSpells, ANullifyingItemSparesTheMemberWithOneWaitAndNoResistanceDraw) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kFire, 1, 1, 6);
  // Item 1 is carried, not equipped, and still nullifies the spell.
  s.t.CharacterTable(0, adv::field::kFirstItemSlot) = 10001;
  items::setNullifiedSpell(s.t, 1, kMagic);
  // Six draws for the dice and none for resistance: the dice are rolled before the item is looked
  // at.
  s.monsterCasts(kMagic, 1, {kLow, kLow, kLow, kLow, kLow, kLow});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は ほのお を唱えた", "24,10 アレン は呪文に抵抗した"}));
  EXPECT_EQ(s.waits(), 2);
  EXPECT_EQ(s.hp(0), 500);
}

TEST(AttackSpells, FireGuardsActOneAfterTheOtherWithADrawPerCountingSlot) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kFire, 1, 1, 10);
  for (int item : {1, 2}) {
    s.t.ItemTable(item, 0) = 1;
    items::setFireProtection(s.t, item, true);
    s.t.ItemTable(item, 23) = 0;  // 100 %, 40 %
  }
  s.t.CharacterTable(0, adv::field::kFirstItemSlot) = 11001;
  s.t.ItemTable(300, 0) = 1;
  s.t.ItemTable(300, 26) = 0;
  // Armour that is merely carried sits between the two guards. Were it to take a draw, the second
  // guard's would be missing.
  s.t.CharacterTable(0, adv::field::kFirstItemSlot + 1) = 10300;  // carried, not counting: no draw
  s.t.CharacterTable(0, adv::field::kFirstItemSlot + 2) = 11002;
  std::vector<float> draws(10, kLow);
  draws.push_back(kHigh);         // the resistance draw
  draws.push_back(kLow);          // item 1
  draws.push_back(kLow);          // item 2
  s.monsterCasts(kMagic, 1, draws);
  // The second guard works on what the first lets through: 10 becomes 6, then 3.6 rounds down to
  // 3, and 500 - 3 = 497. Adding the two degrees would have left 2 damage.
  EXPECT_EQ(s.hp(0), 497);
}

TEST(AttackSpells, APartyCastersFireFellsTheMonsterAndBooksIt) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kFire, 1, 1, 12);
  // The stored value is 30000 below the experience it stands for, so the battle books 300.
  s.t.MonsterTable(0, 0) = -29700;
  s.t.MonsterTable(0, 22) = 0;
  s.t.MonsterTable(0, 23) = 0;
  // On the party's side the evasion draw comes before the dice.
  std::vector<float> draws{kHigh};  // no evasion
  draws.insert(draws.end(), 12, kLow);
  s.memberCasts(kMagic, 2, 0, draws);
  // Twelve dice give 12, and the monster's 20 % extra from fire makes 14.4, shown as 14. Its hit
  // points still end at 0.
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 カイ は ほのお を唱えた", "24,10 ドラゴン は  14  のダメージ",
                                       "26,12 ドラゴン は倒れた"}));
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHitPoints), 0);
  EXPECT_EQ(ba::groupSize(s.t, 0), 0);
  EXPECT_EQ(ba::battleExperience(s.t), 300);
  EXPECT_EQ(ba::groupStartMonster(s.t, 0), 1);
  EXPECT_EQ(s.t.CharacterTable(2, adv::field::kKills), 1);
}

TEST(AttackSpells, AMonsterThatEvadesRollsNoDice) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kFire, 1, 1, 12);
  // An evasion of 100 succeeds even on a draw of 0.99, so the list needs no dice.
  ba::setMemberState(s.t, 0, 0, ba::member::kSpellEvasion, 100);
  s.memberCasts(kMagic, 2, 0, {kHigh});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 カイ は ほのお を唱えた", "24,10 ドラゴン は呪文に抵抗した"}));
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHitPoints), 10);
}

TEST(AttackSpells, RadiationDrawsNothingAndStrikesAlike) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kAbilityRay, 3, 2, 50);  // knowledge
  adv::setAbility(s.t, 2, 3, 18);
  adv::setLevel(s.t, 2, 1);
  // The single draw is for evasion. The damage is 1 × 18 × 50 / 100 = 9, which leaves 1 of the
  // monster's 10 hit points.
  s.memberCasts(kMagic, 2, 0, {kHigh});
  EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kHitPoints), 1);
}

}  // namespace
}  // namespace tarno::magic::test
