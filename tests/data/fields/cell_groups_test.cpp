/*
 * Checks the helpers that read and replace groups of decimal digits in a cell, each step working
 * on the previous result.
 */
#include "data/fields/cell_groups.hpp"

#include <gtest/gtest.h>

namespace tarno::data::groups {
namespace {

TEST(CellGroups, FlagIsThePartAbove10000) {
  EXPECT_FALSE(flag(9999));
  EXPECT_TRUE(flag(10000));
  EXPECT_TRUE(flag(25000));
}

TEST(CellGroups, WritersReplaceOneGroupInPlace) {
  Single cell = 123456;
  // The flag is everything from the ten-thousands digit up, so clearing it drops the 12 of 123456.
  setFlag(cell, false);
  EXPECT_EQ(double(cell), 3456);
  setFlag(cell, true);
  EXPECT_EQ(double(cell), 13456);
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
}  // namespace tarno::data::groups
