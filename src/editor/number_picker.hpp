/// The number picker the editors share: a whole number within a range,
/// clicked on a grid of numbered boxes or typed on a prompt line.
///
/// The caller clears the screen and prints its question above the grid, then:
/// - stores the minimum in `EditorParameterBlock` 17 and the maximum in 18
///   (0 ≤ minimum ≤ maximum ≤ 101);
/// - for typed entry stores 2 in `ParameterBlock` 33 and the entry field's
///   text column and row in 34 and 35; for the grid stores 0 in 33 (or leaves
///   the 0 or 1 its own last wait left there);
/// - calls the picker and reads the number from `EditorParameterBlock` 17.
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
