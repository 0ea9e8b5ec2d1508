/*
 * Lays out, draws and hit-tests the choice boxes of the rule pages and prints their texts. A page
 * passes the same boxes to drawBoxes and boxAt, which keeps the drawn and the clickable areas
 * together.
 */
#include "editor/system/combat_page_kit.hpp"

namespace tarno::editor::system::combat {

void question(platform::Screen& screen, int column, int row, std::string_view text) {
  screen.setColour(7);
  ui::printAt(screen, column, row, text);
}

void hint(platform::Screen& screen, int column, int row, std::string_view text) {
  screen.setColour(6);
  ui::printAt(screen, column, row, text);
}

std::vector<platform::Rect> boxColumn(int x1, int x2, int top, int step, int height, int count) {
  std::vector<platform::Rect> boxes;
  // With top 134, step 72 and height 37, box 1 runs from 206 to 243.
  for (int i = 0; i < count; ++i) boxes.push_back({x1, top + i * step, x2, top + i * step + height});
  return boxes;
}

void drawBoxes(platform::Screen& screen, std::span<const platform::Rect> boxes) {
  for (const platform::Rect& b : boxes) ui::drawButton(screen, b.left, b.top, b.right, b.bottom);
}

std::optional<int> boxAt(std::span<const platform::Rect> boxes, int x, int y) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].contains(x, y)) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace tarno::editor::system::combat
