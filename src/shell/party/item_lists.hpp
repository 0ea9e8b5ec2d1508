/// The two displays of one adventurer's items (`pb::kCharacter` names the
/// roster row): the item list of the character sheet and the priced list
/// of the shop and the temple. A slot holds 10000 × identified + 1000 ×
/// equip state + item number; a name shows true when items have no
/// unidentified names or the slot is identified.
#pragma once

#include <string>

#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::shell::party {

/// What a priced list offers (`pb::kPricedListKind`).
enum class PricedList { Sell = 0, Appraise = 1, Uncurse = 2 };

/// Whether item slot `slot` (1 up) of roster row `row` shows the item's true
/// name: items have no unidentified names, or the slot is identified.
bool showsTrueName(const data::Tables& t, int row, int slot);

/// The name item slot `slot` of roster row `row` shows: the true name, or
/// the unidentified one (to which the lists add "?").
const std::string& shownName(const data::Tables& t, int row, int slot);

/// The item list on text rows 7 and 8, "*" before what is worn, "?" after an
/// unidentified name, and under a weight rule the line of the weight carried
/// and allowed on row 6.
void showItemList(Context& ctx);

/// The priced list on text rows 4 to 22 (item slot i on row 4 + 2i): number,
/// mark, name and amount, with a button (216-374 across) on each item the
/// list offers. Leaves the number of items listed in `pb::kListedCount`.
void showPricedItems(Context& ctx);

/// The fee or price rate of a priced list, in percent, for the adventurer of
/// `row`. An eighth-ability score outside the fee table (1-40) counts as its
/// nearest end.
int priceRate(const data::Tables& t, PricedList list, int row);

}  // namespace tarno::shell::party
