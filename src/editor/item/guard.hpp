/// The item editor's fields: the one table of the 69 field numbers with
/// their key, their sheet row, whether the sheet is printed afresh before
/// their editor, and the editor; the guard that refuses a field that does
/// not apply to the scenario or the item; and the dispatch.
#pragma once

#include <string_view>

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// A field editor: it changes the current item and returns the step to go
/// on at (as a rule `ItemStep::EditScreen`).
using FieldEditor = ItemStep (*)(Context& ctx, ItemState& state);

/// One line of the table: the fields `first`-`last` (a family shares one).
struct FieldLine {
  int first, last;
  std::string_view key;  ///< the edit screen's key; a family's is its chooser's
  bool sheetFirst;       ///< the screen cleared and the sheet printed before the editor
  FieldEditor editor;
};

/// The line of field 1-69; nothing outside them.
const FieldLine* fieldLine(int fieldNumber);

/// The field a key of the edit screen names directly ("5"-"8", "A", "B",
/// "D"-"J", "L"-"T", in either case); 0 for any other key.
int fieldOfKey(std::string_view key);

/// Where field 1-69 stands on the sheet: its label's column and its row.
struct SheetPlace {
  int column, row;
};
SheetPlace sheetPlaceOf(int fieldNumber);

/// The guard: `ItemStep::Field` when the field applies, else back to the
/// wait with the screen as it stands (`EditWait`) or, for the refusals that
/// redraw after a key, the edit screen when `byKey`.
ItemStep guardField(const data::Tables& t, const ItemState& state);

/// The sheet printed afresh where the field's line asks for it, then the
/// field's editor.
ItemStep dispatchField(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
