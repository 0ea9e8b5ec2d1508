/// The field editors of the sheet's first rows: the item's two names, its
/// type, its price and the use by each class. Each changes the current item and goes on
/// at the edit screen.
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// Field 1, the true name, or 2, the unidentified name: typed, at most 16
/// bytes; an empty answer keeps a name and asks again for an empty one. A
/// new unidentified name of item 120 is at once the word of kind 7 when
/// item 120 carries it.
ItemStep editName(Context& ctx, ItemState& state);

/// The kind stored for type choice 1-10: the choices run in the shop's
/// order (shoes before accessories and belongings, the large kinds last).
int typeOfChoice(int choice);

/// Field 3: the type, chosen on ten buttons or by "1"-"9" and "A".
ItemStep editType(Context& ctx, ItemState& state);

/// Field 4: the price, typed, rounded down, 0 to 50,000,000 or asked again.
ItemStep editPrice(Context& ctx, ItemState& state);

/// Fields 5-19: the use by class 1-15 switched as the sheet shows it: a
/// class shown barred (any digit but 0) may equip the item, any other is
/// barred; the other classes' digits stay.
ItemStep switchClassUse(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
