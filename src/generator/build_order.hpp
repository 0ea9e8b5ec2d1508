/// The generator's build order: every table of the new scenario filled in
/// memory, in the fixed order of its phases, then the save of the system
/// and user files. The floors follow (floor_pass.hpp).
#pragma once

#include "core/context.hpp"
#include "generator/choices.hpp"

namespace tarno::generator {

/// Steps 1-24: the identity number, the names, the tables of the baseline
/// and, for a party, the overlay, with the progress lines on a cleared
/// screen. Draws the identity number and then the monsters' dice only.
void buildScenarioTables(Context& ctx, const Choices& choices);

/// Steps 25-27: the slot's system and user files in format 2 through the
/// editor's writer with the generator's differences; the tables are plain
/// again afterwards, also when a write fails (the error travels on).
void saveGeneratedScenario(Context& ctx);

}  // namespace tarno::generator
