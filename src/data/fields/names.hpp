/// The true names of items and monsters as a damaged floor or a hand-edited
/// table may point at them: a number the table has no row for names nothing.
#pragma once

#include <string>

#include "data/tables.hpp"

namespace tarno::data::names {

/// The true name of item `item`, 1-360; empty for 0 (no item) and for any
/// number outside the items.
std::string itemName(const Tables& t, int item);

/// The true name of the monster in row `row`, 0-359; empty outside them.
std::string monsterName(const Tables& t, int row);

}  // namespace tarno::data::names
