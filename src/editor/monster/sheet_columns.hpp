// The sheet's three stretches, each adding its printed items in print order.
#pragma once

#include <vector>

#include "editor/monster/sheet.hpp"

namespace tarno::editor::monster {

void addLeftColumn(const data::Tables& t, int monster, std::vector<SheetItem>& items);
void addRightColumn(const data::Tables& t, int monster, std::vector<SheetItem>& items);
void addSizeAndPictureRows(const data::Tables& t, int monster, std::vector<SheetItem>& items);

}  // namespace tarno::editor::monster
