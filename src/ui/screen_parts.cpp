/*
 * Implements shared drawing and key helpers on two layers: boxes and lines go to the graphics,
 * blanks and text to the text grid. `eraseBox` joins both, converting pixels to whole cells before
 * it calls `blankRows`.
 */
#include "ui/screen_parts.hpp"

#include <algorithm>
#include <string>

#include "platform/geometry.hpp"

namespace tarno::ui {

void drawButton(platform::Screen& screen, int x1, int y1, int x2, int y2) {
  screen.box(x1, y1, x2, y2, 15);
  screen.filledBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 1);
}

// A result of 0 means either the key "0" or a non-digit, so callers that give "0" a meaning
// compare the key itself first.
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

std::string fixedWidth(long long v, int width, Overflow form) {
  std::string text = std::to_string(v);
  // Checking the length first keeps the unsigned subtraction from wrapping: 7 in width 3 gets two
  // blanks, -12 gets none.
  if (static_cast<int>(text.size()) <= width) return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
  if (form == Overflow::SignAndDigits && v >= 0) text.insert(0, 1, ' ');
  return "%" + text;
}

std::string rightAligned(long long v, int width) { return fixedWidth(v, width, Overflow::Digits); }

void eraseBox(platform::Screen& screen, int x1, int y1, int x2, int y2) {
  using platform::kCellHeight;
  using platform::kCellWidth;
  screen.filledBox(x1, y1, x2, y2, 0);
  // Corners may come in either order. The near edge rounds up and the far edge down, so partly
  // covered cells keep their text: with cells 8 wide, x 196 to 492 gives columns 25 to 60, pixels
  // 200 to 487.
  const int left = std::max(0, (std::min(x1, x2) + kCellWidth - 1) / kCellWidth);
  const int right = std::min(platform::kColumns - 1, (std::max(x1, x2) + 1) / kCellWidth - 1);
  const int top = std::max(0, (std::min(y1, y2) + kCellHeight - 1) / kCellHeight);
  const int bottom = std::min(platform::kRows - 1, (std::max(y1, y2) + 1) / kCellHeight - 1);
  // A negative width would become a huge unsigned length in `blankText`. Rows need no such test,
  // since their loop simply does not run.
  if (left > right) return;
  blankRows(screen, top, bottom, left, right - left + 1);
}

void drawLines(platform::Screen& screen, std::span<const LineSegment> lines, int colour) {
  for (const LineSegment& l : lines) screen.line(l.x1, l.y1, l.x2, l.y2, colour);
}

}  // namespace tarno::ui
