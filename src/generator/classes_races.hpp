/// The generated classes and races: one class and one race for a single
/// adventurer, four classes for a party. No draws.
#pragma once

#include "data/tables.hpp"
#include "generator/choices.hpp"

namespace tarno::generator {

/// Empties `RaceNames`, `ClassNames` and `ChestTrapNames` (one pass, as the
/// name step does) and names class 0 "冒険者".
void nameClassesAndRaces(data::Tables& t);

/// `ClassTable`, `ClassLevelCoefficients` and `RaceTable` of the baseline:
/// class 0 a fighter in use, classes 1-14 not in use, race 0 the one race.
/// `RaceTable` field 11 keeps what memory holds.
void buildClassesAndRaces(data::Tables& t, const Choices& choices);

/// The party overlay: race 0 loses its dark vision.
void overlayRace(data::Tables& t);

/// The party overlay: classes 0-3 become the fighter, priest, wizard and
/// thief, in use and named.
void overlayClasses(data::Tables& t);

}  // namespace tarno::generator
