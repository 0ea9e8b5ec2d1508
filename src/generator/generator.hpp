/// The scenario generator: builds a whole scenario from a depth and a
/// difficulty the user chooses, for a party of six or for one adventurer,
/// writes its files and returns to the editor.
#pragma once

#include "core/context.hpp"
#include "generator/choices.hpp"

namespace tarno::generator {

/// Entered with the kind the editor asks for, a party of six or one
/// adventurer (error 5 for another value), and `FilePrefix` 1 = the slot's
/// character. Asks the depth and the difficulty,
/// fills every table of the scenario, writes the system and user files and
/// one floor file per floor. On return the tables hold the scenario in plain
/// values, the current floor tables the deepest floor as written, the
/// dungeon's depth (`data::settings::kDungeonDepthCell`) the depth,
/// `data::epb::kFloorOrUserKey` the user file's key and the scenario's format
/// (`data::pb::kScenarioFormat`) 2; `data::pb::kModeAndReturnCode`, `SlotFormats` and
/// `data::pb::kTablesPrepared` are untouched.
/// A failed write leaves with its run-time error, the tables plain and
/// every file whole or untouched.
void generateScenario(Context& ctx, Mode mode);

/// What follows the questions: the screen cleared, every table built, the
/// system and user files and the floors written, as `generateScenario` does.
void writeGeneratedScenario(Context& ctx, const Choices& choices);

}  // namespace tarno::generator
