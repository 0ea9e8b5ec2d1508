/// The system editor's screens of the town facilities and the terms: each
/// runs from its first step and returns when the screen goes back to the
/// system editor's menu.
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::treasure {

void editShop(Context& ctx, system::SystemState& state);
void editInn(Context& ctx, system::SystemState& state);
void editTemple(Context& ctx, system::SystemState& state);
/// Always opens on page 1.
void editTerms(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::treasure
