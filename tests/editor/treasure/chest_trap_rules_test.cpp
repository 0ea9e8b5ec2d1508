// The chest-trap screens' rules: the effect values and their stores, the
// sentences, the keys and the pattern table.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/tables.hpp"
#include "editor/treasure/chest_trap_rules.hpp"

namespace tarno::editor::treasure {
namespace {

namespace settings = data::settings;
// The two cells pack one decimal digit per trap kind. Going by the stores below, this one holds
// kinds 1, 2, 4, 6, 7 and 8 from the units digit up, and the next holds kinds 10 to 13 from the
// tens digit up.
constexpr int kCell84 = settings::kChestTrapKindsCell;
constexpr int kCell88 = settings::kTargetLevelTrapKindsCell;

TEST(ChestTrapRules, KindsWithAnEffectSetting) {
  // hasEffect and effectValue must agree on this set: the five kinds outside it give an empty
  // effectValue, so a caller may dereference the result only after checking the kind.
  const std::set<int> withEffect{1, 2, 4, 6, 7, 8, 10, 11, 12, 13};
  for (int k = 0; k < kTrapKinds; ++k) EXPECT_EQ(hasEffect(k), withEffect.count(k) == 1) << k;
  auto t = std::make_unique<data::Tables>();
  for (int k : {0, 3, 5, 9, 14}) EXPECT_FALSE(effectValue(*t, k)) << k;
}

// A digit counts steps from the kind's starting value and wraps from 9 to 1: kind 6 starts at 3,
// so digit 0 reads 3 and digit 7 reads 1. Nine steps come full circle, so digit 9 reads like digit
// 0. Kind 8 does not wrap: its value is the digit plus one, hence 10 for digit 9.
TEST(ChestTrapRules, EffectValuesOfUntouchedCellsAndOfDigitsNine) {
  const int kinds[] = {1, 2, 4, 6, 7, 8, 10, 11, 12, 13};
  const int untouched[] = {5, 5, 5, 3, 4, 1, 5, 5, 5, 5};
  const int nines[] = {5, 5, 5, 3, 4, 10, 5, 5, 5, 5};
  auto t = std::make_unique<data::Tables>();
  for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(*effectValue(*t, kinds[i]), untouched[i]) << kinds[i];
  t->SystemSettings(kCell84) = 999999;
  t->SystemSettings(kCell88) = 99990;
  for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(*effectValue(*t, kinds[i]), nines[i]) << kinds[i];
}

TEST(ChestTrapRules, StoresKeepEveryOtherDigit) {
  struct Case {
    int kind, value, cell;
    double before, after;
  };
  // The store is the inverse: for kind 1, starting at 5, value 9 is four steps on and stores 4,
  // while value 1 is five steps on, past 9, and stores 5. Kinds 8 and 13 own the top digit of
  // their cells, and their store drops what stands above it: 1234567 with kind 8 set to 2 becomes
  // 134567.
  const Case cases[] = {
      {1, 1, kCell84, 1111111, 1111115},  {1, 4, kCell84, 1111111, 1111118},
      {1, 5, kCell84, 1111111, 1111110},  {1, 9, kCell84, 1111111, 1111114},
      {2, 1, kCell84, 1111111, 1111151},  {4, 9, kCell84, 1111111, 1111411},
      {6, 1, kCell84, 1111111, 1117111},  {6, 3, kCell84, 1111111, 1110111},
      {6, 9, kCell84, 1111111, 1116111},  {7, 1, kCell84, 1111111, 1161111},
      {7, 4, kCell84, 1111111, 1101111},  {7, 9, kCell84, 1111111, 1151111},
      {8, 1, kCell84, 1111111, 11111},    {8, 9, kCell84, 1111111, 811111},
      {8, 2, kCell84, 1234567, 134567},   {1, 5, kCell84, 1234567, 1234560},
      {10, 1, kCell88, 11111, 11151},     {11, 4, kCell88, 11111, 11811},
      {12, 5, kCell88, 11111, 10111},     {13, 9, kCell88, 11111, 41111},
      {13, 6, kCell88, 123456, 13456},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<data::Tables>();
    t->SystemSettings(c.cell) = c.before;
    setEffectValue(*t, c.kind, c.value);
    EXPECT_EQ(t->SystemSettings(c.cell).value(), c.after) << c.kind << " " << c.value << " on " << c.before;
    // Reading the value back catches a store and a read that disagree about the wrap.
    EXPECT_EQ(*effectValue(*t, c.kind), c.value) << c.kind << " " << c.value;
  }
}

TEST(ChestTrapRules, KindEightsSentenceFollowsThePatternBesideIt) {
  struct Case {
    double cell84;
    const char* sentence;
  };
  // 300000 has 3 as its hundred-thousands digit, so pattern 4; 1234567 has 2, so pattern 3. In
  // both, the sentence names skilled classes and not the disarmer, who belongs to pattern 1.
  const Case cases[] = {
      {0, "罠の解除を試みた者が麻痺する"},
      {99999, "罠の解除を試みた者が麻痺する"},
      {300000, "戦闘あるいは盗賊技能を持つ者が麻痺する"},
      {1000000, "罠の解除を試みた者が麻痺する"},  // digit 5 is 0: pattern 1
      {1234567, "戦闘あるいは盗賊技能を持つ者が麻痺する"},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<data::Tables>();
    t->SystemSettings(kCell84) = c.cell84;
    EXPECT_EQ(sjis::toUtf8(trapSentence(*t, 8)), c.sentence) << c.cell84;
  }
}

TEST(ChestTrapRules, KeysOfTheKindsBothWays) {
  struct Case {
    const char* key;
    int kind;  // -1: none
  };
  // A key is the kind plus one, written 1 to 9 and then A to F in either case. Empty or longer
  // text must give no kind, so "12" is not read as its first character.
  const Case cases[] = {{"1", 0}, {"9", 8}, {"A", 9}, {"a", 9}, {"F", 14}, {"f", 14},
                        {"0", -1}, {"G", -1}, {"g", -1}, {"o", -1}, {"", -1}, {"12", -1}};
  for (const Case& c : cases) EXPECT_EQ(kindOfKey(c.key).value_or(-1), c.kind) << c.key;
  for (int k = 0; k < kTrapKinds; ++k) EXPECT_EQ(kindOfKey(trapKey(k)), k) << k;
}

/// The nine marks of a row text, split at its blanks of either width.
std::vector<std::string> marks(const std::string& utf8) {
  std::vector<std::string> found;
  std::string current;
  // The loop has no step of its own because a blank is one byte or three in UTF-8. A match for the
  // wide blank cannot begin inside another character, since its first byte is a lead byte.
  for (std::size_t i = 0; i < utf8.size();) {
    if (utf8[i] == ' ') {
      if (!current.empty()) found.push_back(current);
      current.clear();
      ++i;
    } else if (utf8.compare(i, 3, "　") == 0) {
      if (!current.empty()) found.push_back(current);
      current.clear();
      i += 3;
    } else {
      current += utf8[i++];
    }
  }
  // A text that ends without a blank still holds its last mark here; without this line the ninth
  // pattern could be lost.
  if (!current.empty()) found.push_back(current);
  return found;
}

/// The classes (1-15) a kind's pattern marks with `mark`, read down its column.
std::set<int> classesMarked(int kind, int pattern, const std::string& mark) {
  std::set<int> classes;
  for (int c = 0; c < data::kClassCount; ++c) {
    // Class c + 1 stands on screen row c + 4, and patternRowOf turns that row into the number of a
    // row text.
    const std::vector<std::string> m = marks(sjis::toUtf8(patternRowText(patternRowOf(kind, c + 4))));
    // at() throws when a text has too few marks, so a short row fails the test and is not read
    // past its end.
    if (m.at(static_cast<std::size_t>(pattern - 1)) == mark) classes.insert(c + 1);
  }
  return classes;
}

TEST(ChestTrapRules, EveryRowTextHasNineMarks) {
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(marks(sjis::toUtf8(patternRowText(n))).size(), 9u) << n;
}

TEST(ChestTrapRules, ThePatternsReadDownTheirColumns) {
  struct Case {
    int kind, pattern;
    std::set<int> petrified, paralysed;
  };
  // Kind 8 with pattern 1 marks no class because the disarmer's own row carries it. Kind 6 shows
  // that a class can change its mark between patterns: class 3 is petrified in 1 and 4 but
  // paralysed in 9.
  const Case cases[] = {
      {6, 1, {3}, {6, 8, 10, 11, 13, 14, 15}}, {6, 4, {3}, {8, 10, 14}}, {6, 9, {}, {3}},
      {7, 1, {2}, {5, 8, 9, 11, 12, 14, 15}},  {7, 3, {2}, {5, 9, 12}},  {7, 8, {2}, {}},
      {8, 1, {}, {}},                          {8, 2, {}, {1, 4, 5, 6, 7, 11, 12, 13, 14, 15}},
      {8, 4, {}, {1, 7}},                      {8, 6, {}, {4, 5, 6, 7, 9, 10, 12, 13, 14}},
      {8, 9, {}, {4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classesMarked(c.kind, c.pattern, "石化"), c.petrified) << c.kind << "/" << c.pattern;
    EXPECT_EQ(classesMarked(c.kind, c.pattern, "麻痺"), c.paralysed) << c.kind << "/" << c.pattern;
  }
}

// A result of 0 means that the screen row has no pattern text, as for row 3, just above the first
// class, or for kind 1, which has no patterns.
TEST(ChestTrapRules, OnlyKindEightHasTheDisarmersRow) {
  EXPECT_EQ(patternRowOf(8, kDisarmerTextRow), 9);
  EXPECT_EQ(patternRowOf(6, kDisarmerTextRow), 0);
  EXPECT_EQ(patternRowOf(7, kDisarmerTextRow), 0);
  EXPECT_EQ(patternRowOf(8, 3), 0);
  EXPECT_EQ(patternRowOf(1, 4), 0);
  const std::vector<std::string> m = marks(sjis::toUtf8(patternRowText(9)));
  EXPECT_EQ(m.front(), "麻痺");
  // One mark, at the front, means that the disarmer is struck under pattern 1 and under none of
  // the other eight.
  EXPECT_EQ(std::count(m.begin(), m.end(), "麻痺"), 1);
}

}  // namespace
}  // namespace tarno::editor::treasure
