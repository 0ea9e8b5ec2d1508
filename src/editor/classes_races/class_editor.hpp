/// The class editor: the system editor's screen on which the scenario's
/// fifteen classes are defined, from the class choice to the items of the
/// table's three pages.
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

/// Runs the class editor from its entry until the class choice's "0"; the
/// system editor then shows its menu again.
void editClasses(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::classes_races
