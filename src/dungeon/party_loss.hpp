/// The losses of a member left behind by a lost party, apart from the
/// screens.
#pragma once

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::dungeon {

/// Leaves the member of roster row `row` on the party's square of `floor`:
/// dead (lost when `inRock`), and by the loss degree perhaps lost for good,
/// else with part of the gold and some items gone; the items left move up
/// to the first fields.
void leaveMember(data::Tables& t, Random& random, int row, int floor, bool inRock);

}  // namespace tarno::dungeon
