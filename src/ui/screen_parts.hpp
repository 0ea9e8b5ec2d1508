/// Small pieces the screens share: the usable button, printing at a place,
/// blanking rows, erasing an area, fixed-width numbers and the numeric value
/// of a key.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/screen.hpp"

namespace tarno::ui {

/// A usable button: the outline from (x1, y1) to (x2, y2) in colour 15 and,
/// one pixel inside it, a box filled with colour 1.
void drawButton(platform::Screen& screen, int x1, int y1, int x2, int y2);

/// A key's numeric value as the text-to-number conversion reads a single
/// key: a digit gives itself, anything else 0.
int keyValue(std::string_view key);

/// The key of number `n` (0-35) on a grid that counts past 9 in letters:
/// "0"-"9", then "A" for 10, "B" for 11 and so on.
std::string keyOfNumber(int n);

/// The number a key names on such a grid: a digit itself, a letter in
/// either case 10 for "A" onwards; -1 for any other key.
int numberOfKey(std::string_view key);

/// Prints `text` (CP932) from (column, row) in the current colour.
void printAt(platform::Screen& screen, int column, int row, std::string_view text);

/// A straight line of a figure, from (x1, y1) to (x2, y2).
struct LineSegment {
  int x1, y1, x2, y2;
};

/// Draws every line of a figure in `colour`.
void drawLines(platform::Screen& screen, std::span<const LineSegment> lines, int colour);

/// A text of a figure at a pixel position (UTF-8 in the source).
struct PlacedText {
  int x, y;
  const char* text;
};

/// How a number with more digits than its field is written: whole, behind
/// a "%", either straight after it ("%12345") or after the sign's place
/// ("% 12345", "%-12345").
enum class Overflow { Digits, SignAndDigits };

/// A whole number right-aligned in exactly `width` characters, without sign
/// position or trailing blank, a "-" taking one of the characters; a number
/// too wide for the field is written in its overflow form, wider than the
/// field.
std::string fixedWidth(long long v, int width, Overflow form);

/// The screens' right-aligned number: `fixedWidth` with the "%" and digits
/// overflow.
std::string rightAligned(long long v, int width);

/// Removes what stands in the area (x1, y1)-(x2, y2): fills it with graphics
/// colour 0 and blanks every text cell wholly inside it (the text grid is
/// kept apart from the graphics, so filling alone would leave the text).
void eraseBox(platform::Screen& screen, int x1, int y1, int x2, int y2);

/// Writes 79 blanks from column 0 on each row from `first` to `last`.
void blankRows(platform::Screen& screen, int first, int last);

/// Writes `width` blanks from `column` on `row`.
void blankText(platform::Screen& screen, int column, int row, int width);

/// Writes `width` blanks from `column` on each row from `first` to `last`.
void blankRows(platform::Screen& screen, int first, int last, int column, int width);

}  // namespace tarno::ui
