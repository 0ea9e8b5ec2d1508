/*
 * Writes packed floor cells, reads them through the encounters and floor_entry functions, and
 * checks the raw number a setter leaves behind. Column 0 of a FloorEncounterTable row keeps the
 * group counts in its last three digits and both attack patterns, merged into one number, in the
 * thousands; columns 1 to 6 hold monster ranges. Floors count from 1 and rows from 0, so floor 30
 * is row 29.
 */
#include "data/fields/encounters.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "cell_writes.hpp"
#include "core/error.hpp"
#include "data/fields/alignment_rule.hpp"
#include "tables_fixture.hpp"

namespace tarno::data {
namespace {

using testing::CellWrite;
using testing::expectOnlyCellsWritten;

class EncounterFields : public testing::TablesTest {
 protected:
  static constexpr int kFloor = 30;
};

// Category 1 reads its 4 from the units digit, while the zeros in the tens and hundreds also read
// as 4. A merged pattern number of 0 means pattern 3 for both kinds. Category 4 and floor 31 lie
// just past the end and throw.
TEST_F(EncounterFields, TheDefaultRowGivesFourGroupsEverywhere) {
  t.FloorEncounterTable(kFloor - 1, 0) = 4;
  for (int category = 1; category <= encounters::kCategoryCount; ++category) {
    EXPECT_EQ(encounters::mostGroups(t, kFloor, category), 4) << category;
  }
  EXPECT_EQ(encounters::ordinaryAttackPattern(t, kFloor), 3);
  EXPECT_EQ(encounters::placedAttackPattern(t, kFloor), 3);
  EXPECT_THROW(encounters::mostGroups(t, kFloor, 4), RuntimeError);
  EXPECT_THROW(encounters::mostGroups(t, 31, 1), RuntimeError);
}

// Units, tens and hundreds belong to categories 1, 2 and 3, so 231 reads as 1, 3 and 2.
TEST_F(EncounterFields, CategoriesKeepTheirOwnCounts) {
  t.FloorEncounterTable(kFloor - 1, 0) = 231;
  EXPECT_EQ(encounters::mostGroups(t, kFloor, 1), 1);
  EXPECT_EQ(encounters::mostGroups(t, kFloor, 2), 3);
  EXPECT_EQ(encounters::mostGroups(t, kFloor, 3), 2);
}

TEST_F(EncounterFields, EveryAttackPatternPairIsStoredAndReadBack) {
  t.FloorEncounterTable(kFloor - 1, 0) = 432;
  for (int a = 1; a <= 5; ++a) {
    for (int b = 1; b <= 5; ++b) {
      encounters::setOrdinaryAttackPattern(t, kFloor, a);
      encounters::setPlacedAttackPattern(t, kFloor, b);
      // Two base-5 digits, each rotated so that pattern 3 is stored as 0: a = 1 and b = 5 give 3 *
      // 5 + 2 = 17, hence the cell 17432.
      const int p = ((a + 2) % 5) * 5 + (b + 2) % 5;
      EXPECT_EQ(double(t.FloorEncounterTable(kFloor - 1, 0)), p * 1000 + 432) << a << " " << b;
      EXPECT_EQ(encounters::ordinaryAttackPattern(t, kFloor), a);
      EXPECT_EQ(encounters::placedAttackPattern(t, kFloor), b);
    }
  }
}

// Category c uses columns 2c - 1 and 2c, so category 3 finds 250 and 300 in columns 5 and 6.
TEST_F(EncounterFields, MonsterRanges) {
  for (int f = 1; f <= 6; ++f) t.FloorEncounterTable(0, f) = f * 50;
  EXPECT_EQ(encounters::firstMonster(t, 1, 1), 50);
  EXPECT_EQ(encounters::lastMonster(t, 1, 1), 100);
  EXPECT_EQ(encounters::firstMonster(t, 1, 3), 250);
  EXPECT_EQ(encounters::lastMonster(t, 1, 3), 300);
}

TEST(EncounterWriters, KeepEveryOtherDigit) {
  // In 17432 the ordinary pattern is the 3 of 17 = 3 * 5 + 2; setting it to 3 stores 0 there and
  // leaves 2432. Setting the placed pattern to 3 clears the 2 instead and gives 15432.
  const std::vector<CellWrite> cases{
      {"groups of category 2", 0, 17432, 17412, [](Tables& t) { encounters::setMostGroups(t, 5, 2, 1); }},
      {"ordinary pattern", 0, 17432, 2432, [](Tables& t) { encounters::setOrdinaryAttackPattern(t, 5, 3); }},
      {"placed pattern", 0, 17432, 15432, [](Tables& t) { encounters::setPlacedAttackPattern(t, 5, 3); }},
      {"first monster", 3, 1, 359, [](Tables& t) { encounters::setFirstMonster(t, 5, 2, 359); }},
      {"last monster", 6, 1, 0, [](Tables& t) { encounters::setLastMonster(t, 5, 3, 0); }},
  };
  expectOnlyCellsWritten(&Tables::FloorEncounterTable, 4, 55555, cases);
}

// Column 1 of the floor's row holds the rule number and column 0 the teleport flag, which reads as
// not barred in a new Tables.
TEST(FloorEntry, AlignmentRuleFiveRefusesGoodMembers) {
  auto t = std::make_unique<Tables>();
  floor_entry::setAlignmentRule(*t, 12, 5);
  EXPECT_EQ(double(t->FloorEntryRules(11, 1)), 5);
  EXPECT_FALSE(floor_entry::admits(*t, 12, alignment::kGood));
  EXPECT_TRUE(floor_entry::admits(*t, 12, alignment::kNeutral));
  EXPECT_TRUE(floor_entry::admits(*t, 12, alignment::kEvil));
  EXPECT_FALSE(floor_entry::teleportBarred(*t, 12));
  floor_entry::setTeleportBarred(*t, 12, true);
  EXPECT_EQ(double(t->FloorEntryRules(11, 0)), 1);
  EXPECT_TRUE(floor_entry::teleportBarred(*t, 12));
}

}  // namespace
}  // namespace tarno::data
