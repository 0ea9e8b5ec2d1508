/// The system editor's menu: eighteen screens in three columns of six
/// buttons and the back button, described once for drawing and hit tests.
#pragma once

#include <span>
#include <string>

#include "core/context.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::system {

inline constexpr int kMenuEntries = 18;

/// The menu's entries: the eighteen buttons in the order of the chosen
/// entry 0-17 (their click areas the columns' bands), then the back button.
std::span<const ui::MenuEntry> menuEntries();

/// Entry `entry`'s label (CP932), as the menu's legend names it.
std::string entryLabel(int entry);

/// The step that entry `entry` leads to.
SystemStep entryStep(int entry);

/// Draws the menu, waits for an entry or "0" and dispatches: sets the state
/// as the dispatch says and returns the entry's step, or `Exit`.
SystemStep systemMenu(Context& ctx, SystemState& state);

}  // namespace tarno::editor::system
