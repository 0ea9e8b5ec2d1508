/// The limits of who may equip an item: by alignment (field 20), by sex
/// (21) and by race (22-29), each with the consequence for a character
/// outside it: the item cannot be equipped, or equipping it curses.
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

ItemStep editAlignmentLimit(Context& ctx, ItemState& state);
ItemStep editSexLimit(Context& ctx, ItemState& state);
/// The race's bit of the mask toggled; a newly excluded race asks the
/// consequence, which then holds for every excluded race.
ItemStep toggleRaceLimit(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
