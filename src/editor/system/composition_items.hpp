/// The dialogs of the composition (1) screen's items. Each asks its
/// question, stores the answer through the settings' accessors and returns
/// `Composition1`, which draws the screen afresh.
#pragma once

#include <string>

#include "core/context.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"

namespace tarno::editor::system {

/// Runs the dialog of `item` (1-24; "1"-"9", then "A"-"N" and "P"); an
/// item whose dialog is not built yet shows its list label.
SystemStep editCompositionItem(Context& ctx, const SystemState& state, int item, const std::string& label);

}  // namespace tarno::editor::system
