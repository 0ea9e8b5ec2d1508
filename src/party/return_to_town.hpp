/// The party's return to the town from the dungeon: position and lasting
/// effects cleared, every member in the town, the cures the temple gives
/// free applied, the members who are not fit sent out of the party with
/// their `PartySlotStats` rows, and the dungeon view back to 3D. Draws and plays nothing.
#pragma once

#include "data/tables.hpp"

namespace tarno::party {

void returnToTown(data::Tables& t);

}  // namespace tarno::party
