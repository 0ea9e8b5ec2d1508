/// The composition (1) screen: the list of the scenario's 24 general rules
/// with their values; a rule chosen by key or click opens its dialog, which
/// comes back to the screen drawn afresh.
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"

namespace tarno::editor::system {

/// Draws the screen and takes a choice: a dialog's end returns
/// `Composition1`, "0", "o", "O" or the back area `Menu`.
SystemStep compositionScreen(Context& ctx, SystemState& state);

}  // namespace tarno::editor::system
