/// The fixed geometry and colours of the program's one window: an 80 × 24
/// text grid over a 640 × 432 pixel surface, cells of 8 × 18 pixels.
#pragma once

#include <cstdint>

namespace tarno::platform {

inline constexpr int kSurfaceWidth = 640;
inline constexpr int kSurfaceHeight = 432;
inline constexpr int kColumns = 80;
inline constexpr int kRows = 24;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 18;

/// A band of text rows (each 18 pixel rows across the surface), `first` to `last` both included; empty when `first`
/// is above `last`.
struct TextRows {
  int first = 0;
  int last = -1;
  bool empty() const { return first > last; }
  bool operator==(const TextRows&) const = default;
};

inline constexpr TextRows kAllRows{0, kRows - 1};

/// A colour as 0x00RRGGBB.
using Rgb = std::uint32_t;

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

/// A rectangle of the surface, both corners included.
struct Rect {
  int left;
  int top;
  int right;
  int bottom;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

/// The 8 text colours (0 black, 1 blue, 2 red, 3 magenta, 4 green, 5 cyan,
/// 6 yellow, 7 white). Error 5 for any other number.
Rgb textColour(int colour);

/// The 16 graphics colours (0 black, 1 grey, 2 navy, 3 blue, 4 maroon, 5 red, 6 purple, 7 magenta, 8 dark green,
/// 9 green, 10 teal, 11 cyan, 12 olive, 13 yellow, 14 silver, 15 white). Error 5 for any other number.
Rgb graphicsColour(int colour);

}  // namespace tarno::platform
