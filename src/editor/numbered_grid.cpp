#include "editor/numbered_grid.hpp"

#include <algorithm>

#include "data/line_format.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor {
namespace {

constexpr int kOneDigitLimit = 10;

int lines(const NumberedGrid& grid) { return (grid.count + grid.perLine - 1) / grid.perLine; }

}  // namespace

BoxPlace boxPlace(const NumberedGrid& grid, int i) {
  const int left = grid.left + grid.across * (i % grid.perLine);
  const int top = grid.top + grid.down * (i / grid.perLine);
  return {left, top, left + grid.width, top + grid.height};
}

std::string gridLabel(int value) { return data::singleText(static_cast<float>(value)); }

void drawNumberedGrid(platform::Screen& screen, const NumberedGrid& grid) {
  drawNumberedGrid(screen, grid, [](int) { return true; });
}

bool drawNumberedGrid(platform::Screen& screen, const NumberedGrid& grid, const std::function<bool(int)>& offered) {
  bool drawn = false;
  for (int i = 0; i < grid.count; ++i) {
    const int value = grid.valueOf(i);
    if (!offered(value)) continue;
    const BoxPlace box = boxPlace(grid, i);
    ui::drawButton(screen, box.left, box.top, box.right, box.bottom);
    const int offset = value >= 0 && value < kOneDigitLimit ? grid.labelOffset : grid.widerLabelOffset;
    screen.graphicText(box.left + offset, box.top + grid.labelDown, gridLabel(value), grid.labelColour);
    drawn = true;
  }
  return drawn;
}

std::optional<int> numberAt(const NumberedGrid& grid, int x, int y) {
  if (y < grid.top || x < grid.left) return std::nullopt;
  const int line = grid.down > 0 ? std::min((y - grid.top + grid.bandAbove) / grid.down, lines(grid) - 1) : 0;
  const int column = (x - grid.left) / grid.across;
  if (column >= grid.perLine || x - grid.left - column * grid.across > grid.width) return std::nullopt;
  const int i = line * grid.perLine + column;
  if (i >= grid.count) return std::nullopt;
  return grid.valueOf(i);
}

}  // namespace tarno::editor
