// The resistance sum of a member against a monster's spell, and the level
// gaps between caster and target.

#include "magic/resistance.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "../battle/battle_rig.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::magic::test {
namespace {

namespace adv = data::adventurers;
namespace ba = data::battle;
namespace items = data::items;

// Adds up the resistance of party member 1, who is row 0 of the character table and slot 0 of the
// battle values. SetUp empties the item slots and gives a resistance of 30, so a fit member's
// expected sum is 30 plus what the carried items bring. carry fills slots from the first on, and
// chance makes an item with a general percentage. An item that nullifies the spell outright brings
// 20000.
struct Resistance : testing::Test {
  battle::test::BattleRig r{platform::Script()};
  data::Tables& t = *r.tables;

  void SetUp() override {
    for (int k = 0; k < adv::kItemSlotCount; ++k) t.CharacterTable(0, adv::field::kFirstItemSlot + k) = 0;
    ba::setSlotValue(t, 0, ba::slot::kSpellResistance, 30);
  }
  void carry(std::vector<double> cells) {
    for (std::size_t k = 0; k < cells.size(); ++k)
      t.CharacterTable(0, adv::field::kFirstItemSlot + static_cast<int>(k)) = cells[k];
  }
  /// Item `item`, armour with a general chance of `percent` (none when 0).
  void chance(int item, int percent) {
    t.ItemTable(item, 0) = 1;
    // No pair decodes to 0 percent, so having no chance is told by the switch, not by a stored 0.
    items::setSpellNullification(t, item, percent > 0);
    if (percent > 0) items::setSpellNullificationChance(t, item, percent);
  }
};

TEST_F(Resistance, TheSlotsResistanceCountsOnlyForAFitOrPoisonedMember) {
  for (const auto& [condition, sum] : std::vector<std::pair<int, int>>{{1, 30}, {1001, 30}, {11, 0}, {101, 0}}) {
    t.CharacterTable(0, adv::field::kCondition) = condition;
    EXPECT_EQ(resistanceSum(t, 1, 41), sum) << condition;
  }
}

TEST_F(Resistance, ChancePairsDecodeByTheirRotation) {
  t.ItemTable(1, 0) = 1;
  items::setSpellNullification(t, 1, true);
  carry({11001});
  // The stored pair is rotated by 50: up to 50 it means pair + 50, above that pair - 50, which
  // covers 1 to 100.
  for (const auto& [pair, percent] : std::vector<std::pair<int, int>>{{0, 50}, {50, 100}, {51, 1}, {99, 49}}) {
    t.ItemTable(1, 17) = pair * 100;
    EXPECT_EQ(resistanceSum(t, 1, 41), 30 + percent) << pair;
  }
  items::setSpellNullification(t, 1, false);
  EXPECT_EQ(resistanceSum(t, 1, 41), 30) << "without its switch the pair counts for nothing";
}

TEST_F(Resistance, TwoItemsOf60PercentAddUpPastAHundred) {
  chance(1, 60);
  chance(2, 60);
  carry({11001, 11002});
  EXPECT_EQ(resistanceSum(t, 1, 41), 150);
}

TEST_F(Resistance, AnEquipOnlyItemCountsOnlyEquippedUnlessItIsABelonging) {
  chance(1, 40);
  items::setNullifiedSpell(t, 1, 41);
  items::setWorksWhenCarried(t, 1, items::kSpellNullification, false);
  // Thousands digit 0 is an item merely carried, 2 an equipped one; the last three digits are its
  // number.
  carry({10001});
  EXPECT_EQ(resistanceSum(t, 1, 41), 30);
  carry({12001});
  EXPECT_EQ(resistanceSum(t, 1, 41), 20030);
  t.ItemTable(1, 0) = 6;
  carry({10001});
  EXPECT_EQ(resistanceSum(t, 1, 41), 20030);
  t.ItemTable(1, 0) = 1;
  items::setWorksWhenCarried(t, 1, items::kSpellNullification, true);
  EXPECT_EQ(resistanceSum(t, 1, 41), 20030);
}

TEST_F(Resistance, ANullifyingItemDropsWhatCameBeforeAndLaterItemsStillAdd) {
  chance(1, 10);
  chance(2, 0);
  items::setNullifiedSpell(t, 2, 41);
  chance(3, 5);
  carry({11001, 11002, 11003});
  // Item 2 replaces the 10 gathered so far with 20000, then item 3's 5 and the member's own 30 are
  // added.
  EXPECT_EQ(resistanceSum(t, 1, 41), 20000 + 5 + 30);
  EXPECT_EQ(resistanceSum(t, 1, 42), 10 + 5 + 30) << "it nullifies its own spell only";
}

TEST_F(Resistance, AnItemNumberAbove360IsAnEmptySlot) {
  // The item numbers are 400 and 361, the latter the first one past the limit.
  carry({10400, 1361});
  EXPECT_EQ(resistanceSum(t, 1, 41), 30);
}

TEST_F(Resistance, GapsAreTheTargetsLevelMinusTheCasters) {
  r.formGroup(0, 0, 1);
  data::monsters::setLevel(t, 0, 12);
  // The last digits give level 5, so the gaps are 12 - 5 = 7 and 5 - 12 = -7.
  t.CharacterTable(0, adv::field::kPlaceAndLevel) = 3005;
  EXPECT_EQ(monsterTargetGap(t, 0, 0), 7);
  EXPECT_EQ(memberTargetGap(t, 1, 0), -7);
}

}  // namespace
}  // namespace tarno::magic::test
