/// Moving gold between the party's members in the town: sharing it out
/// evenly, or pooling it into one member's purse.
#pragma once

#include "data/tables.hpp"

namespace tarno::party {

/// Every member gets the same whole share of the party's gold and what is
/// left goes one piece each to the first members in marching order; the
/// total stays. The total itself is never formed, so no value leaves the
/// 32-bit range. An empty party shares nothing.
void shareGold(data::Tables& t);

/// Pools every member's gold into the purse of roster row `receiver` (a
/// member); when the pool would exceed 1,000,000,000 every purse stays.
void poolGold(data::Tables& t, int receiver);

}  // namespace tarno::party
