// The treasure-rank screens' rules: the rank list's places, the sheet's
// menu, the item pages' range view and the typed whole numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/fields/treasure.hpp"
#include "data/tables.hpp"
#include "editor/treasure/treasure_rank_rules.hpp"

namespace tarno::editor::treasure {
namespace {

// Places count from 0, eight to a row, 64 pixels apart across and 36 down from (84, 120). Ranks 1
// to 15 take places 0 to 14 and ranks from 16 on take the place of their own number, so rank 16
// opens the third row.
TEST(TreasureRankRules, RanksStandOnTheirPlacesWithPlaceFifteenEmpty) {
  struct Case {
    int rank, left, top;
  };
  // Rank 45 has place 45, which is row 5, column 5: left 84 + 5 * 64 = 404, top 120 + 5 * 36 =
  // 300.
  const Case cases[] = {{1, 84, 120}, {8, 532, 120}, {9, 84, 156}, {15, 468, 156}, {16, 84, 192}, {45, 404, 300}};
  for (const Case& c : cases) {
    EXPECT_EQ(rankButton(c.rank).left, c.left) << c.rank;
    EXPECT_EQ(rankButton(c.rank).top, c.top) << c.rank;
    EXPECT_EQ(rankAt(c.left, c.top), c.rank) << c.rank;
    // The far corner still belongs to the button, so a button covers 49 by 31 pixels.
    EXPECT_EQ(rankAt(c.left + 48, c.top + 30), c.rank) << c.rank;
  }
  EXPECT_FALSE(rankAt(550, 170));  // place 15
  EXPECT_FALSE(rankAt(83, 130));
  EXPECT_FALSE(rankAt(133, 130));  // between ranks 1 and 2
  EXPECT_FALSE(rankAt(100, 151));  // between the rows
}

TEST(TreasureRankRules, SheetKeysInEitherCase) {
  struct Case {
    const char* key;
    std::optional<SheetEntry> entry;
  };
  // The keys run on through digits and letters: 1 to 9 and A to F are traps 0 to 14, G no trap, H
  // to J gold, K the multiplier, L to O item chances, P to S item ranges. Here O is an item chance
  // and not another way back, as it is on the term pages.
  const Case cases[] = {
      {"0", SheetEntry{SheetEntry::Back}},         {"1", SheetEntry{SheetEntry::Trap, 0}},
      {"f", SheetEntry{SheetEntry::Trap, 14}},     {"g", SheetEntry{SheetEntry::NoTrap}},
      {"H", SheetEntry{SheetEntry::Gold, 1}},      {"j", SheetEntry{SheetEntry::Gold, 3}},
      {"K", SheetEntry{SheetEntry::Multiplier}},   {"l", SheetEntry{SheetEntry::ItemChance, 1}},
      {"O", SheetEntry{SheetEntry::ItemChance, 4}}, {"p", SheetEntry{SheetEntry::ItemRange, 1}},
      {"S", SheetEntry{SheetEntry::ItemRange, 4}}, {"t", std::nullopt},
      {"o", SheetEntry{SheetEntry::ItemChance, 4}}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(sheetEntryOfKey(c.key), c.entry) << c.key;
}

TEST(TreasureRankRules, SheetClicksInTheirOrder) {
  struct Case {
    int x, y;
    std::optional<SheetEntry> entry;
  };
  // Both columns start at y 36 in rows of 18 pixels, so y 305 is trap (305 - 36) / 18 = 14 and y
  // 306 begins the no-trap row. On the left, each gold entry and each item range takes two rows
  // and each item chance one: four ranges of 36 pixels reach from 252 to 395. The row from 162 to
  // 179 belongs to nothing.
  const Case cases[] = {
      {184, 50, SheetEntry{SheetEntry::Gold, 1}},  {185, 50, std::nullopt},
      {417, 50, std::nullopt},                      {418, 50, SheetEntry{SheetEntry::Trap, 0}},
      {568, 50, SheetEntry{SheetEntry::Trap, 0}},  {569, 50, std::nullopt},
      {500, 35, std::nullopt},                      {500, 36, SheetEntry{SheetEntry::Trap, 0}},
      {500, 305, SheetEntry{SheetEntry::Trap, 14}}, {500, 306, SheetEntry{SheetEntry::NoTrap}},
      {500, 323, SheetEntry{SheetEntry::NoTrap}},  {500, 324, std::nullopt},
      {431, 400, std::nullopt},                     {432, 400, SheetEntry{SheetEntry::Back}},
      {592, 431, SheetEntry{SheetEntry::Back}},    {593, 400, std::nullopt},
      {500, 349, std::nullopt},                     {500, 350, SheetEntry{SheetEntry::Back}},
      {100, 35, std::nullopt},                      {100, 36, SheetEntry{SheetEntry::Gold, 1}},
      {0, 161, SheetEntry{SheetEntry::Multiplier}}, {100, 162, std::nullopt},
      {100, 179, std::nullopt},                     {100, 180, SheetEntry{SheetEntry::ItemChance, 1}},
      {100, 251, SheetEntry{SheetEntry::ItemChance, 4}}, {100, 252, SheetEntry{SheetEntry::ItemRange, 1}},
      {100, 395, SheetEntry{SheetEntry::ItemRange, 4}}, {100, 396, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(sheetEntryOfClick(c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST(TreasureRankRules, EntriesARankOffers) {
  auto t = std::make_unique<data::Tables>();
  // Only kind 2 is adopted, which separates the two reasons for refusing a trap: rank 1 has no
  // chest even for an adopted kind, and rank 16 has a chest but kind 1 is not adopted.
  data::chest_traps::setInUse(*t, 2, true);
  struct Case {
    int rank;
    SheetEntry entry;
    bool offered;
  };
  // Ranks up to 15 offer gold, the multiplier and back. From 16 on the items and traps join them,
  // and no trap is offered whatever is adopted.
  const Case cases[] = {
      {1, {SheetEntry::Gold, 1}, true},      {15, {SheetEntry::Multiplier}, true},
      {15, {SheetEntry::Back}, true},        {15, {SheetEntry::ItemChance, 1}, false},
      {1, {SheetEntry::ItemRange, 4}, false}, {1, {SheetEntry::NoTrap}, false},
      {1, {SheetEntry::Trap, 2}, false},     {16, {SheetEntry::Trap, 2}, true},
      {16, {SheetEntry::Trap, 1}, false},    {45, {SheetEntry::NoTrap}, true},
      {16, {SheetEntry::ItemChance, 1}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(offers(*t, c.rank, c.entry), c.offered) << c.rank << " " << c.entry.kind;
}

TEST(TreasureRankRules, TheRangeViewsBounds) {
  struct Case {
    int lowest, range;
    int allowed, shown;
    bool turns;
  };
  // The highest allowed item is lowest + 89, at most 360; the highest shown is lowest + range - 1,
  // with the same cap. The view turns when the allowed items cross a page of 120: from 31 they end
  // at 120 and stay, from 32 they reach 121 and turn. From 300 a range of 90 would end at 389, so
  // 360 is given.
  const Case cases[] = {
      {5, 1, 94, 5, false},      {31, 1, 120, 31, false},  {32, 1, 121, 32, true},
      {100, 90, 189, 189, true}, {120, 2, 209, 121, true}, {121, 1, 210, 121, false},
      {152, 1, 241, 152, true},  {240, 1, 329, 240, true}, {241, 1, 330, 241, false},
      {300, 90, 360, 360, false}, {50, 90, 139, 139, true}, {360, 5, 360, 360, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(highestAllowed(c.lowest), c.allowed) << c.lowest;
    EXPECT_EQ(highestShown(c.lowest, c.range), c.shown) << c.lowest;
    EXPECT_EQ(rangeViewTurns(c.lowest), c.turns) << c.lowest;
  }
  // Both ends count, so a lowest of 100 boxes the 90 items from 100 to 189.
  EXPECT_TRUE(boxedInRange(100, 100));
  EXPECT_TRUE(boxedInRange(100, 189));
  EXPECT_FALSE(boxedInRange(100, 190));
  EXPECT_FALSE(boxedInRange(100, 99));
  EXPECT_FALSE(highestRefused(5, 94));
  EXPECT_TRUE(highestRefused(5, 95));
  EXPECT_TRUE(highestRefused(5, 4));
  // The lowest item itself may be the highest, which makes a range of one.
  EXPECT_FALSE(highestRefused(5, 5));
}

TEST(TreasureRankRules, ItemPages) {
  const int items[] = {1, 120, 121, 240, 241, 360};
  const int pages[] = {0, 0, 1, 1, 2, 2};
  // Item numbers start at 1, so the page is (item - 1) / 120; item 120 is the last of page 0.
  for (std::size_t i = 0; i < std::size(items); ++i) EXPECT_EQ(itemPageOf(items[i]), pages[i]) << items[i];
}

TEST(TreasureRankRules, TypedWholeNumbersAreTestedBeforeConversion) {
  struct Case {
    double typed;
    std::optional<int> whole;
  };
  // A fraction is dropped only after the range test, which is why 100.9 passes as 100 but -0.5 is
  // refused instead of becoming 0. Converting 1e30 or NaN to int would be undefined in C++, so
  // those must be turned away while still a double.
  const Case cases[] = {{0, 0},           {100, 100},         {100.9, 100},           {101, std::nullopt},
                        {-0.5, std::nullopt}, {55.9, 55},     {1e30, std::nullopt},   {-1e30, std::nullopt},
                        {NAN, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(wholeWithin(c.typed, 0, 100), c.whole) << c.typed;
}

}  // namespace
}  // namespace tarno::editor::treasure
