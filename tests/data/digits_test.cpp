#include "data/digits.hpp"

#include <gtest/gtest.h>

#include "core/error.hpp"

namespace tarno::data::digits {
namespace {

TEST(Digits, ReadGroups) {
  const double v = 1234567;
  EXPECT_EQ(digit(v, 0), 7);
  EXPECT_EQ(digit(v, 2), 5);
  EXPECT_EQ(pair(v, 2), 45);
  EXPECT_EQ(from(v, 4), 123);
  EXPECT_EQ(below(v, 3), 567);
}

// A damaged setting can name any position (a highest spell level of 11 reads
// digit 10): it is worked out as the arithmetic works it out.
TEST(Digits, APositionPastTheTableOfPowersIsWorkedOut) {
  const double v = 2147483647;
  EXPECT_EQ(digit(v, 9), 2);
  EXPECT_EQ(digit(v, 10), 0);
  EXPECT_EQ(from(v, 38), 0);
  EXPECT_EQ(withDigit(v, 10, 3), v + 3e10);
  try {
    digit(v, 39);  // 10^39 is past the single range
    FAIL() << "10^39 was taken";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), error::kOverflow);
  }
}

TEST(Digits, WritersKeepEveryOtherDigit) {
  struct Case {
    double before;
    double after;
    double (*write)(double);
  };
  const Case cases[] = {
      {1234567, 1234067, [](double v) { return withDigit(v, 2, 0); }},
      {1234567, 1299567, [](double v) { return withPair(v, 3, 99); }},
      {1234567, 84567, [](double v) { return withFrom(v, 4, 8); }},
      {7, 507, [](double v) { return withDigit(v, 2, 5); }},
      {1234567, 1234089, [](double v) { return withBelow(v, 3, 89); }},
  };
  for (const Case& c : cases) EXPECT_EQ(c.write(c.before), c.after) << c.before;
}

TEST(Digits, FlipDigitFlagGoesByWhatTheDigitShows) {
  struct Case {
    double before;
    int n;
    double after;
  };
  const Case cases[] = {
      {1000, 0, 1001},  // off: on
      {1001, 0, 1000},  // on: off
      {1002, 0, 1000},  // a damaged digit switches off and keeps the skills above it
      {11001, 0, 11000},
      {40307, 1, 40317},
      {40317, 1, 40307},
      {40327, 1, 40307},
  };
  for (const Case& c : cases) {
    Single cell = c.before;
    flipDigitFlag(cell, c.n);
    EXPECT_EQ(static_cast<double>(cell), c.after) << c.before;
  }
}

}  // namespace
}  // namespace tarno::data::digits
