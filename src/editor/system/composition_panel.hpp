/// The composition (1) list as data: its 24 rows of general rules with
/// their current values, then the back button. The screen draws it with
/// `drawPanel` and hit-tests its entries.
#pragma once

#include <vector>

#include "data/tables.hpp"
#include "editor/system/dialog_kit.hpp"

namespace tarno::editor::system {

inline constexpr int kCompositionRows = 24;
/// The place of the back button after the rows.
inline constexpr int kCompositionBackButton = kCompositionRows;

/// The rows of the list, each with its key ("1"-"9", "A"-"N", "P"), its box
/// (none while its item cannot be used), its click band (x 8-306) and its
/// value; then the back button ("0", its band from (380, 414) to the
/// surface's corner).
std::vector<PanelRow> compositionRows(const data::Tables& t);

/// Whether item `item` (1-24) can be chosen now.
bool compositionItemAvailable(const data::Tables& t, int item);

}  // namespace tarno::editor::system
