/*
 * Writes and reads the life span in a cell it shares with the carrying power, so that what is
 * shown equals what a save would keep.
 */
#include "editor/classes_races/race_rules.hpp"

#include "data/digits.hpp"
#include "data/fields/classes_races.hpp"
#include "editor/classes_races/class_rules.hpp"

namespace tarno::editor::classes_races {
namespace races = data::races;

namespace {

constexpr double kThousand = 1000;

/// The cell's whole part above 10^3, in its place.
double thousandsOf(double cell) { return data::digits::from(cell, data::digits::kAbove1000) * kThousand; }

}  // namespace

void writeLifeSpan(data::Tables& t, int race, double years) {
  Single& cell = t.RaceTable(race, races::kLifeAndHoldingField);
  // With 12060 in the cell and 42.26 years, 12000 + 42.26 is kept to six significant digits as
  // 12042.3.
  cell = asFileKeeps(thousandsOf(cell) + asFileKeeps(years));
}

double lifeSpanAsStored(const data::Tables& t, int race) {
  const double cell = t.RaceTable(race, races::kLifeAndHoldingField);
  // From 12042.3 this gives 42.3; the outer rounding removes the noise the subtraction leaves.
  return asFileKeeps(asFileKeeps(cell) - thousandsOf(cell));
}

}  // namespace tarno::editor::classes_races
