/// The priced list of one adventurer's items (`pb::kCharacter` names the
/// roster row) that the shop and the temple show, and its rate.
#pragma once

#include "core/context.hpp"
#include "data/tables.hpp"

namespace tarno::town {

/// What a priced list offers (`pb::kPricedListKind`).
enum class PricedList { Sell = 0, Appraise = 1, Uncurse = 2 };

/// The priced list on text rows 4 to 22 (item slot i on row 4 + 2i): number,
/// mark, name and amount, with a button (216-374 across) on each item the
/// list offers. Leaves the number of items listed in `pb::kListedCount`.
void showPricedItems(Context& ctx);

/// The fee or price rate of a priced list, in percent, for the adventurer of
/// `row`: the selling price's plain rate, the fees' rates with the eighth
/// ability's fee modifier (see `feeModifier`).
int priceRate(const data::Tables& t, PricedList list, int row);

}  // namespace tarno::town
