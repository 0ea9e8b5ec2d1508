/// The facilities' screens as steps of their driver: each draws its screen,
/// runs its questions and returns the step to go on at.
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"
#include "editor/treasure/facility_steps.hpp"

namespace tarno::editor::treasure {

FacilityStep shopScreen(Context& ctx, system::SystemState& state);
/// The inn drawn anew; an item is typed inside it.
FacilityStep innScreen(Context& ctx, system::SystemState& state);
FacilityStep lobbyTimeScreen(Context& ctx);
/// The temple drawn anew; its dialogs run inside it.
FacilityStep templeScreen(Context& ctx, system::SystemState& state);
/// Page `state.termPage` of the terms drawn, then its choice.
FacilityStep termPageScreen(Context& ctx, system::SystemState& state);
/// Row `state.termRow` typed anew, then the choice on the same page.
FacilityStep termEditScreen(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::treasure
