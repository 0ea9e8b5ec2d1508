/*
 * Checks that the modifiers for an ability score are written to and read from the right cells of
 * two larger tables. Each modifier table takes one 40-row block of a column, so its row is block *
 * 40 + score - 1. The tests pin that mapping, show that no two blocks overlap, and check what
 * happens to scores outside 1 to 40.
 */
#include "data/fields/ability_modifiers.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/error_of.hpp"

namespace tarno::data::modifiers {
namespace {

TEST(AbilityModifiers, TablesSitInTheirColumnsAndBlocks) {
  struct Case {
    const char* what;
    Table table;
    int score;
    bool item;
    int column;
    int row;
  };
  // Row 359 is block 8 with score 40 (8 * 40 + 39) and row 320 is the same block with score 1. The
  // item flag picks ItemTable over MonsterTable.
  const Case cases[] = {
      {"luck 12, danger avoidance", kAbility7DangerAvoidance, 12, true, 30, 91},
      {"ability 1 hit rate, score 1", kAbility1HitRate, 1, false, 30, 0},
      {"ability 3 identification, score 40", kAbility3Identification, 40, false, 30, 359},
      {"ability 4 holy learning, score 40", kAbility4HolyLearning, 40, false, 29, 39},
      {"ability 6 disarm, score 1", kAbility6TrapDisarm, 1, false, 29, 320},
      {"ability 5 initiative, score 1", kAbility5Initiative, 1, true, 30, 320},
      {"ability 8 fees, score 40", kAbility8FacilityFees, 40, true, 30, 319},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<Tables>();
    setModifier(*t, c.table, c.score, -4);
    const double stored = c.item ? t->ItemTable(c.row, c.column) : t->MonsterTable(c.row, c.column);
    EXPECT_EQ(stored, -4) << c.what;
    EXPECT_EQ(modifier(*t, c.table, c.score), -4) << c.what;
  }
}

TEST(AbilityModifiers, EveryTableHasItsOwnForty) {
  auto t = std::make_unique<Tables>();
  for (const Table& table : kAllTables) {
    // The tables before this one already hold 1s, so a shared block would show up here as not
    // empty.
    EXPECT_TRUE(isEmpty(*t, table));
    for (int score = 1; score <= kScores; ++score) setModifier(*t, table, score, 1);
  }
  for (const Table& column : {kAbility1HitRate, kAbility4HolyLearning, kAbility7HitRate}) {
    for (int block = 0; block < kBlocks; ++block) {
      for (int score = 1; score <= kScores; ++score) {
        EXPECT_EQ(modifier(*t, {column.ability, column.column, block}, score), 1);
      }
    }
  }
}

// Unchecked, hit rate score 41 would reach row 40, the first row of the next block. Reads outside
// the range give 0, while writes raise kSubscript.
TEST(AbilityModifiers, ScoresOutsideTheTableHaveNoEntry) {
  auto t = std::make_unique<Tables>();
  setModifier(*t, kAbility1HitRate, 40, 7);
  setModifier(*t, kAbility1Damage, 1, 7);
  EXPECT_EQ(modifier(*t, kAbility1Damage, 0), 0);
  EXPECT_EQ(modifier(*t, kAbility1HitRate, 41), 0);
  EXPECT_EQ(tarno::test::errorOf([&] { setModifier(*t, kAbility1Damage, 0, 1); }), error::kSubscript);
  EXPECT_EQ(tarno::test::errorOf([&] { setModifier(*t, kAbility8FacilityFees, 41, 1); }), error::kSubscript);
  EXPECT_EQ(modifier(*t, kAbility1HitRate, 40), 7);
}

}  // namespace
}  // namespace tarno::data::modifiers
