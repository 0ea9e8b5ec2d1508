/*
 * Checks the conversions between a value and the two digits it is stored as, then the helpers that
 * replace one group of digits inside a larger cell. Fixed pairs pin down the reading direction,
 * and a round trip over each form's range ties the storing function to it.
 */
#include "data/fields/stored_forms.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/cells.hpp"

namespace tarno::data::forms {
namespace {

// A reading function with its inverse. Both `lowest` and `highest` are part of the range that has
// to survive the round trip.
struct Form {
  const char* name;
  int (*read)(int);
  int (*store)(int);
  int lowest;
  int highest;
};

const std::vector<Form>& allForms() {
  static const std::vector<Form> forms{
      {"offset", readOffset, storeOffset, -30, 30},
      {"complement", readComplement, storeComplement, 1, 100},
      {"rotation-50", readRotation50, storeRotation50, 1, 100},
      {"rotation-40", readRotation40, storeRotation40, 1, 100},
      {"rotation-20", readRotation20, storeRotation20, 0, 50},
      {"level-5", readLevel5, storeLevel5, 0, 9},
  };
  return forms;
}

TEST(StoredForms, ReadTheStoredDigits) {
  struct Case {
    int (*read)(int);
    int stored;
    int value;
  };
  // Offset subtracts 50 and complement is 100 minus the stored digits. A rotation adds its number
  // and wraps: with rotation 40, 60 gives 100 and 61 gives 1. Rotation 20 wraps to 0 instead, so
  // 80 gives 0. In `readLevel5` stored 1 to 5 mean 5 to 9, and 6 to 9 mean 1 to 4.
  const std::vector<Case> cases{
      {readOffset, 50, 0},     {readOffset, 63, 13},      {readOffset, 20, -30},     {readComplement, 0, 100},
      {readComplement, 99, 1}, {readRotation50, 0, 50},   {readRotation50, 50, 100}, {readRotation50, 51, 1},
      {readRotation40, 0, 40}, {readRotation40, 60, 100}, {readRotation40, 61, 1},   {readRotation40, 75, 15},
      {readRotation20, 0, 20}, {readRotation20, 30, 50},  {readRotation20, 80, 0},   {readRotation20, 99, 19},
      {readLevel5, 0, 0},      {readLevel5, 1, 5},        {readLevel5, 5, 9},        {readLevel5, 6, 1},
      {readLevel5, 9, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(c.stored), c.value) << c.stored;
}

TEST(StoredForms, EveryValueOfTheRangeReadsBackAsStored) {
  for (const Form& f : allForms()) {
    for (int v = f.lowest; v <= f.highest; ++v) {
      const int s = f.store(v);
      EXPECT_GE(s, 0) << f.name << " " << v;
      EXPECT_LE(s, 99) << f.name << " " << v;
      EXPECT_EQ(f.read(s), v) << f.name << " " << v;
    }
  }
}

TEST(StoredForms, FlagIsThePartAbove10000) {
  EXPECT_FALSE(flag(9999));
  EXPECT_TRUE(flag(10000));
  EXPECT_TRUE(flag(25000));
}

TEST(StoredForms, CellWritersReplaceOneGroupInPlace) {
  using namespace digits;
  // The steps build on each other, so each expected number is the starting point of the next.
  // Clearing the flag drops everything from 10000 up, which turns 123456 into 3456.
  Single cell = 123456;
  setFlag(cell, false);
  EXPECT_EQ(double(cell), 3456);
  setFlag(cell, true);
  EXPECT_EQ(double(cell), 13456);
  // The three lowest digits are replaced as one group, so 7 is written as 007.
  setBelow(cell, 3, 7);
  EXPECT_EQ(double(cell), 13007);
  setPair(cell, kHundredsPair, 99);
  EXPECT_EQ(double(cell), 19907);
  setDigit(cell, kTensDigit, 5);
  EXPECT_EQ(double(cell), 19957);
  setFrom(cell, kAbove100, 0);
  EXPECT_EQ(double(cell), 57);
}

}  // namespace
}  // namespace tarno::data::forms
