/*
 * Checks an array of fixed extents whose subscripts may be fractional: each is rounded to a whole
 * number first and then tested against its own extent. Failures are compared as error numbers
 * through errorOf, where -1 means that none was raised.
 */
#include "core/checked_array.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "error_of.hpp"

namespace {

using tarno::CheckedArray;
using tarno::test::errorOf;
namespace error = tarno::error;

TEST(CheckedArray, StartsValueInitialised) {
  const CheckedArray<int, 4> numbers;
  for (int n : numbers) EXPECT_EQ(n, 0);
  const CheckedArray<std::string, 2, 3> texts;
  EXPECT_EQ(texts(1, 2), "");
}

TEST(CheckedArray, SubscriptOutsideAnExtentIsError9) {
  CheckedArray<int, 5> table;
  struct Case {
    double subscript;
    int number;  // -1: the subscript is valid
  };
  const std::vector<Case> cases{
      {-1, error::kSubscript}, {5, error::kSubscript},  {4.5, error::kSubscript},  // 4.5 becomes 5
      {-0.5, error::kSubscript},                                                   // becomes -1
      {-0.4, -1},              {4.4, -1},               {1e12, error::kOverflow},
  };
  // Rounding goes first, so -0.4 becomes 0 and passes, while 1e12 overflows before its range is
  // tested.
  for (const Case& c : cases) EXPECT_EQ(errorOf([&] { table(c.subscript) = 1; }), c.number) << c.subscript;
  EXPECT_EQ(errorOf([&] { table(-1) = 1; }), error::kSubscript);
  EXPECT_EQ(errorOf([&] { table(5u) = 1; }), error::kSubscript);
}

TEST(CheckedArray, FractionalSubscriptIsMadeWhole) {
  CheckedArray<int, 5> table;
  table(2.5) = 7;  // halves away from zero: index 3
  EXPECT_EQ(table(3), 7);
  EXPECT_EQ(table(2), 0);
  table(0.4) = 9;
  EXPECT_EQ(table(0), 9);
}

TEST(CheckedArray, LastSubscriptRunsFastest) {
  CheckedArray<int, 3, 4> table;
  table(1, 2) = 5;
  EXPECT_EQ(*std::next(table.begin(), 1 * 4 + 2), 5);
  EXPECT_EQ(errorOf([&] { table(3, 0); }), error::kSubscript);
  // Flat position 4 lies within the 12 cells, yet the subscript is refused because the second
  // extent is 4.
  EXPECT_EQ(errorOf([&] { table(0, 4); }), error::kSubscript);
  EXPECT_EQ(errorOf([&] { table(2, 3); }), -1);

  CheckedArray<int, 2, 3, 4> cube;
  cube(1, 2, 3) = 8;
  // (1 * 3 + 2) * 4 + 3 = 23, the last of 24 cells.
  EXPECT_EQ(*std::next(cube.begin(), (1 * 3 + 2) * 4 + 3), 8);
  EXPECT_EQ(cube.extent(1), 3u);
}

}  // namespace
