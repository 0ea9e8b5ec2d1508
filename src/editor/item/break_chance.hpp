/// The editors of the chance in percent, 0-100, that an item breaks once it
/// has been used or its power has: typed on the prompt line after a key,
/// asked again until its whole part is in range, or chosen on the number
/// grid after a click, over a screen that shows the chance as it stands.
/// There is no way back without a value.
#pragma once

#include <string>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// One break chance: its question (CP932) with the columns where the grid's
/// screen puts it (row 7) and its note that keys are not taken (row 8), and
/// the digit group of the item that keeps it.
struct BreakChanceField {
  std::string question;
  int questionColumn, noteColumn;
  int (*read)(const data::Tables& t, int item);
  void (*write)(data::Tables& t, int item, int chance);
};

/// Asks for the current item's chance, stores it and goes on at the edit
/// screen.
ItemStep editBreakChance(Context& ctx, const ItemState& state, const BreakChanceField& field);

}  // namespace tarno::editor::item
