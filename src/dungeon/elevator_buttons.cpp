/*
 * Lays the floors out in four rows, 1-9, 10-16, 17-23 and 24-30, and finds a clicked floor by
 * testing the point against those same rectangles.
 */
#include "dungeon/elevator_buttons.hpp"

#include "ui/screen_parts.hpp"

namespace tarno::dungeon {

ElevatorButton elevatorButton(int n) {
  if (n <= 9) return {26 * n + 177, 186, 26 * n + 202, 209, 26 * n + 182, 189};
  if (n <= 16) return {33 * n - 126, 210, 33 * n - 94, 233, 33 * n - 143, 213};
  if (n <= 23) return {33 * n - 357, 234, 33 * n - 325, 257, n <= 19 ? 33 * n - 374 : 33 * n - 373, 237};
  return {33 * n - 588, 258, 33 * n - 556, 281, 33 * n - 604, 261};
}

std::string elevatorLabel(int n) { return (n <= 9 ? std::string() : std::string(1, ' ')).append(std::to_string(n)); }

int elevatorClick(int x, int y) {
  if (x >= 390 && x <= 438 && y >= 164 && y <= 185) return 0;
  // The four rows together span x 203-436 and y 186-281, so other points are turned away before
  // the search; changed row formulas need these bounds changed too.
  if (x < 203 || x > 436 || y < 186 || y > 281) return -1;
  for (int n = 1; n <= 30; ++n) {
    const ElevatorButton b = elevatorButton(n);
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return n;
  }
  return -1;
}

int elevatorKey(std::string_view key) {
  const int n = ui::numberOfKey(key);
  return n <= 30 ? n : -1;
}

}  // namespace tarno::dungeon
