/// A roster of sample adventurers for a scenario made without the training
/// grounds: fit level-1 adventurers of the classes in use, neutral, in the
/// town, and a party formed of the first of them.
#pragma once

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::editor {

/// Fills roster row `row` (0-19) with a sample adventurer: a name of its
/// own, a class in use by turns, race 0, sex by turns, HP, age, abilities
/// and starting gold drawn from `random` by the scenario's rules.
void addSampleAdventurer(data::Tables& t, Random& random, int row);

/// Rows 0 to `members` - 1 form the party in that order, in the town.
void formSampleParty(data::Tables& t, int members);

}  // namespace tarno::editor
