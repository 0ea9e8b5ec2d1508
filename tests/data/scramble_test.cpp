/*
 * Checks the terms that are added to table values before they are stored and taken off again after
 * reading. The first half compares single terms with the list in allTables(): bounds, dependence
 * on the key, subscript errors and the bulk fillTerms. The second half adds terms to a whole
 * Tables object per file kind and removes them. removeWrittenTerms gets no key argument, so its
 * tests first put the system key in SystemSettings(0) and the user key in the
 * EditorParameterBlock. A stored 0 needs care, since some tables skip it on removal and others do
 * not.
 */
#include "data/editor_parameter_block.hpp"
#include "data/scramble.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/error_of.hpp"

namespace tarno::data::scramble {
namespace {

using test::errorOf;

struct TableCase {
  Table table;
  std::vector<int> extents;
  bool skipsZero;
};

// Every set of term constants, with the subscripts its numbers have and the
// readers' rule for a stored 0.
const std::vector<TableCase>& allTables() {
  static const std::vector<TableCase> cases = {
      {Table::ScenarioStamp, {3}, false},
      {Table::SystemSettings, {100}, true},
      {Table::ClassTable, {15, 23}, true},
      {Table::RaceTable, {8, 13}, true},
      {Table::FloorEncounterTable, {30, 7}, true},
      {Table::ChestTrapTable, {15, 2}, false},
      {Table::SpellTable, {121, 6}, true},
      {Table::TreasureRankTable, {45, 16}, true},
      {Table::FloorEntryRules, {30, 2}, true},
      {Table::ItemTable, {361, 37}, true},
      {Table::MonsterTable, {360, 37}, true},
      {Table::ShopStockInitial, {361}, true},
      {Table::ClassCoefficientPart0, {}, false},
      {Table::ClassCoefficientPart1, {}, false},
      {Table::CharacterTable, {20, 55}, true},
      {Table::CharacterCounters, {20, 6}, false},
      {Table::ExploredMarks, {20, 20, 6}, true},
      {Table::PartyState, {31}, true},
      {Table::ShopStock, {361}, true},
      {Table::UserStampCheck, {}, false},
      {Table::MarksChecksum, {}, false},
      {Table::FloorLayer0, {20, 20}, false},
      {Table::FloorLayer1, {20, 20}, false},
      {Table::FloorLayer2, {20, 20}, false},
      {Table::FloorLayer3, {20, 20}, false},
      {Table::FloorLayer4, {20, 20}, true},
      {Table::FloorLayer5, {20, 20}, true},
      {Table::FloorLayer6, {20, 20}, true},
      {Table::FloorLayer7, {20, 20}, true},
      {Table::FloorSettings, {4}, false},
      {Table::FloorTexts, {10, 29}, true},
      {Table::FloorStampCheck, {}, false},
      {Table::FloorNumberCheck, {}, false},
  };
  return cases;
}

/// Calls fn(subscripts) for every subscript combination within `extents`.
template <class Fn>
void forEachSubscript(const std::vector<int>& extents, Fn&& fn) {
  // Counts like an odometer with the last subscript running quickest. For {15, 23} it goes from
  // {0, 22} to {1, 0} and stops when {14, 22} wraps back to zeros. Sizes must be at least 1,
  // because fn is called before a size is looked at.
  std::vector<int> s(extents.size(), 0);
  for (;;) {
    fn(s);
    std::size_t d = s.size();
    while (d > 0 && ++s[d - 1] == extents[d - 1]) s[--d] = 0;
    // d is 0 once each subscript has wrapped, and at once for empty extents, so a lone number
    // still gets exactly one call, with an empty vector.
    if (d == 0) return;
  }
}

std::int32_t termOf(Table table, double key, const std::vector<int>& s) {
  return termAt(table, key, s);
}

TEST(Scramble, TermsAreWithinTheirBoundsAndFollowTheKey) {
  for (const TableCase& c : allTables()) {
    const std::int32_t lowest = c.table == Table::ExploredMarks ? kKeyMin : kLowestTerm;
    forEachSubscript(c.extents, [&](const std::vector<int>& s) {
      // Stops at kKeyMax - 1 because the last assertion also asks for the term of key + 1, which
      // then stays within the range of keys.
      for (int key : {kKeyMin, 4321, kKeyMax - 1}) {
        const std::int32_t t = termOf(c.table, key, s);
        ASSERT_GE(t, lowest) << static_cast<int>(c.table) << " key " << key;
        ASSERT_LE(t, kHighestTerm) << static_cast<int>(c.table) << " key " << key;
        ASSERT_NE(t, termOf(c.table, key + 1, s)) << static_cast<int>(c.table) << " key " << key;
      }
    });
    EXPECT_EQ(skipsStoredZero(c.table), c.skipsZero) << static_cast<int>(c.table);
  }
}

TEST(Scramble, AWholeTableOfTermsHoldsTheTermOfEachElementInOrder) {
  // Keys read from a damaged file need not be whole or positive.
  for (const double key : {double(kKeyMin), 4321.0, double(kKeyMax), 2500.5, -1234.0}) {
    for (const TableCase& c : allTables()) {
      // The leftover 7 shows that fillTerms replaces what the vector held; appending would shift
      // each term by one and make the final count too large.
      std::vector<std::int32_t> terms{7};
      fillTerms(c.table, key, terms);
      std::size_t i = 0;
      forEachSubscript(c.extents, [&](const std::vector<int>& s) {
        // A failed ASSERT leaves just the lambda and the walk goes on, so this check has to stand
        // before each read of terms[i].
        ASSERT_LT(i, terms.size()) << static_cast<int>(c.table);
        ASSERT_EQ(terms[i++], termOf(c.table, key, s)) << static_cast<int>(c.table) << " key " << key;
      });
      EXPECT_EQ(i, terms.size()) << static_cast<int>(c.table);
    }
  }
  std::vector<std::int32_t> terms;
  // 3e9 is above 2147483647, the largest std::int32_t, so an overflow error is expected instead of
  // wrapped terms.
  EXPECT_EQ(errorOf([&] { fillTerms(Table::ItemTable, 3e9, terms); }), error::kOverflow);
}

TEST(Scramble, EveryTableHasConstantsOfItsOwn) {
  std::set<std::int32_t> seen;
  for (const TableCase& c : allTables()) {
    const std::vector<int> first(c.extents.size(), 1);
    EXPECT_TRUE(seen.insert(termOf(c.table, 5678, first)).second) << static_cast<int>(c.table);
  }
}

TEST(Scramble, SubscriptsOutsideTheTableAreError9) {
  // The failing subscripts sit right beside the valid range: 361 where 0 to 360 is allowed, -1
  // below 0, 29 after 28 and 6 after 5. Layers stop at 7 and coefficient parts at 1.
  const std::vector<std::function<void()>> calls = {
      [] { term(Table::ItemTable, 1234, 361, 0); },
      [] { term(Table::MonsterTable, 1234, 0, -1); },
      [] { term(Table::FloorTexts, 1234, 0, 29); },
      [] { term(Table::ExploredMarks, 1234, 0, 0, 6); },
      [] { floorLayer(8); },
      [] { classCoefficientPart(2); },
  };
  for (const auto& call : calls) EXPECT_EQ(errorOf(call), error::kSubscript);
  EXPECT_EQ(floorLayer(5), Table::FloorLayer5);
  EXPECT_EQ(classCoefficientPart(1), Table::ClassCoefficientPart1);
}

TEST(Scramble, KeysHaveFourDigits) {
  Random random(99);
  std::set<int> keys;
  // Four-digit keys have at most 9000 values, so 100000 draws hit each about 11 times or more.
  // That is enough to expect both ends and over 8000 different keys from an even generator.
  for (int i = 0; i < 100000; ++i) keys.insert(drawKey(random));
  EXPECT_EQ(*keys.begin(), kKeyMin);
  EXPECT_EQ(*keys.rbegin(), kKeyMax);
  EXPECT_GT(keys.size(), 8000u);
}

// --- the tables in memory -------------------------------------------------

/// Calls fn(name, array, first element) for every range the scramble covers.
template <class Fn>
void forEachScrambled(Tables& t, Fn&& fn) {
  // The arrays differ in type, so fn has to be a generic callable. A first element of 1 leaves
  // index 0 out; in SystemSettings that is where the key itself is kept.
  fn("ScenarioStamp", t.ScenarioStamp, 1);
  fn("ClassTable", t.ClassTable, 0);
  fn("RaceTable", t.RaceTable, 0);
  fn("SystemSettings", t.SystemSettings, 1);
  fn("FloorEncounterTable", t.FloorEncounterTable, 0);
  fn("ChestTrapTable", t.ChestTrapTable, 0);
  fn("SpellTable", t.SpellTable, 0);
  fn("TreasureRankTable", t.TreasureRankTable, 0);
  fn("FloorEntryRules", t.FloorEntryRules, 0);
  fn("ItemTable", t.ItemTable, 0);
  fn("MonsterTable", t.MonsterTable, 0);
  fn("ShopStockInitial", t.ShopStockInitial, 0);
  fn("CharacterTable", t.CharacterTable, 0);
  fn("CharacterCounters", t.CharacterCounters, 0);
  fn("ExploredMarks", t.ExploredMarks, 0);
  fn("PartyState", t.PartyState, 0);
  fn("ShopStock", t.ShopStock, 0);
}

/// A whole value in [low, high] derived from the element's position, with a
/// zero every so often.
template <class Array>
void fillFromPosition(Array& array, double low, double high) {
  std::int64_t position = 0;
  for (auto& cell : array) {
    ++position;
    // Needs 64 bits: position 13357, the last of 361 by 37 elements, already gives about 1.9e13.
    const std::int64_t h = position * 7919 + position * position * 104729;
    // Position 1 gives h = 112648; with low 0 and high 11111 that is 112648 % 11112 = 1528.
    // Positions 5 and 11 of every run of 11 make h divisible by 11 and become 0.
    cell = h % 11 == 0 ? 0.0 : low + static_cast<double>(h % static_cast<std::int64_t>(high - low + 1));
  }
}

std::unique_ptr<Tables> filledTables() {
  auto t = std::make_unique<Tables>();
  // From the lowest value any table holds to the highest that keeps six digits.
  forEachScrambled(*t, [](const char*, auto& array, std::size_t) {
    fillFromPosition(array, -32000, 999999 - kHighestTerm);
  });
  // These narrower fills must come after the general one, which also covers both arrays and would
  // overwrite them.
  fillFromPosition(t->ExploredMarks, 0, 11111);
  fillFromPosition(t->CharacterCounters, 0, 1999999999);
  for (int row = 0; row < kRosterSize; ++row) {
    t->CharacterTable(row, 6) = -32000;  // the youngest age
    t->CharacterCounters(row, 0) = 1999999999;
  }
  for (int row = 0; row < kMonsterCount; ++row) t->MonsterTable(row, 0) = -30000;
  // These three places lie outside the ranges of forEachScrambled. Non-zero values make it show if
  // adding or removing terms touches them.
  t->ScenarioStamp(0) = 4711;
  t->ClassCoefficientParts(3, 0) = 1250;
  t->FloorMap(2, 3, 4) = 17;
  return t;
}

TEST(Scramble, WriteThenRemoveGivesEveryTableBack) {
  Random random(2024);
  for (int round = 0; round < 3; ++round) {
    auto t = filledTables();
    // Copied before the keys go in, so the key in SystemSettings(0) has to be put back before the
    // tables are compared.
    const auto before = std::make_unique<Tables>(*t);
    const int systemKey = drawKey(random);
    const int userKey = drawKey(random);
    t->SystemSettings(0) = systemKey;
    t->EditorParameterBlock(data::epb::kFloorOrUserKey) = userKey;
    addTerms(*t, FileKind::System, systemKey);
    addTerms(*t, FileKind::User, userKey);

    // Stored values are never 0 and keep all their digits in a line: whole
    // numbers of at most six digits, or 32-bit whole numbers for the counters.
    forEachScrambled(*t, [](const char* name, auto& array, std::size_t first) {
      std::size_t i = 0;
      for (const auto& cell : array) {
        if (i++ < first) continue;
        const double v = cell;
        // A plain 0 is stored as its term. If a sum came out as 0, tables that skip stored zeros
        // would read it back as 0 and lose the value.
        ASSERT_NE(v, 0.0) << name << " " << i - 1;
        ASSERT_EQ(v, std::floor(v)) << name;
        if (std::string(name) != "CharacterCounters") {
          ASSERT_LE(std::fabs(v), 999999.0) << name;
        }
      }
    });

    removeWrittenTerms(*t);
    t->SystemSettings(0) = before->SystemSettings(0);  // the writer's new key is the only change
    EXPECT_TRUE(t->ScenarioStamp == before->ScenarioStamp);
    EXPECT_TRUE(t->ClassTable == before->ClassTable);
    EXPECT_TRUE(t->RaceTable == before->RaceTable);
    EXPECT_TRUE(t->SystemSettings == before->SystemSettings);
    EXPECT_TRUE(t->FloorEncounterTable == before->FloorEncounterTable);
    EXPECT_TRUE(t->ChestTrapTable == before->ChestTrapTable);
    EXPECT_TRUE(t->SpellTable == before->SpellTable);
    EXPECT_TRUE(t->TreasureRankTable == before->TreasureRankTable);
    EXPECT_TRUE(t->FloorEntryRules == before->FloorEntryRules);
    EXPECT_TRUE(t->ItemTable == before->ItemTable);
    EXPECT_TRUE(t->MonsterTable == before->MonsterTable);
    EXPECT_TRUE(t->ShopStockInitial == before->ShopStockInitial);
    EXPECT_TRUE(t->ClassCoefficientParts == before->ClassCoefficientParts);
    EXPECT_TRUE(t->CharacterTable == before->CharacterTable);
    EXPECT_TRUE(t->CharacterCounters == before->CharacterCounters);
    EXPECT_TRUE(t->ExploredMarks == before->ExploredMarks);
    EXPECT_TRUE(t->PartyState == before->PartyState);
    EXPECT_TRUE(t->ShopStock == before->ShopStock);
    EXPECT_TRUE(t->FloorMap == before->FloorMap);
    EXPECT_EQ(double(t->EditorParameterBlock(data::epb::kFloorOrUserKey)), userKey);
    // A single could not hold this: near 2e9 singles are 128 apart and it would become 2000000000.
    // The counters must therefore be kept and moved without passing through a single.
    EXPECT_EQ(double(t->CharacterCounters(19, 0)), 1999999999);
  }
}

struct ZeroCase {
  const char* name;
  Table table;
  std::vector<int> subscripts;
  Single& (*cell)(Tables&);
  bool system;
};

// One element of each kind of rule, in both key's tables.
const std::vector<ZeroCase>& zeroCases() {
  static const std::vector<ZeroCase> cases = {
      {"ItemTable", Table::ItemTable, {360, 36}, [](Tables& t) -> Single& { return t.ItemTable(360, 36); }, true},
      {"SystemSettings", Table::SystemSettings, {99}, [](Tables& t) -> Single& { return t.SystemSettings(99); }, true},
      {"ScenarioStamp", Table::ScenarioStamp, {2}, [](Tables& t) -> Single& { return t.ScenarioStamp(2); }, true},
      {"ChestTrapTable", Table::ChestTrapTable, {14, 1}, [](Tables& t) -> Single& { return t.ChestTrapTable(14, 1); },
       true},
      {"ExploredMarks", Table::ExploredMarks, {0, 0, 0}, [](Tables& t) -> Single& { return t.ExploredMarks(0, 0, 0); },
       false},
      {"PartyState", Table::PartyState, {20}, [](Tables& t) -> Single& { return t.PartyState(20); }, false},
  };
  return cases;
}

constexpr int kSystemKey = 3571;
constexpr int kUserKey = 8123;

// Fresh tables with just the two keys set; the tests count on the other elements they read being
// 0.
std::unique_ptr<Tables> keyedTables() {
  auto t = std::make_unique<Tables>();
  t->SystemSettings(0) = kSystemKey;
  t->EditorParameterBlock(data::epb::kFloorOrUserKey) = kUserKey;
  return t;
}

std::int32_t termOf(const ZeroCase& c) {
  return termOf(c.table, c.system ? kSystemKey : kUserKey, c.subscripts);
}

TEST(Scramble, ZeroIsLeftAloneOnlyInTablesThatSkipStoredZeros) {
  auto t = keyedTables();
  removeWrittenTerms(*t);
  for (const ZeroCase& c : zeroCases()) {
    // Where zeros are not skipped, a stored 0 counts as a scrambled value and becomes 0 minus the
    // term.
    const double expected = skipsStoredZero(c.table) ? 0.0 : -static_cast<double>(termOf(c));
    EXPECT_EQ(double(c.cell(*t)), expected) << c.name;
  }
  EXPECT_EQ(double(t->CharacterCounters(19, 5)), -term(Table::CharacterCounters, kUserKey, 19, 5));
  EXPECT_EQ(double(t->SystemSettings(0)), kSystemKey);
  EXPECT_EQ(double(t->ScenarioStamp(0)), 0);
  EXPECT_EQ(double(t->ClassCoefficientParts(0, 0)), 0);
}

TEST(Scramble, MinusTheTermIsStoredAsZero) {
  for (const ZeroCase& c : zeroCases()) {
    auto t = keyedTables();
    // The one plain value whose sum with the term is exactly 0. Where zeros are skipped it cannot
    // be told from a skipped 0 and comes back as 0; elsewhere it comes back whole.
    const double plain = -static_cast<double>(termOf(c));
    c.cell(*t) = plain;
    addTerms(*t, c.system ? FileKind::System : FileKind::User, c.system ? kSystemKey : kUserKey);
    EXPECT_EQ(double(c.cell(*t)), 0) << c.name;
    removeWrittenTerms(*t);
    EXPECT_EQ(double(c.cell(*t)), skipsStoredZero(c.table) ? 0.0 : plain) << c.name;
  }
}

// Moving a single by a term without a range check gives what the checked
// store of the sum gives, out to the largest singles.
TEST(Scramble, ATermMovesASingleAsStoringTheSumWould) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  struct Case {
    float cell;
    std::int32_t term;
  };
  const std::vector<Case> cases{
      {0, kHighestTerm},
      {0, -kLowestTerm},
      {-32000, kLowestTerm},
      {1.77405F, 43391},       // rounded to the nearest single
      {999999, kHighestTerm},
      {16777216, 1},           // a tie, to even
      {123456.7F, -45678},
      {kLargest, kHighestTerm},  // stays the largest single
      {-kLargest, -kHighestTerm},
      {std::numeric_limits<float>::denorm_min(), -kLowestTerm},
  };
  for (const Case& c : cases) {
    const Single moved = withTerm(Single(c.cell), c.term);
    // The sum is made in double and rounded on its way into a Single. For 1.77405 + 43391 the
    // result is 43392.7734375, since singles there are 1/256 apart; 16777216 + 1 goes back to
    // 16777216.
    EXPECT_EQ(moved.value(), Single(static_cast<double>(c.cell) + c.term).value()) << c.cell << " " << c.term;
  }
}

TEST(Scramble, EachRemovalTakesTheTermsOffAgain) {
  auto t = keyedTables();
  t->ItemTable(7, 3) = 250;
  t->CharacterTable(4, 6) = -32000;
  addTerms(*t, FileKind::System, kSystemKey);
  addTerms(*t, FileKind::User, kUserKey);
  removeWrittenTerms(*t);
  // Nothing records that the terms are off already, so the second call subtracts them once more:
  // 250 becomes 250 minus the term.
  removeWrittenTerms(*t);
  EXPECT_EQ(double(t->ItemTable(7, 3)), 250 - term(Table::ItemTable, kSystemKey, 7, 3));
  EXPECT_EQ(double(t->CharacterTable(4, 6)), -32000 - term(Table::CharacterTable, kUserKey, 4, 6));
  // Plain 0 was stored as its term, went back to 0 on the first removal and was skipped by the
  // second. ChestTrapTable does not skip, so it goes one term below 0.
  EXPECT_EQ(double(t->ItemTable(7, 4)), 0);
  EXPECT_EQ(double(t->ChestTrapTable(0, 0)), -term(Table::ChestTrapTable, kSystemKey, 0, 0));
}

TEST(Scramble, TreatingZerosTakesTheTermOffEveryElement) {
  auto t = keyedTables();
  // ShopStock and ExploredMarks normally skip a stored 0; Zeros::Treated overrides that. The key
  // is passed in here instead of being read from the tables.
  removeTerms(*t, FileKind::User, kUserKey, Zeros::Treated);
  EXPECT_EQ(double(t->ShopStock(0)), -term(Table::ShopStock, kUserKey, 0));
  EXPECT_EQ(double(t->ExploredMarks(19, 19, 5)), -term(Table::ExploredMarks, kUserKey, 19, 19, 5));
  EXPECT_EQ(double(t->ItemTable(0, 0)), 0);  // the system tables are another file's
}

}  // namespace
}  // namespace tarno::data::scramble
