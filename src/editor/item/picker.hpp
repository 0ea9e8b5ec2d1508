/// The item picker: which item to edit, chosen on the item list pages by a
/// click (after a click on the edit screen, and always at entry) or typed as
/// its number (after a key).
#pragma once

#include <optional>
#include <string_view>

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// Sets `state.currentItem` and gives true; false when the author leaves
/// the item editor with "戻る" (the click page only: the typed number has no
/// way back). The page shown is `state.selectionPage`, which
/// "次のページを見る" turns.
bool pickItem(Context& ctx, ItemState& state);

/// An item 1-360 clicked on the list pages under `question` (CP932, white,
/// at column 13 of row 22), any of them, item 1 and empty ones too; nothing
/// for "取り消し". Keys are read and dropped. The first page shown is
/// `state.selectionPage`, which keeps the page last shown.
std::optional<int> pickListedItem(Context& ctx, ItemState& state, std::string_view question);

}  // namespace tarno::editor::item
