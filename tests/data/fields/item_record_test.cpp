// An item's record copied and cleared as one unit: the eight pieces move,
// what shares their rows and cells stays.

#include "data/fields/item_record.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tables_fixture.hpp"

namespace tarno::data::items {
namespace {

/// Every cell an item touches or neighbours, filled with values that tell
/// the rows apart: item i holds i × 100 + field in fields 0-36, names and
/// stocks of its own, carry bits i and frequency i MOD 9 in field 26; its
/// monster row i − 1 holds 1, i MOD 100 and 42 as the groups of field 21
/// (from 10000, hundreds pair, units pair) and 1, 42, i MOD 100 as those of
/// field 25.
class ItemRecord : public testing::TablesTest {
 protected:
  void SetUp() override {
    for (int i = 0; i <= kItemCount; ++i) {
      for (int f = 0; f < 37; ++f) t.ItemTable(i, f) = i * 100 + f;
      t.ItemTable(i, 26) = (i % 9) * 10000 + i;
      t.ItemNames(i, 0) = "T" + std::to_string(i);
      t.ItemNames(i, 1) = "U" + std::to_string(i);
      t.ShopStockInitial(i) = i;
      t.ShopStock(i) = 1000 + i;
    }
    for (int row = 0; row < kMonsterCount; ++row) {
      const int item = (row + 1) % 100;
      t.MonsterTable(row, 21) = 10000 + item * 100 + 42;
      t.MonsterTable(row, 25) = 10000 + 4200 + item;
    }
  }
};

TEST_F(ItemRecord, ACopyTakesTheEightPiecesAndLeavesTheSharedParts) {
  copyItemRecord(t, 3, 10);
  EXPECT_EQ(t.ItemNames(10, 0), "T3");
  EXPECT_EQ(t.ItemNames(10, 1), "U3");
  EXPECT_EQ(t.ShopStockInitial(10).value(), 3);
  EXPECT_EQ(t.ShopStock(10).value(), 1003);
  for (int f = 0; f <= 25; ++f) EXPECT_EQ(t.ItemTable(10, f).value(), 300 + f) << f;
  EXPECT_EQ(t.ItemTable(10, 26).value(), 10003);  // its own frequency 1, the carry bits of item 3
  for (int f = 27; f < 37; ++f) EXPECT_EQ(t.ItemTable(10, f).value(), 1000 + f) << f;
  EXPECT_EQ(t.MonsterTable(9, 21).value(), 10342);
  EXPECT_EQ(t.MonsterTable(9, 25).value(), 14203);
  EXPECT_EQ(t.ShopStockInitial(0).value(), 0);
  EXPECT_EQ(t.ShopStock(0).value(), 1000);
}

TEST_F(ItemRecord, ACopyOntoItselfChangesNothing) {
  const auto before = std::make_unique<Tables>(t);
  copyItemRecord(t, 7, 7);
  EXPECT_TRUE(before->ItemTable == t.ItemTable);
  EXPECT_TRUE(before->ItemNames == t.ItemNames);
  EXPECT_TRUE(before->ShopStockInitial == t.ShopStockInitial);
  EXPECT_TRUE(before->ShopStock == t.ShopStock);
  EXPECT_TRUE(before->MonsterTable == t.MonsterTable);
}

TEST_F(ItemRecord, ANewItemIsBlankButKeepsTheSharedParts) {
  clearItemRecord(t, 360);
  EXPECT_EQ(t.ItemNames(360, 0), "");
  EXPECT_EQ(t.ItemNames(360, 1), "");
  EXPECT_EQ(t.ShopStockInitial(360).value(), 0);
  EXPECT_EQ(t.ShopStock(360).value(), 0);
  for (int f = 0; f <= 25; ++f) {
    const int expected = f == 0 ? 5008 : f == 5 ? 50 : f == 6 ? 5050 : f == 13 ? 100 : 0;
    EXPECT_EQ(t.ItemTable(360, f).value(), expected) << f;
  }
  t.ItemTable(359, 26) = 30359;
  clearItemRecord(t, 359);
  EXPECT_EQ(t.ItemTable(359, 26).value(), 30000);
  EXPECT_EQ(t.ItemTable(360, 30).value(), 36030);
  EXPECT_EQ(t.MonsterTable(359, 21).value(), 10042);
  EXPECT_EQ(t.MonsterTable(359, 25).value(), 14200);
}

}  // namespace
}  // namespace tarno::data::items
