/*
 * Feeds tables of doubles to the number conversions and arithmetic and compares each result
 * exactly, mostly at the edges of the 32-bit and float ranges. Failing inputs go through
 * errorOf(), which turns the raised error into its number and gives -1 when nothing is raised, so
 * a missing error shows up as a mismatch.
 */
#include "core/numbers.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/error.hpp"
#include "error_of.hpp"

namespace {

using tarno::test::errorOf;
namespace num = tarno::num;
namespace error = tarno::error;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct WholeCase {
  double v;
  std::int32_t expected;
};

struct ErrorCase {
  double v;
  int number;
};

// The range applies to the rounded value, not to the input: 2147483647.4 becomes 2147483647 and
// fits, though it is above the largest 32-bit integer.
TEST(Numbers, WholeRoundsHalvesAwayFromZero) {
  const std::vector<WholeCase> cases{
      {0.0, 0},          {-0.0, 0},           {2.5, 3},
      {-2.5, -3},        {2.4999, 2},         {-0.5, -1},
      {0.5, 1},          {7.5, 8},            {2147483647.4, 2147483647},
      {-2147483648.4, -2147483647 - 1},       {-2147483647.5, -2147483647 - 1},
  };
  for (const WholeCase& c : cases) EXPECT_EQ(num::whole(c.v), c.expected) << c.v;
}

// From .5 on, rounding away from zero leaves the range: 2147483647.5 would be 2147483648. Infinity
// counts as overflow, while NaN has an error number of its own.
TEST(Numbers, WholeErrors) {
  const std::vector<ErrorCase> cases{
      {2147483647.5, error::kOverflow}, {-2147483648.5, error::kOverflow}, {1e10, error::kOverflow},
      {kInf, error::kOverflow},         {-kInf, error::kOverflow},         {kNaN, error::kInvalidArgument},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(errorOf([&] { num::whole(c.v); }), c.number) << c.v;
}

// Ties to even make the two ends differ: -2147483648.5 goes to -2147483648 and fits, while
// 2147483647.5 goes to 2147483648 and does not. The inputs next to 0.5 catch rounding done by
// adding 0.5 first, since 0.49999999999999994 + 0.5 is already 1.0 in a double.
TEST(Numbers, Int32CellRoundsTiesToEven) {
  const std::vector<WholeCase> cases{
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {-0.5, 0}, {1.5, 2}, {2.6, 3},
      {-2.6, -3}, {1999999999.0, 1999999999}, {2147483646.5, 2147483646},
      {-2147483648.5, -2147483647 - 1},  // the tie goes to the even end of the range
      {-0.49999999999999994, 0},         {0.49999999999999994, 0},
  };
  for (const WholeCase& c : cases) EXPECT_EQ(num::toInt32Cell(c.v), c.expected) << c.v;
}

TEST(Numbers, Int32CellErrors) {
  const std::vector<ErrorCase> cases{
      {2147483647.5, error::kOverflow}, {-2147483649.5, error::kOverflow}, {kInf, error::kOverflow},
      {kNaN, error::kInvalidArgument},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(errorOf([&] { num::toInt32Cell(c.v); }), c.number) << c.v;
}

// Flooring moves the limits again: 2147483647.9 still fits, but -2147483648.1 floors to
// -2147483649 and overflows.
TEST(Numbers, IntFloor) {
  const std::vector<WholeCase> cases{
      {2.7, 2}, {-2.5, -3}, {-0.5, -1}, {3.0, 3}, {2147483647.9, 2147483647}, {-2147483648.0, -2147483647 - 1},
  };
  for (const WholeCase& c : cases) EXPECT_EQ(num::intFloor(c.v), c.expected) << c.v;

  const std::vector<ErrorCase> errors{
      {2147483648.0, error::kOverflow}, {-2147483648.1, error::kOverflow}, {-kInf, error::kOverflow},
      {kNaN, error::kInvalidArgument},
  };
  for (const ErrorCase& c : errors) EXPECT_EQ(errorOf([&] { num::intFloor(c.v); }), c.number) << c.v;
}

TEST(Numbers, ToSingle) {
  // Floats just below 2^128 are 2^104 apart, so FLT_MAX + 2^103 is the tie between FLT_MAX and
  // 2^128. The tie rounds up to infinity, and the next double towards zero is the largest input
  // that still gives FLT_MAX.
  const double justBelowOverflow = std::nextafter(static_cast<double>(FLT_MAX) + 0x1p103, 0.0);
  struct Case {
    double v;
    float expected;
  };
  const std::vector<Case> cases{
      {0.1, 0.1f},
      {123456.7, 123456.7f},
      {16777217.0, 16777216.0f},  // ties to even
      {FLT_MAX, FLT_MAX},
      {justBelowOverflow, FLT_MAX},
      {-justBelowOverflow, -FLT_MAX},
      {1e-50, 0.0f},
  };
  // A value too small for a float, such as 1e-50, comes back as 0 and is no error.
  for (const Case& c : cases) EXPECT_EQ(num::toSingle(c.v), c.expected) << c.v;

  const std::vector<ErrorCase> errors{
      {static_cast<double>(FLT_MAX) + 0x1p103, error::kOverflow},  // rounds to infinity
      {-1e39, error::kOverflow},
      {kInf, error::kOverflow},
      {kNaN, error::kInvalidArgument},
  };
  for (const ErrorCase& c : errors) EXPECT_EQ(errorOf([&] { num::toSingle(c.v); }), c.number) << c.v;
}

// Both operands are made whole before the division, so 7.5 MOD 2 is 8 MOD 2 = 0. The pair
// -2147483648 and -1 needs care: its quotient does not fit 32 bits, which makes the plain C++ %
// undefined, yet the result has to be 0.
TEST(Numbers, ModTakesTheSignOfTheDividend) {
  struct Case {
    double a, b;
    std::int32_t expected;
  };
  const std::vector<Case> cases{
      {7, 3, 1},    {-7, 3, -1},   {7, -3, 1},  {-7, -3, -1}, {7.5, 2, 0},  {6, 3, 0},
      {7, 2.5, 1},  // 2.5 becomes 3
      {-2147483648.0, -1, 0},  {-2147483648.0, 1, 0}, {2147483647.0, 2, 1}, {5, 0.5, 0},  // 0.5 becomes 1
  };
  for (const Case& c : cases) EXPECT_EQ(num::mod(c.a, c.b), c.expected) << c.a << " MOD " << c.b;
}

// The zero check belongs after the rounding, because 0.4 is not zero until it is made whole. A
// dividend of 3e9 fails on its own conversion.
TEST(Numbers, ModErrors) {
  struct Case {
    double a, b;
    int number;
  };
  const std::vector<Case> cases{
      {7, 0, error::kDivisionByZero},
      {7, 0.4, error::kDivisionByZero},   // 0 once made whole
      {7, -0.4, error::kDivisionByZero},
      {3e9, 2, error::kOverflow},
      {7, kNaN, error::kInvalidArgument},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf([&] { num::mod(c.a, c.b); }), c.number) << c.a << " MOD " << c.b;
}

// The cases sit on both sides of each limit: -1 - 2147483647 is exactly the minimum and fits,
// while -2 - 2147483647 is one too low. 0 minus the minimum fails because 2147483648 has no 32-bit
// form.
TEST(Numbers, LongDifferenceIsErrorSixBeyondALong) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t a, b;
    std::optional<std::int32_t> difference;  ///< none: error 6
  };
  const std::vector<Case> cases{
      {1000, 400, 600},   {-1, kMax, kMin},      {kMax, 0, kMax},       {0, kMin + 1, kMax},
      {1000, kMin, {}},   {kMax, -1, {}},        {-2, kMax, {}},        {0, kMin, {}},
  };
  for (const Case& c : cases) {
    if (c.difference) {
      EXPECT_EQ(num::longDifference(c.a, c.b), *c.difference) << c.a << " - " << c.b;
    } else {
      EXPECT_EQ(errorOf([&] { num::longDifference(c.a, c.b); }), error::kOverflow) << c.a << " - " << c.b;
    }
  }
}

TEST(Numbers, Divide) {
  EXPECT_DOUBLE_EQ(num::divide(7, 2), 3.5);
  EXPECT_DOUBLE_EQ(num::divide(-1, 4), -0.25);
  // Negative zero compares equal to zero and raises the same error, and 0 / 0 raises it too
  // instead of giving NaN.
  EXPECT_EQ(errorOf([] { num::divide(1, 0.0); }), error::kDivisionByZero);
  EXPECT_EQ(errorOf([] { num::divide(1, -0.0); }), error::kDivisionByZero);
  EXPECT_EQ(errorOf([] { num::divide(0, 0); }), error::kDivisionByZero);
}

}  // namespace
