/// The leading monster's request to negotiate: whether it asks, the party's
/// answer by button or key, the alignment drift either answer may bring, and
/// whether the negotiation succeeds.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Decides whether the leader asks; when it does, calls off a surprise by
/// the monsters and shows the request with the buttons "戦う" and "交渉する".
bool offerNegotiation(Context& ctx, BattleState& state);

/// The chance in thousandths that the leader asks under the base rate:
/// 5 × the rate + 250 − its type's offset + 5 × the befriending modifier of
/// the party's best ability 8 − 2 × the floor.
int requestThreshold(const data::Tables& t, const BattleState& state);

enum class Answer { kFight, kNegotiate };

/// Waits for "1" or a click on the fight half, "2" or a click on the other.
Answer waitForAnswer(Context& ctx);

/// Clears the request, lets the members' alignments drift and, for the
/// answer negotiate, decides the outcome with its message. True when the
/// monsters let the party go.
bool carryOutAnswer(Context& ctx, Answer answer);

}  // namespace tarno::battle
