/// Adventurers lying in the dungeon outside the party: who lies on a square,
/// and what the camp senses of the others when nobody lies there.
#pragma once

#include <vector>

#include "data/tables.hpp"

namespace tarno::dungeon {

/// The roster rows, ascending, of the adventurers outside the party whose
/// record puts them on `floor` at (x, y), whatever their condition.
std::vector<int> lyingHere(const data::Tables& t, int floor, int x, int y);

/// Records the adventurer of roster row `row` as lying on `floor` on the
/// party's square, facing as the party faces.
void leaveLying(data::Tables& t, int row, int floor);

/// What the camp senses when nobody lies on the party's square.
enum class Sensed {
  North, South, East, West, NorthEast, SouthWest, SouthEast, NorthWest,
  Above,   ///< somebody up to 14 floors up
  Below,   ///< somebody further down, down to floor 15 at most
  Nobody,
};

/// Only the first adventurer on the party's own floor gives the direction,
/// by plain coordinates (the floor's wrap is not looked at); then the floors
/// above, then those below.
Sensed sense(const data::Tables& t, int floor, int x, int y);

}  // namespace tarno::dungeon
