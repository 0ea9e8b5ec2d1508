/// A grid of numbered boxes the editors offer for a value to be clicked:
/// described once (first value, step, count, boxes per line, where the first
/// box stands, the pitches and the box size, where a label stands in its
/// box and how large, where a click reaches), drawn and hit-tested from the
/// one description.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/screen.hpp"

namespace tarno::editor {

struct NumberedGrid {
  int first = 1;    ///< the value of the first box
  int step = 1;     ///< between the values of two boxes in a row
  int count = 0;    ///< how many boxes
  int perLine = 1;  ///< boxes on one line
  int left = 0, top = 0;         ///< the first box's outline, top left
  int across = 0, down = 0;      ///< from one box to the next across and down
  int width = 0, height = 0;     ///< the outline's extent: right = left + width
  int labelOffset = 0;           ///< the label's x in its box for a one-digit value
  int widerLabelOffset = 0;      ///< and for a value of more digits
  int labelColour = 13;
  int hundredLabelOffset = widerLabelOffset;  ///< the label's x for the value 100
  int labelDown = 0;             ///< the label's y in its box
  int labelSize = 1;             ///< the label's magnification, across and down
  int bandTop = top;             ///< where the first line's band of clicks begins
  /// Where a click may choose at all. Without it nothing above the first
  /// line chooses and the last line takes everything below.
  std::optional<platform::Rect> reach = std::nullopt;
  bool edgesChoose = true;       ///< false: only a click strictly inside a box across

  /// The value of box `i` (0 first).
  int valueOf(int i) const { return first + step * i; }
};

/// The outline of box `i`.
struct BoxPlace {
  int left, top, right, bottom;
};
BoxPlace boxPlace(const NumberedGrid& grid, int i);

/// The label of a value as a number prints: a blank, then the digits.
std::string gridLabel(int value);

/// Where the label of `value` stands across in its box, by its digits.
int labelOffsetOf(const NumberedGrid& grid, int value);

/// Draws box `i` as a button with `label` in graphic text, `labelOffset`
/// pixels right of its left edge.
void drawBoxLabelled(platform::Screen& screen, const NumberedGrid& grid, int i, std::string_view label,
                     int labelOffset);

/// Draws every box as a button with its label in graphic text.
void drawNumberedGrid(platform::Screen& screen, const NumberedGrid& grid);

/// Draws only the boxes whose values lie from `minimum` to `maximum`; the
/// others keep their places, empty.
void drawNumberedGrid(platform::Screen& screen, const NumberedGrid& grid, int minimum, int maximum);
/// Draws only the boxes whose value `offered` accepts; true when it drew any.
bool drawNumberedGrid(platform::Screen& screen, const NumberedGrid& grid, const std::function<bool(int)>& offered);

/// The value of the box a click at (x, y) chooses, drawn or not: across,
/// only a click inside a box's outline (a gap between boxes is nobody's);
/// down, each line takes the band from its band's top to the next line's.
/// Nothing outside the reach, nothing past the last box.
std::optional<int> numberAt(const NumberedGrid& grid, int x, int y);

}  // namespace tarno::editor
