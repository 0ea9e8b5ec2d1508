/*
 * These tests check what moves when a monster is copied to another row or blanked, and what must
 * stay behind. Some cells are shared: part of their digits describe the monster and the rest
 * belong to the row's item data. `Marked` fills the tables with recognisable numbers and keeps a
 * snapshot, and its helpers compare the changed tables with that snapshot group by group.
 */
#include "data/fields/monster_slots.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/digits.hpp"
#include "data/fields/monsters.hpp"

namespace tarno::data::monsters {
namespace {

/// Tables whose every monster cell, name and item column 26 tells its row
/// and field apart.
struct Marked {
  Marked() {  // NOLINT: the members below are set before use
    for (int row = 0; row < kMonsterCount; ++row) {
      // For row 4, field 21 this gives 20000 + 2100 + 4 = 22104, and row 200 gets 32100 in the
      // same field, so the leading digit shows which monster is there.
      for (int f = 0; f < 37; ++f) t.MonsterTable(row, f) = 10000 * (row % 3 + 1) + 100 * (f % 100) + row % 100;
      t.MonsterNames(row, kTrueName) = "M" + std::to_string(row);
      t.MonsterNames(row, kUnidentifiedName) = "U" + std::to_string(row);
      // The leading digit is the encounter frequency and the rest stands in for the item's own
      // bits. Row 4 holds 50004 and row 200 holds 30200, so copying 4 to 200 must leave 50200.
      t.ItemTable(row, 26) = 10000 * (row % 9 + 1) + row;
    }
    // Both names are references, so this copies the whole tables into the snapshot; it has to come
    // after the loop has filled them.
    before = t;
  }
  /// The groups that stay with row `row` are as they were.
  void expectRowsOwnGroupsKept(int row) {
    EXPECT_EQ(digits::pair(t.MonsterTable(row, 21), digits::kHundredsPair),
              digits::pair(before.MonsterTable(row, 21), digits::kHundredsPair)) << row;
    EXPECT_EQ(digits::pair(t.MonsterTable(row, 25), digits::kUnitsPair),
              digits::pair(before.MonsterTable(row, 25), digits::kUnitsPair)) << row;
    EXPECT_EQ(digits::below(t.ItemTable(row, 26), 4), digits::below(before.ItemTable(row, 26), 4)) << row;
    for (int f = 26; f <= 36; ++f) {
      // Field 31 lies among the row's own columns but travels with the monster, so
      // `expectMonsterOf` checks it instead.
      if (f != 31) {
        EXPECT_EQ(t.MonsterTable(row, f), before.MonsterTable(row, f)) << row << " " << f;
      }
    }
  }
  /// Row `to` holds what went with the monster of row `from` before.
  void expectMonsterOf(int to, int from) {
    EXPECT_EQ(t.MonsterNames(to, kTrueName), before.MonsterNames(from, kTrueName));
    EXPECT_EQ(t.MonsterNames(to, kUnidentifiedName), before.MonsterNames(from, kUnidentifiedName));
    for (int f = 0; f <= 24; ++f) {
      // Field 21 is split between monster and row, so only its part from the ten-thousands up is
      // compared, further down.
      if (f != 21) {
        EXPECT_EQ(t.MonsterTable(to, f), before.MonsterTable(from, f)) << to << " " << f;
      }
    }
    EXPECT_EQ(t.MonsterTable(to, 31), before.MonsterTable(from, 31)) << to;
    EXPECT_EQ(digits::from(t.MonsterTable(to, 21), 4), digits::from(before.MonsterTable(from, 21), 4));
    EXPECT_EQ(digits::from(t.MonsterTable(to, 25), 2), digits::from(before.MonsterTable(from, 25), 2));
    EXPECT_EQ(encounterFrequency(t, to), encounterFrequency(before, from)) << to;
  }
  // Several blank values are not zero, and a frequency of 10 is what a leading digit of 0 reads
  // as.
  void expectBlank(int row) {
    EXPECT_TRUE(t.MonsterNames(row, kTrueName).empty());
    EXPECT_EQ(experience(t, row), 1);
    EXPECT_EQ(level(t, row), 1);
    EXPECT_EQ(armourClass(t, row), 10);
    EXPECT_EQ(roomTreasureRow(t, row), 15);
    EXPECT_EQ(t.MonsterTable(row, 9), 0);
    EXPECT_EQ(t.MonsterTable(row, 31), 0);
    EXPECT_EQ(encounterFrequency(t, row), 10);
  }
  // On the heap: the tables are too large for the stack.
  std::unique_ptr<Tables> now = std::make_unique<Tables>();
  std::unique_ptr<Tables> then = std::make_unique<Tables>();
  // The references bind to the objects above, so both pointers must be declared, and thereby
  // initialised, before them.
  Tables& t = *now;
  Tables& before = *then;
};

TEST(MonsterSlots, ACopyCarriesTheMonsterAndLeavesTheRowsOwnGroups) {
  auto m = std::make_unique<Marked>();
  carryMonster(m->t, 4, 200);
  m->expectMonsterOf(200, 4);
  m->expectRowsOwnGroupsKept(200);
  // The source row must come through unchanged: this is a copy, not a move.
  m->expectMonsterOf(4, 4);

  auto self = std::make_unique<Marked>();
  // Copying a row onto itself must change nothing, which would fail if the target were cleared
  // before the source was read.
  carryMonster(self->t, 7, 7);
  EXPECT_TRUE(self->t.MonsterTable == self->before.MonsterTable);
  EXPECT_TRUE(self->t.ItemTable == self->before.ItemTable);
  EXPECT_TRUE(self->t.MonsterNames == self->before.MonsterNames);
}

TEST(MonsterSlots, TheBlankMonsterKeepsTheRowsOwnGroups) {
  auto m = std::make_unique<Marked>();
  blankMonster(m->t, 12);
  m->expectBlank(12);
  m->expectRowsOwnGroupsKept(12);
  // Row 12 starts with 12112 in field 21 and 12512 in field 25. Blanking clears the leading 1 of
  // the first and the 125 of the second, while the row keeps 21 in the hundreds pair and 12 in the
  // units pair.
  EXPECT_EQ(digits::from(m->t.MonsterTable(12, 21), 4), 0);
  EXPECT_EQ(digits::from(m->t.MonsterTable(12, 25), 2), 0);
}

}  // namespace
}  // namespace tarno::data::monsters
