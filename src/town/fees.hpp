/// The fees of the town's facilities: the eighth ability's modifier, which
/// every fee applies the same way, the temple's fee for a patient, the inn's
/// price of a room and the uncursing's fee for an item. No fee is ever below
/// 0: a rate or a factor that a damaged table drives below 0 counts as 0.
#pragma once

#include "data/tables.hpp"

namespace tarno::town {

/// A list price from this amount on is divided by 100 before it is
/// multiplied, so that the product stays within single precision's reach.
inline constexpr double kDivideFirstFrom = 20000000;

/// The facility fee modifier of roster row `row`, in percent: the entry of
/// its eighth ability's score while that ability is in use, else 0. A
/// score outside the table (1-40) has no entry: 0.
int feeModifier(const data::Tables& t, int row);

/// `percent` of `amount` (list prices and fees), the division first from
/// kDivideFirstFrom on, as a value that is not yet whole. A percentage
/// below 0 counts as 0.
double percentOf(double amount, int percent);

/// The temple's fee for roster row `row` by its condition and level:
/// the soul state and death their own fee per level, unmodified; otherwise
/// stone, poison and paralysis each add theirs, and the modifier applies.
/// Rounded to the nearest whole number, halves to even.
int templeFee(const data::Tables& t, int row);

/// The price of one week of inn entry 1-5 (the lobby, then the four rooms)
/// for the guest of roster row `row`: the setting with the modifier, cut
/// down to a whole number.
int innPrice(const data::Tables& t, int row, int entry);

/// The uncursing's fee for the item of `item` for the member of `row`: the
/// scenario's percentage with the modifier added, of the list price, cut
/// down to a whole number.
int uncurseFee(const data::Tables& t, int row, int item);

}  // namespace tarno::town
