/*
 * Checks how a treasure rank's gold, items and traps are packed into its `TreasureRankTable` row,
 * which counts from 0, so rank 20 is row 19. Some values live outside their own row: certain item
 * chances share cells with the chest traps or sit in another rank's row, and one number of days is
 * spread over four rows. The tests therefore check both that a value reads back and that whatever
 * shares its cell is kept.
 */
#include "data/fields/treasure.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "cell_writes.hpp"
#include "core/error.hpp"
#include "tables_fixture.hpp"

namespace tarno::data::treasure {
namespace {

using testing::CellWrite;
using testing::expectOnlyCellWritten;
using testing::expectOnlyCellsWritten;

class TreasureFields : public testing::TablesTest {};

TEST_F(TreasureFields, DecodesTheDefaultRow) {
  constexpr int row = 20;
  // Field 7 holds item 1's chance from the hundreds up and its range in the two digits below, so 1
  // means chance 0 and range 1.
  t.TreasureRankTable(row, 7) = 1;
  // Field 8 holds item 1's lowest number from the hundreds up, here 2; its last digit allows the
  // chest to have no trap.
  t.TreasureRankTable(row, 8) = 201;
  EXPECT_EQ(itemLowest(t, row, 1), 2);
  EXPECT_EQ(itemRange(t, row, 1), 1);
  EXPECT_EQ(itemChance(t, row, 1), 0);
  EXPECT_TRUE(noTrapAllowed(t, row));
}

TEST_F(TreasureFields, DecodesGoldAndTheMultiplier) {
  constexpr int row = 3;
  // Each of the three gold entries takes two fields, so entry 3 lies in fields 4 and 5: faces and
  // count in the first, chance and constant in the second.
  t.TreasureRankTable(row, 4) = 9090;
  t.TreasureRankTable(row, 5) = 10090;
  // 10105 splits into faces 10, a two-digit count of 10 and base 5.
  t.TreasureRankTable(row, 6) = 10105;
  EXPECT_EQ(goldFaces(t, row, 3), 90);
  EXPECT_EQ(goldCount(t, row, 3), 90);
  EXPECT_EQ(goldChance(t, row, 3), 100);
  EXPECT_EQ(goldConstant(t, row, 3), 90);
  EXPECT_EQ(multiplierFaces(t, row), 10);
  EXPECT_EQ(multiplierCount(t, row), 10);
  EXPECT_EQ(multiplierBase(t, row), 5);
  EXPECT_THROW(goldFaces(t, row, 4), RuntimeError);
}

TEST_F(TreasureFields, ItemRangesTwoToFour) {
  constexpr int row = 44;
  // Items 2 to 4 use fields 12 to 14, with the lowest number above the two range digits: 36001 is
  // lowest 360, range 1.
  t.TreasureRankTable(row, 12) = 36001;
  t.TreasureRankTable(row, 14) = 20090;
  EXPECT_EQ(itemLowest(t, row, 2), 360);
  EXPECT_EQ(itemRange(t, row, 2), 1);
  EXPECT_EQ(itemLowest(t, row, 4), 200);
  EXPECT_EQ(itemRange(t, row, 4), 90);
  EXPECT_THROW(itemRange(t, row, 5), RuntimeError);
}

TEST_F(TreasureFields, Rank20ItemChancesLiveInTheTrapTable) {
  constexpr int row = 19;  // rank 20
  chest_traps::setInUse(t, 4, true);
  setItemChance(t, row, 2, 35);
  // Row 19 borrows row 4 of the trap table. The chance goes above the in-use digit, so 35 beside a
  // set flag makes 351, and clearing the flag must not change the chance.
  EXPECT_EQ(double(t.ChestTrapTable(4, 0)), 351);
  chest_traps::setInUse(t, 4, false);
  EXPECT_EQ(itemChance(t, row, 2), 35);
  setItemChance(t, row, 3, 100);
  EXPECT_EQ(double(t.ChestTrapTable(4, 1)), 1000);
}

TEST_F(TreasureFields, Rank40ItemChances) {
  constexpr int row = 39;  // rank 40
  setItemChance(t, row, 4, 77);
  // Item 4's chance does not fit beside those of items 2 and 3, so row 39 keeps it in field 15 of
  // the row 15 places earlier.
  EXPECT_EQ(double(t.TreasureRankTable(24, 15)), 77);  // rank 25's field 15
  // Field 15 holds item 3's chance from the thousands up and item 2's in the three digits below:
  // 45030 is 45 and 30.
  t.TreasureRankTable(row, 15) = 45030;
  EXPECT_EQ(itemChance(t, row, 2), 30);
  EXPECT_EQ(itemChance(t, row, 3), 45);
  EXPECT_EQ(itemChance(t, row, 4), 77);
}

TEST_F(TreasureFields, RanksWithoutAChestHaveOnlyItemOne) {
  t.TreasureRankTable(14, 7) = 5001;
  EXPECT_EQ(itemChance(t, 14, 1), 50);
  for (int item = 2; item <= 4; ++item) EXPECT_THROW(itemChance(t, 14, item), RuntimeError) << item;
  EXPECT_THROW(itemChance(t, 45, 4), RuntimeError);
}

TEST_F(TreasureFields, TrapDigits) {
  struct Case {
    int kind;
    int field;
    double cell;
  };
  // Five trap kinds share a field, the first of them in the highest digit. Kind 13 is the fourth
  // in field 11, so it sets the tens digit, 10.
  const std::vector<Case> cases{{0, 9, 10000}, {4, 9, 1}, {5, 10, 10000}, {13, 11, 10}, {14, 11, 1}};
  for (const Case& c : cases) {
    auto fresh = std::make_unique<Tables>();
    setTrapAllowed(*fresh, 30, c.kind, true);
    EXPECT_EQ(double(fresh->TreasureRankTable(30, c.field)), c.cell) << c.kind;
    // Asking for all the kinds shows that setting one leaves the others off.
    for (int kind = 0; kind < chest_traps::kKindCount; ++kind) {
      EXPECT_EQ(trapAllowed(*fresh, 30, kind), kind == c.kind);
    }
  }
  EXPECT_THROW(trapAllowed(t, 30, 15), RuntimeError);
}

TEST_F(TreasureFields, DaysAddedOnEntry) {
  struct Case {
    int v;
    int days;
  };
  // The stored number is normally the days minus 2, so 7300 days is 7298. Days 0 and 1 would go
  // below zero and have their own numbers, 7300 and 7400.
  const std::vector<Case> cases{{7300, 0}, {7400, 1}, {0, 2}, {7298, 7300}, {1, 3}};
  for (const Case& c : cases) {
    // 20101 has a 0 in the tens digit, the place used here, and other digits around it that must
    // survive.
    for (int row = 0; row < 4; ++row) t.TreasureRankTable(row, 8) = 20101;
    setDaysAddedOnEntry(t, c.days);
    int v = 0;
    // Row 3 holds the thousands and row 0 the units, so 7298 lies as 7, 2, 9, 8 in rows 3 down to
    // 0.
    for (int row = 3; row >= 0; --row) {
      const double cell = t.TreasureRankTable(row, 8);
      v = v * 10 + (static_cast<int>(cell) / 10) % 10;
      EXPECT_EQ(static_cast<int>(cell) - (static_cast<int>(cell) / 10 % 10) * 10, 20101) << c.days;
    }
    EXPECT_EQ(v, c.v) << c.days;
    EXPECT_EQ(daysAddedOnEntry(t), c.days) << c.days;
  }
}

TEST(TreasureWriters, KeepEveryOtherDigit) {
  constexpr int r = 31;
  const std::vector<CellWrite> cases{
      {"gold 1 faces", 0, 9999, 1299, [](Tables& t) { setGoldFaces(t, r, 1, 12); }},
      {"gold 1 count", 0, 9999, 9903, [](Tables& t) { setGoldCount(t, r, 1, 3); }},
      {"gold 2 chance", 3, 9999, 10099, [](Tables& t) { setGoldChance(t, r, 2, 100); }},
      {"gold 2 constant", 3, 9999, 9900, [](Tables& t) { setGoldConstant(t, r, 2, 0); }},
      {"multiplier faces", 6, 9999, 10999, [](Tables& t) { setMultiplierFaces(t, r, 10); }},
      {"multiplier count", 6, 9999, 9109, [](Tables& t) { setMultiplierCount(t, r, 10); }},
      {"multiplier base", 6, 9999, 9990, [](Tables& t) { setMultiplierBase(t, r, 0); }},
      {"item 1 chance", 7, 9999, 7099, [](Tables& t) { setItemChance(t, r, 1, 70); }},
      {"item 1 range", 7, 9999, 9901, [](Tables& t) { setItemRange(t, r, 1, 1); }},
      {"item 1 lowest", 8, 9999, 36099, [](Tables& t) { setItemLowest(t, r, 1, 360); }},
      {"no trap", 8, 9999, 9990, [](Tables& t) { setNoTrapAllowed(t, r, false); }},
      {"trap 6", 10, 11111, 10111, [](Tables& t) { setTrapAllowed(t, r, 6, false); }},
      {"item 3 lowest", 13, 9999, 20099, [](Tables& t) { setItemLowest(t, r, 3, 200); }},
      {"item 3 range", 13, 9999, 9990, [](Tables& t) { setItemRange(t, r, 3, 90); }},
      {"item 2 chance", 15, 99999, 99012, [](Tables& t) { setItemChance(t, r, 2, 12); }},
      {"item 3 chance", 15, 99999, 100999, [](Tables& t) { setItemChance(t, r, 3, 100); }},
  };
  expectOnlyCellsWritten(&Tables::TreasureRankTable, r, 55555, cases);
}

TEST(ChestTrapWriters, KeepTheItemChances) {
  expectOnlyCellWritten(&Tables::ChestTrapTable, 14, 0, 55555, 1001, 1000,
                        [](Tables& t) { chest_traps::setInUse(t, 14, false); });
  expectOnlyCellWritten(&Tables::ChestTrapTable, 14, 1, 55555, 1001, 1005,
                        [](Tables& t) { chest_traps::setLevel(t, 14, 5); });
  // Row 15 keeps item 3's chance in trap row 0, above the level digit: 3 becomes 773, still level
  // 3.
  expectOnlyCellWritten(&Tables::ChestTrapTable, 0, 1, 55555, 3, 773, [](Tables& t) { setItemChance(t, 15, 3, 77); });
}

}  // namespace
}  // namespace tarno::data::treasure
