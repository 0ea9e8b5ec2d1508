/// The race editor: the system editor's screen on which the scenario's
/// races are used or not, and each race's use, name, base abilities, life
/// span, dark vision and carrying power are set.
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

/// Runs the race editor from its question until No or the race choice's
/// "0"; the system editor then shows its menu again.
void editRaces(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::classes_races
