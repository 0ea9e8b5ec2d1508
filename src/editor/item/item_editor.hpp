/// The item editor: one item of the scenario's 360 at a time on the item
/// sheet, with the next and previous items, a picker, and one editor per
/// field. It changes the tables in memory only; the editor's save writes
/// them. Its steps run under one driver; a field editor is a function that
/// returns the step to go on at.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"

namespace tarno::editor::item {

enum class ItemStep {
  Pick = sites::kEditorItem.first,  ///< the item picker, first thing at entry
  EditScreen,                       ///< the edit screen drawn anew
  EditWait,                         ///< its wait, the screen as it stands
  Field,                            ///< a field the guard let pass: the sheet first where due, then its editor
  ResistMenu,                       ///< the resistance screen of element field 38-43, drawn anew
  SpellNull,                        ///< the spell nullification screen, where its own editors come back
  Leave = 0,                        ///< back to the editor's main menu
};
static_assert(sites::keepsTo(sites::kEditorItem, ItemStep::Pick, ItemStep::SpellNull),
              "the item editor's steps keep to their site range");

/// The working values of one call of the item editor, shared by the frame
/// and every field editor; they start afresh at each call.
struct ItemState {
  int currentItem = 1;    ///< 1-360, the row of `ItemTable` and `ItemNames`
  int fieldNumber = 0;    ///< 1-69: the field editor chosen (and a family's member)
  bool byKey = false;     ///< the last input of the edit screen was a key (typed answers), not a click (grids)
  int selectionPage = 0;  ///< 0-2: the page the item lists show first
};

/// The item editor from its picker to its way back to the main menu.
void editItems(Context& ctx);

}  // namespace tarno::editor::item
