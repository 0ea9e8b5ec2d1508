// A numbered grid hit-tested from its description: the boxes across, the
// gaps between them, and the bands of its lines.

#include "editor/numbered_grid.hpp"

#include <gtest/gtest.h>

namespace tarno::editor {
namespace {

/// Forty values 1-40 in two lines of twenty boxes, 32 pixels apart.
const NumberedGrid kForty{.first = 1,
                          .step = 1,
                          .count = 40,
                          .perLine = 20,
                          .left = 0,
                          .top = 396,
                          .across = 32,
                          .down = 18,
                          .width = 30,
                          .height = 17,
                          .labelOffset = 3,
                          .widerLabelOffset = -1};

TEST(NumberedGrid, AClickChoosesTheBoxAcrossAndTheLineDown) {
  struct Case {
    int x, y;
    std::optional<int> value;
  };
  const Case cases[] = {
      {0, 396, 1},   {30, 413, 1},  {31, 400, std::nullopt}, {32, 400, 2},  {0, 414, 21},
      {30, 431, 21}, {639, 400, std::nullopt},                {638, 431, 40},
      {620, 431, 40}, {10, 395, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(numberAt(kForty, c.x, c.y), c.value) << c.x << "," << c.y;
}

TEST(NumberedGrid, PlacesAndLabels) {
  const BoxPlace last = boxPlace(kForty, 39);
  EXPECT_EQ(last.left, 608);
  EXPECT_EQ(last.top, 414);
  EXPECT_EQ(last.right, 638);
  EXPECT_EQ(last.bottom, 431);
  EXPECT_EQ(gridLabel(7), " 7");
  EXPECT_EQ(gridLabel(23), " 23");
  const NumberedGrid stepped{.first = 10, .step = 5, .count = 3, .perLine = 3, .across = 40, .width = 30, .height = 10};
  EXPECT_EQ(numberAt(stepped, 85, 5), 20);
}

}  // namespace
}  // namespace tarno::editor
