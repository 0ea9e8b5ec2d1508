/// The spell editor's two number pads: a whole number within a range,
/// clicked on a grid of numbered boxes in the right-hand panel or typed on
/// the prompt band, as the key flag says the last answer was given.
#pragma once

#include "core/context.hpp"

namespace tarno::editor::spell {

/// Every value v has a fixed place: column v MOD `perRow`, row
/// INT(v / `perRow`). A click within the accepted bounds takes its row from
/// INT((y − `rowBase`) / `pitchY`) and its column from the box whose pixel
/// columns hold x; a gap between columns is nobody's.
struct Pad {
  int perRow;
  int left, top;             ///< the outline of value 0's place
  int pitchX, pitchY;
  int boxWidth, boxHeight;   ///< the outline runs from left to left + boxWidth
  int labelDx, labelDy;      ///< the label's place from the outline's corner
  int shiftBelowTen, shiftAtHundred;  ///< the label's shift across for short and long numbers
  int magnification;
  int clickLeft, clickTop, clickRight, clickBottom;
  int rowBase;
  int hintColumn, answerColumn;  ///< the typed prompt on row 23, the answer on row 22
};

/// Seven boxes a row, 0-104 within reach.
inline constexpr Pad kSmallPad{7, 392, 30, 36, 26, 30, 24, -1, 3, 4, -4, 1, 392, 30, 638, 418, 29, 30, 70};
/// Four large boxes a row, 0-31 within reach.
inline constexpr Pad kLargePad{4, 392, 30, 64, 48, 54, 42, -5, 4, 8, 0, 2, 392, 30, 638, 408, 27, 40, 60};

/// The value whose place holds (x, y), drawn or not; -1 outside every place.
int padValueAt(const Pad& pad, int x, int y);

/// A number from `minimum` to `maximum`: typed (rounded down, asked again
/// until it lies in the range) when `typed`, else clicked on the boxes,
/// which stay drawn for the caller to clear.
int askOnPad(Context& ctx, const Pad& pad, int minimum, int maximum, bool typed);

}  // namespace tarno::editor::spell
