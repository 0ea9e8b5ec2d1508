/// The system editor's alignment settings (entry 8) and sex settings
/// (entry 9).
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

/// Runs the alignment settings from their question until one of its ways
/// back; the system editor then shows its menu again. The degree prompts
/// are typed while the menu's entry was chosen by its key, else clicked.
void editAlignments(Context& ctx, system::SystemState& state);

/// Runs the sex settings from their question until one of its ways back.
void editSexes(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::classes_races
