// The digit switch the system editor's screens share: it flips what the
// screen shows and keeps every other digit, a damaged digit included.

#include "data/fields/settings_cells.hpp"

#include <gtest/gtest.h>

#include "tables_fixture.hpp"

namespace tarno::data::settings::cells {
namespace {

using FlipDigitFlag = testing::TablesTest;

TEST_F(FlipDigitFlag, ZeroBecomesOneAndAnyOtherDigitZero) {
  constexpr int kCell = 81;
  struct Case {
    int stored, digit, flipped;
  };
  const Case cases[] = {
      {40307, 1, 40317}, {40317, 1, 40307}, {40327, 1, 40307}, {40397, 1, 40307},
      {0, 1, 10},        {0, 0, 1},         {9, 0, 0},         {12345, 4, 2345},
  };
  for (const Case& c : cases) {
    setValue(t, kCell, c.stored);
    flipDigitFlag(t, kCell, c.digit);
    EXPECT_EQ(value(t, kCell), c.flipped) << c.stored << " digit " << c.digit;
  }
}

}  // namespace
}  // namespace tarno::data::settings::cells
