/// The number entry the editors share: a whole number within a range,
/// clicked on a grid of numbered boxes or typed on a prompt line; and the
/// editors' one typed-number prompt.
///
/// The picker's grid gives every value v a fixed place: column v MOD 17, row
/// INT(v / 17), 36 pixels apart from (16, 202); only a click strictly inside a
/// place across (the rows take the bands between them) chooses, keys
/// never do. Typed entry prints "Input min - max" on the row below the
/// field and asks again until the number, rounded down, lies in the range.
/// There is no cancel. A number pad is the same two paths on a grid and a
/// prompt of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.hpp"
#include "editor/numbered_grid.hpp"
#include "platform/geometry.hpp"

namespace tarno::editor {

/// The picker as the cells drive it: the caller stores the minimum in
/// `epb::kPickedNumber` and the maximum in `epb::kPickerMaximum`
/// (0 ≤ minimum ≤ maximum ≤ 101); for typed entry 2 in `pb::kClickFlag` and
/// the field's text column and row in `pb::kClickX` and `pb::kClickY`, for
/// the grid 0 or 1 there; the number comes back in `epb::kPickedNumber`.
void pickNumber(Context& ctx);

/// The text cell where a typed number is entered.
struct TypedCell {
  int column;
  int row;
};

/// The editors' one call of the picker: sets its cells (the range, and the
/// click flag 2 with the typed cell when one is given, else 0) and returns
/// the whole number chosen. The caller clears the screen and prints its
/// question first.
int pickNumberAt(Context& ctx, int minimum, int maximum, std::optional<TypedCell> typedAt);

/// Where a typed number is asked: the hint (its lead word, then the range)
/// and the cell where the answer is typed.
struct TypedPrompt {
  std::string_view lead;
  int hintColumn, hintRow;
  TypedCell answer;
  std::optional<int> colour;  ///< set before the hint; without it the caller's colour stays
};

/// A whole number from `minimum` to `maximum` clicked on `grid`: the boxes
/// of the range are drawn and stay for the caller to clear; a click on any
/// other place, or a key, is refused.
int clickNumber(Context& ctx, const NumberedGrid& grid, int minimum, int maximum);

/// A whole number from `minimum` to `maximum` typed at `prompt`: a fraction
/// is rounded down, and anything out of the range is asked again.
int typeNumber(Context& ctx, const TypedPrompt& prompt, int minimum, int maximum);

/// A number pad: its own grid for clicks and its own prompt for typing.
struct NumberPad {
  NumberedGrid grid;
  TypedPrompt typed;
};

/// A whole number from `minimum` to `maximum` on `pad`, typed when `typed`,
/// else clicked; the caller says which way, and clears the pad after.
int pickOnPad(Context& ctx, const NumberPad& pad, int minimum, int maximum, bool typed);

/// The outline of the place of value `v` on the picker's grid (the box the
/// picker draws there).
platform::Rect gridPlace(int v);

/// The value whose grid place a click at (x, y) falls in, whether a box is
/// drawn there or not: strictly inside a place across, the rows banded from
/// y 196 + 36r; -1 outside every place.
int gridValueAt(int x, int y);

/// A typed answer: the line as typed and its numeric value.
struct TypedAnswer {
  std::string text;
  double value;
};

/// Asks `prompt` at (column, row) in text colour `colour` and gives the
/// typed line with its numeric value (0 when it begins with no number).
TypedAnswer askTypedLine(Context& ctx, int column, int row, std::string_view prompt, int colour = 7);

/// The numeric value of a line asked as `askTypedLine` asks it, as typed:
/// each caller rounds it as its screen says.
double askNumber(Context& ctx, int column, int row, std::string_view prompt, int colour = 7);

}  // namespace tarno::editor
