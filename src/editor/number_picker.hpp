/// The number picker the editors share: a whole number within a range,
/// clicked on a grid of numbered boxes or typed on a prompt line.
///
/// The caller clears the screen and prints its question above the grid, then:
/// - stores the minimum in `epb::kPickedNumber` and the maximum in
///   `epb::kPickerMaximum` (0 ≤ minimum ≤ maximum ≤ 101);
/// - for typed entry stores 2 in `pb::kClickFlag` and the entry field's
///   text column and row in `pb::kClickX` and `pb::kClickY`; for the grid
///   stores 0 in `pb::kClickFlag` (or leaves the 0 or 1 its own last wait
///   left there);
/// - calls the picker and reads the number from `epb::kPickedNumber`.
///
/// The grid gives every value v a fixed place: column v MOD 17, row
/// INT(v / 17), 36 pixels apart from (16, 202); only a click strictly inside a
/// drawn box across (the rows take the bands between them) chooses, keys
/// never do. Typed entry prints "Input min - max" on the row below the
/// field and asks again until the number, rounded down, lies in the range.
/// There is no cancel.
#pragma once

#include "core/context.hpp"

namespace tarno::editor {

void pickNumber(Context& ctx);

}  // namespace tarno::editor
