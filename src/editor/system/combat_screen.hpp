/// The composition (2) page: the 24 combat rules with their values; a rule
/// chosen by key or click (unless another setting switches it off) clears
/// the labels and the bottom rows and runs the rule's editor, which comes
/// back to the page; "0" or the back button goes back to the menu.
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"

namespace tarno::editor::system {

SystemStep combatScreen(Context& ctx, SystemState& state);

}  // namespace tarno::editor::system
