/// One adventurer's items as every screen shows them (`pb::kCharacter` names
/// the roster row): the item list of the character screens, and the slot's
/// shown name that the facilities' lists share. A slot holds 10000 ×
/// identified + 1000 × equip state + item number; a name shows true when
/// items have no unidentified names or the slot is identified.
#pragma once

#include <string>

#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::party {

/// What one item slot holds, read once from its record.
struct ShownSlot {
  bool empty;
  int item;
  bool worn;
  bool identified;
};

/// Item slot `index` (0-based) of roster row `row`.
ShownSlot shownSlot(const data::Tables& t, int row, int index);

/// Whether the slot's item shows its true name.
bool showsTrueName(const data::Tables& t, const ShownSlot& s);

/// The slot's item name as shown: true or unidentified.
const std::string& shownName(const data::Tables& t, const ShownSlot& s);

/// The item list on text rows 7 and 8, "*" before what is worn, "?" after an
/// unidentified name, and under a weight rule the line of the weight carried
/// and allowed on row 6.
void showItemList(Context& ctx);

}  // namespace tarno::party
