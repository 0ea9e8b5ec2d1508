/// The settings inspector of the system editor: read-only tables that turn
/// the scenario's rules into hit rates, experience needs and trap chances.
#pragma once

#include <span>

#include "core/context.hpp"
#include "editor/system/system_state.hpp"
#include "editor/treasure/inspector_steps.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::treasure {

/// The menu's four views and its way back, as drawn and hit-tested.
std::span<const ui::MenuEntry> inspectorMenu();

/// Runs the inspector from its menu until its "0".
void inspectSettings(Context& ctx, system::SystemState& state);

/// The views: each draws its pages, waits after each, and returns `Menu`.
InspectorStep showCharacterHits(Context& ctx);
InspectorStep showMonsterHits(Context& ctx);
InspectorStep showExperience(Context& ctx);
InspectorStep showTrapRates(Context& ctx);

}  // namespace tarno::editor::treasure
