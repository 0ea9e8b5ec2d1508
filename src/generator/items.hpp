/// The generated item catalogue (items 1-43) and the shop's stock. No draws.
#pragma once

#include "data/tables.hpp"

namespace tarno::generator {

/// `ItemNames`: every name empty, then the true names of items 1-43.
void nameItems(data::Tables& t);
/// `ItemTable`: every row but 120 a plain nameless weapon, then row 0 and
/// items 2-43. Row 120 keeps what memory holds.
void buildItems(data::Tables& t);
/// Both stocks: food and the bomb unlimited; the saved message time 777 and
/// the map of walked squares.
void stockShop(data::Tables& t);
/// The party overlay: sword, armour and shield unlimited too.
void overlayShopStock(data::Tables& t);
/// The party overlay's item changes: medicine in place of the bomb, class
/// rules for the four classes, and the ring, map and amulet recast.
void overlayItems(data::Tables& t);

}  // namespace tarno::generator
