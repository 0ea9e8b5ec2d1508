/// The item editor's operations on whole items: a copy over another item,
/// the deletion of an item (the later ones move down one number) and the
/// insertion of a new item (the later ones move up, item 360 being lost).
/// The adventurers' carried items follow; no other item number stored in
/// the scenario (the end item, chests, squares, follow-on items) is
/// renumbered.
#pragma once

#include "data/tables.hpp"

namespace tarno::editor::item {

/// Item `target` takes item `source`'s record; its carried copies are no
/// longer equipped. Any target 1-360 is allowed, the source itself too.
void copyItem(data::Tables& t, int source, int target);

/// Item `item` (1-360) goes; every later item takes the number below its
/// own and item 360 becomes a new item. Carried copies of it are taken out.
void deleteItem(data::Tables& t, int item);

/// A new item takes number `item` (1-360); it and every later item take the
/// number above their own, the old item 360 and its carried copies going.
void insertItem(data::Tables& t, int item);

}  // namespace tarno::editor::item
