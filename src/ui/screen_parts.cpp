#include "ui/screen_parts.hpp"

#include <string>

namespace tarno::ui {

void drawButton(platform::Screen& screen, int x1, int y1, int x2, int y2) {
  screen.box(x1, y1, x2, y2, 15);
  screen.filledBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 1);
}

int keyValue(std::string_view key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : 0; }

std::string keyOfNumber(int n) {
  return std::string(1, n < 10 ? static_cast<char>('0' + n) : static_cast<char>('A' + n - 10));
}

int numberOfKey(std::string_view key) {
  if (key.size() != 1) return -1;
  const char c = key[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

void printAt(platform::Screen& screen, int column, int row, std::string_view text) {
  screen.locate(column, row);
  screen.print(text);
}

void blankRows(platform::Screen& screen, int first, int last) {
  for (int row = first; row <= last; ++row) {
    screen.locate(0, row);
    screen.print(std::string(79, ' '));
  }
}

void blankText(platform::Screen& screen, int column, int row, int width) {
  printAt(screen, column, row, std::string(static_cast<std::size_t>(width), ' '));
}

void blankRows(platform::Screen& screen, int first, int last, int column, int width) {
  for (int row = first; row <= last; ++row) blankText(screen, column, row, width);
}

void drawLines(platform::Screen& screen, std::span<const LineSegment> lines, int colour) {
  for (const LineSegment& l : lines) screen.line(l.x1, l.y1, l.x2, l.y2, colour);
}

}  // namespace tarno::ui
