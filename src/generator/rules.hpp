/// The generated rule settings: `SystemSettings` cells 0-74. Cells 75-99
/// keep what memory holds.
#pragma once

#include "data/tables.hpp"
#include "generator/choices.hpp"

namespace tarno::generator {

/// Clears cells 0-55 and sets the baseline rules, the dungeon's depth the
/// chosen one.
void setBaselineRules(data::Tables& t, const Choices& choices);

/// The party overlay's rules: six members, spell points, dearer dice, ...
void overlayRules(data::Tables& t, const Choices& choices);

}  // namespace tarno::generator
