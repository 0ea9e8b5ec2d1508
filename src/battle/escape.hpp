/// The party's escape attempt after it confirmed an escape command: the
/// tests that decide it, and on success the way out (up to the town, back
/// to the square the party came from, or a step to a random open
/// neighbour); a failure costs every member the round.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Makes the attempt: kEscaped (the party now stands where it fled to; the
/// battle's escape exit follows), kFledToTown (`pb::kNotStepped` is 2)
/// or kEscapeFailed (every command cleared, `state.escapeFailed` set).
Commands attemptEscape(Context& ctx, BattleState& state);

}  // namespace tarno::battle
