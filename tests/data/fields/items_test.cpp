/*
 * These tests pin how an item's values are packed into the decimal digits of table cells. Several
 * values share one cell, so the decoding tests put a raw number in `ItemTable` and read it through
 * the accessors. The writer tests go the other way and check that a setter replaces its own digits
 * and leaves its neighbours alone. Signed values are stored with an offset, and flags that belong
 * to different rules can sit on top of the same number. The map display test applies the same
 * round trip to a cell of `ShopStockInitial`.
 */
#include "data/fields/items.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "cell_writes.hpp"
#include "core/error.hpp"
#include "tables_fixture.hpp"

namespace tarno::data::items {
namespace {

using testing::CellWrite;
using testing::expectOnlyCellsWritten;

class ItemFields : public testing::TablesTest {
 protected:
  // The accessors take the item number as the `ItemTable` row itself, with no shift by one, so a
  // cell written here by row is the one they read.
  static constexpr int kItem = 360;
};

TEST_F(ItemFields, DecodesFieldZero) {
  struct Case {
    double value;
    int kind;
    int alignmentRule;
    int armourClassChange;
    bool cursed;
  };
  // Read from the right, the cell holds the kind (one digit), the alignment rule (one digit), the
  // armour class change plus 50 (two digits) and the curse flag. So 6331 is kind 1, rule 3 and 63
  // - 50 = 13, and 2069 gives 20 - 50 = -30.
  const std::vector<Case> cases{
      {15008, kLargeWeapon, 0, 0, true},  // a cursed large weapon
      {6331, kArmour, 3, 13, false},      // armour for evil adventurers only
      {5006, kBelonging, 0, 0, false},
      {2069, kLargeShield, 6, -30, false},
  };
  for (const Case& c : cases) {
    t.ItemTable(kItem, field::kKindAndRules) = c.value;
    EXPECT_EQ(kind(t, kItem), c.kind) << c.value;
    EXPECT_EQ(alignmentRule(t, kItem), c.alignmentRule) << c.value;
    EXPECT_EQ(armourClassChange(t, kItem), c.armourClassChange) << c.value;
    EXPECT_EQ(isCursed(t, kItem), c.cursed) << c.value;
  }
}

TEST_F(ItemFields, KindTests) {
  struct Case {
    int kind;
    bool weapon, shield, large, belonging;
  };
  // The large kinds answer true to two questions, their own sort and `isLarge`, while boots answer
  // false to all four. Code that tests for a weapon or shield must therefore accept both sizes.
  const std::vector<Case> cases{
      {kWeapon, true, false, false, false},     {kShield, false, true, false, false},
      {kBelonging, false, false, false, true},  {kLargeWeapon, true, false, true, false},
      {kLargeShield, false, true, true, false}, {kBoots, false, false, false, false},
  };
  for (const Case& c : cases) {
    setKind(t, kItem, c.kind);
    EXPECT_EQ(isWeapon(t, kItem), c.weapon) << c.kind;
    EXPECT_EQ(isShield(t, kItem), c.shield) << c.kind;
    EXPECT_EQ(isLarge(t, kItem), c.large) << c.kind;
    EXPECT_EQ(isBelonging(t, kItem), c.belonging) << c.kind;
  }
}

// A blank item is not a row of zeros. Offset values need 50 in their pair to mean no change, as in
// 5050 for both ability change and attacks, and the 1 in the hundreds of 100 makes the follow-on
// item `kBrokenItem` with a weight of 0.
TEST_F(ItemFields, DecodesTheBlankItem) {
  t.ItemTable(kItem, 0) = 5008;
  t.ItemTable(kItem, 5) = 50;
  t.ItemTable(kItem, 6) = 5050;
  t.ItemTable(kItem, 13) = 100;
  EXPECT_EQ(kind(t, kItem), kLargeWeapon);
  EXPECT_EQ(armourClassChange(t, kItem), 0);
  EXPECT_EQ(hpPerStep(t, kItem), 0);
  EXPECT_EQ(abilityChange(t, kItem), 0);
  EXPECT_EQ(attacksPerRound(t, kItem), 0);
  EXPECT_EQ(followOnItem(t, kItem), kBrokenItem);
  EXPECT_EQ(weight(t, kItem), 0);
  EXPECT_EQ(price(t, kItem), 0);
}

TEST_F(ItemFields, PriceJoinsTheTwoPartsBelow10000) {
  struct Case {
    double low;
    double high;
    int price;
  };
  // The price is (high mod 10000) * 10000 + (low mod 10000). With 11234 and 15678 that is 5678 *
  // 10000 + 1234 = 56781234. The ten-thousands digit of each cell is a flag and must not leak into
  // the price, hence the 0 for 10000 and 10000.
  const std::vector<Case> cases{
      {0, 5000, 50000000},
      {10000, 10000, 0},
      {11234, 15678, 56781234},
      {9999, 0, 9999},
  };
  for (const Case& c : cases) {
    t.ItemTable(kItem, field::kPriceLow) = c.low;
    t.ItemTable(kItem, field::kPriceHigh) = c.high;
    EXPECT_EQ(price(t, kItem), c.price) << c.low << " " << c.high;
  }
}

TEST_F(ItemFields, SettingThePriceSplitsItAndKeepsTheFlags) {
  t.ItemTable(kItem, field::kPriceLow) = 11234;   // monster-type flag of type 14
  t.ItemTable(kItem, field::kPriceHigh) = 15678;  // fire protection
  // 50000000 splits into a high part of 5000 and a low part of 0. Each is written under the
  // leading 1 already in its cell, giving 15000 and 10000.
  setPrice(t, kItem, 50000000);
  EXPECT_EQ(double(t.ItemTable(kItem, field::kPriceLow)), 10000);
  EXPECT_EQ(double(t.ItemTable(kItem, field::kPriceHigh)), 15000);
  EXPECT_EQ(price(t, kItem), 50000000);
}

// Types 0 to 2 take the hundreds, tens and units of field 8, types 3 to 7 the five digits of field
// 9 from the left, and types 8 to 12 those of field 10. Types 13 and 14 use the ten-thousands
// digit of fields 4 and 14, which also carry damage and price.
TEST_F(ItemFields, MonsterTypeFlagsLiveInTheirDigits) {
  struct Case {
    int type;
    int field;
    double cell;
  };
  const std::vector<Case> cases{
      {0, 8, 100}, {1, 8, 10},     {2, 8, 1},   {3, 9, 10000},  {4, 9, 1000},
      {7, 9, 1},   {8, 10, 10000}, {12, 10, 1}, {13, 4, 10000}, {14, 14, 10000},
  };
  for (const Case& c : cases) {
    // New tables for each case keep the flag of an earlier case from showing up in the checks of a
    // later one.
    auto fresh = std::make_unique<Tables>();
    setMonsterTypeFlag(*fresh, kItem, c.type, true);
    EXPECT_EQ(double(fresh->ItemTable(kItem, c.field)), c.cell) << c.type;
    // Reading back all fifteen types shows that the one written digit is not mistaken for another
    // type's flag.
    for (int type = 0; type < 15; ++type) EXPECT_EQ(monsterTypeFlag(*fresh, kItem, type), type == c.type);
  }
  EXPECT_THROW(monsterTypeFlag(t, kItem, 15), RuntimeError);
  // Only a part above 10000 of exactly 1 is the flag of types 13 and 14.
  t.ItemTable(kItem, 4) = 20000;
  // 1234 is the low part of the price; the flag reads as set because the digit above it is exactly
  // 1.
  t.ItemTable(kItem, 14) = 11234;
  EXPECT_FALSE(monsterTypeFlag(t, kItem, 13));
  EXPECT_TRUE(monsterTypeFlag(t, kItem, 14));
}

// Five classes share a field, starting at field 1 with the leftmost digit: the field is 1 + cls /
// 5 and the place counts down from the ten-thousands. Class 12 lands in field 3 at the hundreds,
// so its cell is 100.
TEST_F(ItemFields, ClassRulesOneDigitPerClass) {
  struct Case {
    int cls;
    int field;
    double cell;
  };
  const std::vector<Case> cases{{0, 1, 10000}, {4, 1, 1}, {5, 2, 10000}, {9, 2, 1}, {12, 3, 100}, {14, 3, 1}};
  for (const Case& c : cases) {
    auto fresh = std::make_unique<Tables>();
    setClassBarred(*fresh, kItem, c.cls, true);
    EXPECT_EQ(double(fresh->ItemTable(kItem, c.field)), c.cell) << c.cls;
    EXPECT_TRUE(classBarred(*fresh, kItem, c.cls));
    // The remainder by 15 wraps class 14 round to class 0, so the neighbour asked for is a valid
    // class.
    EXPECT_FALSE(classBarred(*fresh, kItem, (c.cls + 1) % 15));
  }
}

// A set bit normally means that the effect works when carried, but for bit 2
// (`kSpellNullification`) and bit 11 (`kHpPerStep`) a set bit means that it does not. An empty
// mask thus leaves both of these working.
TEST_F(ItemFields, CarryBitsTwoAndElevenAreTurnedRound) {
  t.ItemTable(kItem, field::kCarryBits) = 92048;  // bit 11 set; monster frequency 9 above
  EXPECT_FALSE(worksWhenCarried(t, kItem, kHpPerStep));
  EXPECT_TRUE(worksWhenCarried(t, kItem, kSpellNullification));
  EXPECT_FALSE(worksWhenCarried(t, kItem, kSpellOnUse));
  t.ItemTable(kItem, field::kCarryBits) = 90000;
  EXPECT_TRUE(worksWhenCarried(t, kItem, kHpPerStep));
  // Switching an ordinary effect on sets its bit, here 4096 for bit 12. Switching a reversed one
  // off also sets its bit, here 4 for bit 2, so the cell becomes 94100 with the leading 9
  // untouched.
  setWorksWhenCarried(t, kItem, kMonsterTypeFlags, true);
  setWorksWhenCarried(t, kItem, kSpellNullification, false);
  EXPECT_EQ(double(t.ItemTable(kItem, field::kCarryBits)), 90000 + 4096 + 4);
  // The valid effects are 0 to 12; 13 is the first number refused.
  EXPECT_THROW(worksWhenCarried(t, kItem, 13), RuntimeError);
}

// Stored value 5 sits between 0 and 1 in display order, so a stored number must not be compared as
// if it were a level.
TEST_F(ItemFields, MapDisplayModeIsStoredOutOfDisplayOrder) {
  struct Case {
    int stored;
    int level;
  };
  const std::vector<Case> cases{{0, 0}, {5, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
  for (const Case& c : cases) {
    t.ShopStockInitial(0) = c.stored;
    EXPECT_EQ(mapDisplayLevel(t), c.level) << c.stored;
    // 9 is not a stored value in the cases, so the check below passes only if the setter really
    // writes the cell.
    t.ShopStockInitial(0) = 9;
    setMapDisplayLevel(t, c.level);
    EXPECT_EQ(double(t.ShopStockInitial(0)), c.stored) << c.level;
  }
}

TEST(ItemWriters, KeepEveryOtherDigit) {
  constexpr int i = 121;
  // Each row gives the field, the cell before, the cell after and the setter to call. Filling the
  // cell with nines or ones makes a disturbed neighbour visible. Field 16 packs three values: the
  // race mask from the hundreds up (255 becomes 128), the penalty bits in the tens and the sex
  // rule in the units. A chance of 100 or item 360 needs three digits, so those groups run from
  // the hundreds to the top of the cell.
  const std::vector<CellWrite> cases{
      {"kind", 0, 19999, 19994, [](Tables& t) { setKind(t, i, kGauntlets); }},
      {"alignment rule", 0, 19999, 19919, [](Tables& t) { setAlignmentRule(t, i, 1); }},
      {"armour class change", 0, 19999, 12099, [](Tables& t) { setArmourClassChange(t, i, -30); }},
      {"cursed", 0, 19999, 9999, [](Tables& t) { setCursed(t, i, false); }},
      {"class barred", 2, 11111, 11011, [](Tables& t) { setClassBarred(t, i, 7, false); }},
      {"sex rule", 16, 25599, 25592, [](Tables& t) { setSexRule(t, i, kWomenOnly); }},
      {"penalty bits", 16, 25599, 25569, [](Tables& t) { setPenaltyBits(t, i, kSexPenalty | kRacePenalty); }},
      {"race mask", 16, 25599, 12899, [](Tables& t) { setRaceMask(t, i, 128); }},
      {"damage dice", 4, 19999, 19990, [](Tables& t) { setDamageDice(t, i, 90); }},
      {"damage faces", 4, 19999, 10899, [](Tables& t) { setDamageFaces(t, i, 8); }},
      {"damage constant", 5, 19999, 10399, [](Tables& t) { setDamageConstant(t, i, 3); }},
      {"long reach", 5, 19999, 9999, [](Tables& t) { setLongReach(t, i, false); }},
      {"hp per step", 5, 19999, 19980, [](Tables& t) { setHpPerStep(t, i, 30); }},
      {"ability change", 6, 19999, 19930, [](Tables& t) { setAbilityChange(t, i, -20); }},
      {"attacks per round", 6, 19999, 18099, [](Tables& t) { setAttacksPerRound(t, i, 30); }},
      {"changed ability", 7, 19999, 19990, [](Tables& t) { setChangedAbility(t, i, 1); }},
      {"rarity", 8, 19999, 10999, [](Tables& t) { setRarity(t, i, 0); }},
      {"monster type 5", 9, 11111, 11011, [](Tables& t) { setMonsterTypeFlag(t, i, 5, false); }},
      {"monster type 13", 4, 19999, 9999, [](Tables& t) { setMonsterTypeFlag(t, i, 13, false); }},
      {"use spell", 11, 99999, 99980, [](Tables& t) { setUseSpell(t, i, 80); }},
      {"use break chance", 11, 99999, 10099, [](Tables& t) { setUseBreakChance(t, i, 100); }},
      {"miracle", 12, 99999, 99938, [](Tables& t) { setMiracle(t, i, 38); }},
      {"power break chance", 12, 99999, 99, [](Tables& t) { setPowerBreakChance(t, i, 0); }},
      {"weight", 13, 99999, 99907, [](Tables& t) { setWeight(t, i, 7); }},
      {"follow-on item", 13, 99999, 36099, [](Tables& t) { setFollowOnItem(t, i, 360); }},
      {"works when carried", 26, 98191, 98190, [](Tables& t) { setWorksWhenCarried(t, i, kSpellOnUse, false); }},
  };
  expectOnlyCellsWritten(&Tables::ItemTable, i, 55555, cases);
}

}  // namespace
}  // namespace tarno::data::items
