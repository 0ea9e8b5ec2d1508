/// The item picker: which item to edit, chosen on the item list pages by a
/// click (after a click on the edit screen, and always at entry) or typed as
/// its number (after a key).
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// Sets `state.currentItem` and gives true; false when the author leaves
/// the item editor with "戻る" (the click page only: the typed number has no
/// way back). The page shown is `state.selectionPage`, which
/// "次のページを見る" turns.
bool pickItem(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
