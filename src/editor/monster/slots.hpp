/// The slot menu (menu "4"): copy the monster onto another row, insert a
/// blank monster at its row, or delete it.
#pragma once

#include <optional>
#include <vector>

#include "editor/monster/monster_editor.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::monster {

enum class SlotChoice { Copy, Insert, Delete, Back };

/// The four buttons in the order of `SlotChoice`, each taking the clicks
/// strictly inside its outline's neighbours (x 98-338 and 378-586, y
/// 396-413 and 414-431).
std::vector<ui::MenuEntry> slotEntries();

/// The choice an entry of `slotEntries` makes for `monster`: nothing for the
/// insert on the last row.
std::optional<SlotChoice> slotChoiceOf(std::optional<std::size_t> entry, int monster);

/// Deletes the monster of `row`: rows row + 1 ... 359 move one up, in
/// ascending order, and row 359 becomes blank.
void deleteMonster(data::Tables& t, int row);
/// Inserts a blank monster at `row` (below 359): rows 358 ... row move one
/// down, in descending order, and the monster of row 359 is lost.
void insertMonster(data::Tables& t, int row);

/// The slot menu, then what it chose; back to the edit screen.
MonsterStep editSlots(Context& ctx, MonsterState& state);

}  // namespace tarno::editor::monster
