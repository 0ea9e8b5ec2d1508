/// A party member's physical attack at its turn: the blows at the monster
/// it aimed at, their hits and damage, a critical hit, the kill and the
/// weapon a corroding monster breaks, with the messages of each.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// The attack of the member in party slot row `slotRow` (0-7). A target
/// that has already fallen ends it at once, printing nothing and keeping
/// the command; otherwise the command is cleared at the end.
void attack(Context& ctx, BattleState& state, int slotRow);

}  // namespace tarno::battle
