/// What belongs to a monster across the three tables that hold it, for
/// whatever moves a monster from one row to another or empties a row: its
/// names, its fields 0-25 and 31, and its encounter frequency. Some groups
/// of those cells belong to others and stay with the row: the hundreds pair
/// of field 21 and the units pair of field 25 (values of the next item), the
/// lower four digits of `ItemTable` column 26 (the row's item), and fields
/// 26-30 and 32-36 (the system editor's tables indexed by row).
#pragma once

#include <span>

#include "data/tables.hpp"

namespace tarno::data::monsters {

/// A field and the value a blank monster has there.
struct BlankField {
  int field;
  int value;
};

/// The blank monster's fields that are not 0: experience 1, level 1, one
/// attack of one 1-face die, armour class 10, 1 + 1D1 hit points, a group
/// of one, treasure ranks 1 and 16.
std::span<const BlankField> blankMonsterFields();

/// Carries the monster of row `from` onto row `to` (a row onto itself
/// changes nothing).
void carryMonster(Tables& t, int from, int to);

/// Makes row `row` a blank monster: empty names, the blank fields, breath
/// power and friendliness as the scenario sets them, frequency 10.
void blankMonster(Tables& t, int row);

}  // namespace tarno::data::monsters
