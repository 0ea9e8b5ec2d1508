/// The item editor's edit screen: a button over every sheet row that can be
/// edited, the sheet, and the navigation buttons; its wait, which leads to
/// the next or previous item, the picker, the copy menu, the effect
/// conditions, a chooser or a field; and the clearing of the prompt area
/// that every screen of the item editor shares.
#pragma once

#include <vector>

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::item {

/// Text rows 20-23 blanked, text colour 6, pixel rows 360-431 black.
void clearPrompt(Context& ctx);

/// What a place in the edit screen's entries stands for.
enum class EditEntry { Leave, Effects, Next, Previous, Pick, Copy, Row };

/// The edit screen's entries in the order its wait tests them: the four
/// navigation buttons after the way back and the effect area (undrawn),
/// then one entry per sheet row of the three columns, undrawn where the row
/// has no button so that the guard decides about it.
std::vector<ui::MenuEntry> editEntries(const data::Tables& t, int item);

/// The kind of entry at `place` of `editEntries`; for a row, its field
/// (left row r: r − 2; middle: r + 22; right: r + 46).
struct EntryMeaning {
  EditEntry kind;
  int fieldNumber = 0;
};
EntryMeaning meaningOf(std::size_t place);

/// The edit screen drawn anew for the current item.
ItemStep drawEditScreen(Context& ctx, const ItemState& state);

/// The edit screen's wait; sets `byKey` on every input.
ItemStep editWait(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
