/// How the training grounds print numbers and the lines several of their
/// screens share.
#pragma once

#include <string>

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::training {

/// An ability's line: its name, "度", three blanks and the value in two
/// positions, from column 2 of its row (2a + 6).
void printAbilityLine(platform::Screen& screen, const data::Tables& t, int ability, int value);
/// The column where that line's value stands: after the name, whatever its length.
int abilityValueColumn(const data::Tables& t, int ability);
int abilityRow(int ability);

/// The names of the classes in use from column 42 of row c + 2, in text
/// colour 6 where the adventurer in `row` fits, else 2; true when some fits.
bool printClassNames(platform::Screen& screen, const data::Tables& t, int row);

}  // namespace tarno::training
