/// The field editors of the shop's starting stock, the armour-class change
/// while worn and a weapon's damage dice. Each changes the current item and
/// goes on at the edit screen.
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// Field 48: typed always, 0-999 or 9999 (unlimited), into both stocks.
ItemStep editStock(Context& ctx, ItemState& state);

/// Field 49: −30 to 30, typed after a key or on the signed grid after a click.
ItemStep editArmourClass(Context& ctx, ItemState& state);

/// Field 30: faces, count and constant, 0-90 each, typed after a key (each
/// asked again alone) or on three grids after a click; the dice are stored
/// before the constant is asked.
ItemStep editDamageDice(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
