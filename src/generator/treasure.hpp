/// What the party meets and what a won battle pays: the generated encounter
/// table, floor-entry rules, chest traps and treasure ranks. No draws.
#pragma once

#include "data/tables.hpp"
#include "generator/choices.hpp"

namespace tarno::generator {

/// Every floor meets one group of the previous floor's eight monsters and
/// its own eight (floor 1 the first eight).
void buildEncounters(data::Tables& t);
/// The party overlay: floors 1-3 allow 1-3 groups, deeper floors 4.
void overlayEncounterGroups(data::Tables& t);

/// Every floor admits arrivals by teleport and every alignment.
void clearFloorEntryRules(data::Tables& t);

/// No trap kind in use, every kind of level 1.
void buildChestTraps(data::Tables& t);
/// The party overlay: kinds 0-5 named and in use, and the second and third
/// item chances of ranks 16-30.
void overlayChestTraps(data::Tables& t);

/// The baseline's gold and chest items per rank. A rank's item-1 range is
/// never empty: a count below 1 is stored as 1, and the chance stays whole.
void buildTreasureRanks(data::Tables& t, const Choices& choices);
/// The party overlay's richer gold, item 1 for ranks 16-30 and, from
/// `Difficulty` 1 on, traps of kinds 0-5.
void overlayTreasureRanks(data::Tables& t, const Choices& choices);

}  // namespace tarno::generator
