/// The monsters' part of a round and the end of every round: regeneration,
/// fallen members and empty groups taken out of the line, groups stepping
/// forward, sleepers waking, the party's upkeep, and the decision between the
/// next round, a defeat and a victory.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// The monster phase of a round: the monsters choose their actions, then
/// each member acts at its initiative, counted from 300 down to 1.
void runMonsterPhase(Context& ctx, BattleState& state, const BattleSides& sides);

enum class RoundEnd { kNextRound, kLost, kWon };

/// Settles the round and says how the battle goes on. A victory has woken
/// the sleepers, tidied the party and counted `state.sharerCount`.
RoundEnd endRound(Context& ctx, BattleState& state);

}  // namespace tarno::battle
