/// The item editor's "4": the menu over the current item's sheet that
/// copies the item onto another number, deletes it or inserts a new item
/// in its place, each after its own question. The caller redraws the edit
/// screen afterwards; item 1 never reaches it.
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// The menu and the operation chosen; "0" (or a cancel or a No) changes
/// nothing. The copy target's list page stays in `state.selectionPage`.
void runCopyMenu(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
