/// The monsters' choice of actions at the start of every monster phase: the
/// party's guard states move on, and every member of every group is given the
/// action it will carry out in the action phase (`MemberState` 8, and 10 for a
/// spell). Nothing is drawn on the screen and nothing waits.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// The monster phase's choice.
void chooseActions(Context& ctx, BattleState& state);

}  // namespace tarno::battle
