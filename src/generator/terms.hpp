/// The generated scenario's name, its first words and the floor texts.
#pragma once

#include "data/tables.hpp"

namespace tarno::generator {

/// `TermTable` 0-13: the scenario's name, the five places of the town and
/// the eight item-type words. Terms 14-92 keep what memory holds.
void setGeneratedTerms(data::Tables& t);

/// `FloorTextStrings` 0-9: 28 blanks each, the texts of every generated floor.
void blankFloorTexts(data::Tables& t);

}  // namespace tarno::generator
