/// An item's resistance to the six elements of monster attacks (fire,
/// blizzard, poison, stone, drain, paralysis): the switch of each, flipped
/// as the sheet shows it, and the element's resistance screen with its
/// breath and spell damage cuts, for one item or for every item. The screen
/// is a step of its own: its editors, and the status nullifications and
/// effect conditions it leads to, all come back to it, and only its "0"
/// leaves it, for the edit screen.
#pragma once

#include <vector>

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::item {

/// Fields 38-43: the element's switch, off where the sheet shows it on and
/// on where it shows it off; switched on, the resistance screen follows.
ItemStep switchResistance(Context& ctx, ItemState& state);

/// The resistance screen of element field 38-43 drawn anew, and its wait.
ItemStep resistMenu(Context& ctx, ItemState& state);

/// The screen's entries "1"-"6" and "0" for element field 38-43: an entry
/// the element does not offer is red, without a button, yet hit-tested.
std::vector<ui::MenuEntry> resistEntries(int fieldNumber);

}  // namespace tarno::editor::item
