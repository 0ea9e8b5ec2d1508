/// The race editor's forms of the life span, which a typed answer may give
/// with a fraction: stored as the scenario file keeps the cell, and read
/// back as stored.
#pragma once

#include "data/tables.hpp"

namespace tarno::editor::classes_races {

/// Field 10's part below 10^3 replaced by `years`, digit 3 and the carrying
/// power's code kept; the cell rounded to six significant digits, as it
/// reads back after a save.
void writeLifeSpan(data::Tables& t, int race, double years);

/// Field 10's part below 10^3 with its fraction, as the cell holds it to
/// six significant digits.
double lifeSpanAsStored(const data::Tables& t, int race);

}  // namespace tarno::editor::classes_races
