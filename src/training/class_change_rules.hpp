/// The rules of a class change at the training grounds, as functions over
/// the tables and the random source; the screen prints what they leave.
#pragma once

#include "core/random.hpp"
#include "data/fields/classes_races.hpp"
#include "data/tables.hpp"

namespace tarno::training {

/// Class `cls` is offered to the adventurer of `row`: the class fits and it
/// is not the adventurer's present one.
bool classOffered(const data::Tables& t, int row, int cls);

/// The spell-use maximum of one kind recounted from the known spells: per
/// level the known spells (at most 9), nothing above the class's highest
/// level of that kind (0 limits nothing), one decimal digit per level.
int recountedMaximum(const data::Tables& t, int row, int cls, data::classes::Spells half);

/// Gives the adventurer of `row` class `cls`: the experience cut to its kept
/// percentage (held to 0-100), level 1, the age grown, the spells by the
/// scenario's rule, the minimum of two uses, the first-level spells learnt
/// by chance, every item taken off, and the abilities back to the race's
/// values where the scenario says so. Draws: the ageing, then one per holy
/// candidate, then one per magic candidate.
void applyClassChange(data::Tables& t, int row, int cls, Random& random);

}  // namespace tarno::training
