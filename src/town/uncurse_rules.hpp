/// The uncursing's mark: which of a member's items the temple shows as
/// held fast ("!"). The choice itself is not bound to the marks.
#pragma once

#include "data/tables.hpp"

namespace tarno::town {

/// Whether item slot `slot` (1 up) of roster row `row` is marked: it is
/// equipped, and it is cursed in the slot or by the item itself, or its
/// alignment rule (while alignments are used) does not admit the member.
bool curseMarked(const data::Tables& t, int row, int slot);

}  // namespace tarno::town
