/// Small pieces the shell's screens share: the usable button, printing at a
/// place, blanking rows and the numeric value of a key.
#pragma once

#include <string_view>

#include "platform/screen.hpp"

namespace tarno::ui {

/// A usable button: the outline from (x1, y1) to (x2, y2) in colour 15 and,
/// one pixel inside it, a box filled with colour 1.
void drawButton(platform::Screen& screen, int x1, int y1, int x2, int y2);

/// A key's numeric value as the text-to-number conversion reads a single
/// key: a digit gives itself, anything else 0.
int keyValue(std::string_view key);

/// Prints `text` (CP932) from (column, row) in the current colour.
void printAt(platform::Screen& screen, int column, int row, std::string_view text);

/// Writes 79 blanks from column 0 on each row from `first` to `last`.
void blankRows(platform::Screen& screen, int first, int last);

}  // namespace tarno::ui
