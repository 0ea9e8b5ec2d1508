/// The spell settings of a class: the item menu of its eight items, holy
/// spells on the left and magic spells on the right, described once.
#pragma once

#include <vector>

#include "data/tables.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::classes_races {

/// The menu for class `cls`: "0" first, then items 1-8; items of a kind the
/// row lacks, and the school items while spells have no schools, are not
/// offered.
std::vector<ui::MenuEntry> spellMenuEntries(const data::Tables& t, int cls);

}  // namespace tarno::editor::classes_races
