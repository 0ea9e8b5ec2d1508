/*
 * Turns one grid description into box outlines, drawn buttons and the value under a click. Boxes
 * are handled by index, counted along each line, and become values only for labels, range tests
 * and answers. The divisions need perLine and across above zero.
 */
#include "editor/numbered_grid.hpp"

#include <algorithm>

#include "data/line_format.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor {
namespace {

constexpr int kOneDigitLimit = 10;
constexpr int kHundred = 100;

// Rounds up, so a part-filled line counts: 102 boxes at 17 a line give 118 / 17 = 6 lines, 103
// give 7.
int lines(const NumberedGrid& grid) { return (grid.count + grid.perLine - 1) / grid.perLine; }

void drawBox(platform::Screen& screen, const NumberedGrid& grid, int i) {
  const int value = grid.valueOf(i);
  drawBoxLabelled(screen, grid, i, gridLabel(value), labelOffsetOf(grid, value));
}

bool withinReach(const NumberedGrid& grid, int x, int y) {
  if (grid.reach) return grid.reach->contains(x, y);
  return y >= grid.top;
}

}  // namespace

// A negative value is not taken for one digit and gets the wider offset.
int labelOffsetOf(const NumberedGrid& grid, int value) {
  if (value >= 0 && value < kOneDigitLimit) return grid.labelOffset;
  return value == kHundred ? grid.hundredLabelOffset : grid.widerLabelOffset;
}

void drawBoxLabelled(platform::Screen& screen, const NumberedGrid& grid, int i, std::string_view label,
                     int labelOffset) {
  const BoxPlace box = boxPlace(grid, i);
  ui::drawButton(screen, box.left, box.top, box.right, box.bottom);
  screen.graphicText(box.left + labelOffset, box.top + grid.labelDown, label, grid.labelColour, grid.labelSize,
                     grid.labelSize);
}

BoxPlace boxPlace(const NumberedGrid& grid, int i) {
  const int left = grid.left + grid.across * (i % grid.perLine);
  const int top = grid.top + grid.down * (i / grid.perLine);
  return {left, top, left + grid.width, top + grid.height};
}

std::string gridLabel(int value) { return data::singleText(static_cast<float>(value)); }

void drawNumberedGrid(platform::Screen& screen, const NumberedGrid& grid) {
  for (int i = 0; i < grid.count; ++i) drawBox(screen, grid, i);
}

void drawNumberedGrid(platform::Screen& screen, const NumberedGrid& grid, int minimum, int maximum) {
  for (int i = 0; i < grid.count; ++i) {
    const int value = grid.valueOf(i);
    if (value >= minimum && value <= maximum) drawBox(screen, grid, i);
  }
}

bool drawNumberedGrid(platform::Screen& screen, const NumberedGrid& grid, const std::function<bool(int)>& offered) {
  bool drawn = false;
  for (int i = 0; i < grid.count; ++i) {
    if (!offered(grid.valueOf(i))) continue;
    drawBox(screen, grid, i);
    drawn = true;
  }
  return drawn;
}

std::optional<int> numberAt(const NumberedGrid& grid, int x, int y) {
  if (!withinReach(grid, x, y) || x < grid.left || y < grid.bandTop) return std::nullopt;
  const int line = grid.down > 0 ? std::min((y - grid.bandTop) / grid.down, lines(grid) - 1) : 0;
  const int column = (x - grid.left) / grid.across;
  const int into = x - grid.left - column * grid.across;
  // A pitch of 36 and a width of 30 leave a gap: with left 16, x 50 is 34 pixels into column 0 and
  // chooses nothing.
  if (column >= grid.perLine || into > grid.width) return std::nullopt;
  if (!grid.edgesChoose && (into == 0 || into == grid.width)) return std::nullopt;
  const int i = line * grid.perLine + column;
  // The last line may be short of boxes.
  if (i >= grid.count) return std::nullopt;
  return grid.valueOf(i);
}

}  // namespace tarno::editor
