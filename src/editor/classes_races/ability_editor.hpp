/// The ability settings: the system editor's screen of the eight abilities,
/// their use, the two maxima and the ability modifier tables.
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

/// Runs the ability settings from their overview until its "0"; the system
/// editor then shows its menu again.
void editAbilities(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::classes_races
