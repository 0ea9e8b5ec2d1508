/// What is left of a broken or used-up item: its follow-on item takes the
/// slot, carried and free of any curse.
#pragma once

#include "data/tables.hpp"

namespace tarno::party {

/// Rewrites item slot `slot` (1 to the slot count) of the adventurer in
/// roster row `row` with the follow-on item of
/// the item there; it is identified when the broken one was, or when items
/// have no unidentified names. A follow-on item 0 leaves no item (10000 when
/// identified). No other slot moves and nothing is drawn.
void replaceBrokenItem(data::Tables& t, int row, int slot);

}  // namespace tarno::party
