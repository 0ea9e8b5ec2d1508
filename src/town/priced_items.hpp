/// The priced list of one adventurer's items (`pb::kCharacter` names the
/// roster row) that the shop and the temple show, and its rate.
#pragma once

#include "core/context.hpp"
#include "data/tables.hpp"
#include "ui/waits.hpp"

namespace tarno::town {

/// What a priced list offers (`pb::kPricedListKind`).
enum class PricedList { Sell = 0, Appraise = 1, Uncurse = 2 };

/// The priced list on text rows 4 to 22 (item slot i on row 4 + 2i): number,
/// mark, name and amount, with a button (216-374 across) on each item the
/// list offers. Leaves the number of items listed in `pb::kListedCount`.
void showPricedItems(Context& ctx);

/// Waits for an entry of a priced list of `count` entries for roster row
/// `row`: the entry chosen (1 to `count`), or 0 for back (its key "0" or a
/// click on `back`). Entry n is the n-th item, whatever holes lie before
/// it; a click takes the item whose box holds it, from x 216 to `rightEdge`;
/// "A" takes entry 10 only when there are ten.
int pickPricedItem(Context& ctx, int row, int count, const ui::ClickArea& back, int rightEdge);

/// The fee or price rate of a priced list, in percent, for the adventurer of
/// `row`: the selling price's plain rate, the fees' rates with the eighth
/// ability's fee modifier (see `feeModifier`).
int priceRate(const data::Tables& t, PricedList list, int row);

}  // namespace tarno::town
