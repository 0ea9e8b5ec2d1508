/// An item as one record for copying and moving: its two names, its two
/// shop stocks, `ItemTable` fields 0-25, the part of field 26 below 10000
/// (its carry bits) and its two values kept in `MonsterTable` row item − 1
/// (the hundreds pair of field 21 and the units pair of field 25). What
/// shares those rows but belongs to others stays in place: the monster's
/// frequency in field 26 from 10000 up, fields 27-36 and the rest of the
/// monster's cells. Items are numbered 1-360.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::items {

/// Item `to` takes item `from`'s record; copying an item onto itself
/// changes nothing.
void copyItemRecord(Tables& t, int from, int to);

/// Item `item` becomes a new item: empty names, stocks 0, fields 0-25 and
/// the carry bits 0, then `kBlankItem`; its two monster-table values 0.
void clearItemRecord(Tables& t, int item);

}  // namespace tarno::data::items
