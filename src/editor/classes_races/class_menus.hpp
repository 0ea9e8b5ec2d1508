/// The item menus of the class table's three pages for the class being
/// edited, each described once: the same entries draw the menu, decide
/// which items are offered and are hit-tested by its wait.
#pragma once

#include <vector>

#include "data/tables.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::classes_races {

/// An entry with its button's outline and its click area; the rest as a
/// default entry has it.
ui::MenuEntry boxEntry(int left, int top, int right, int bottom, ui::ClickArea area);

/// Page 1's items 1-7 and "0" for class `cls`.
std::vector<ui::MenuEntry> menuOneEntries(const data::Tables& t, int cls);
/// Page 2's items 1-3 and "0".
std::vector<ui::MenuEntry> menuTwoEntries(const data::Tables& t, int cls);
/// Page 3's items 1-4 and "0".
std::vector<ui::MenuEntry> menuThreeEntries(const data::Tables& t);

/// The item a click on a menu chooses: the first entry holding it, when it
/// is offered; "" for none.
std::string itemAt(const std::vector<ui::MenuEntry>& entries, int x, int y);

}  // namespace tarno::editor::classes_races
