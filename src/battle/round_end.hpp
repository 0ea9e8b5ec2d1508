/// The monsters' part of a round and the end of every round: regeneration,
/// fallen members and empty groups taken out of the line, groups stepping
/// forward, sleepers waking, the party's upkeep, and the decision between the
/// next round, a defeat and a victory.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

enum class RoundEnd { kNextRound, kLost, kWon };

/// Settles the round and says how the battle goes on. A victory has woken
/// the sleepers, tidied the party and counted `state.sharerCount`.
RoundEnd endRound(Context& ctx, BattleState& state);

/// The last test of the round, also where the test-play win joins it: the
/// picture columns cleared, then the next round while a group has members,
/// else the victory settled.
RoundEnd testForVictory(Context& ctx, BattleState& state);

}  // namespace tarno::battle
