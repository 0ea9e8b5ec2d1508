/// The difficulty (1) screen: the list of 25 rules of play, an item chosen
/// by key or click (some refused while their rule is not in use), and the
/// item's editor, after which the list is drawn anew; "0" back to the menu.
#pragma once

#include "core/context.hpp"
#include "data/tables.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"

namespace tarno::editor::system {

SystemStep difficultyScreen(Context& ctx, SystemState& state);

/// Whether the list refuses `item` now: H and I while class change is not
/// used, J and K while ageing is not used.
bool difficultyItemRefused(const data::Tables& t, int item);

}  // namespace tarno::editor::system
