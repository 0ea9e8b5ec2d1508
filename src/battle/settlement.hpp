/// The last stretch of every battle: the experience of a victory, the
/// settlement of the levels drained, the cleared monster square and room,
/// and the exit.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Shares the experience pool among `state.sharerCount` living members
/// with its message and the message wait.
void awardExperience(Context& ctx, const BattleState& state);

/// Ends a one-battle identify effect and, when a member lives, opens the
/// chest with the living count in the tens of `pb::kBattleKind`. True when
/// its alarm calls a chained fight.
bool openTreasure(Context& ctx, BattleState& state, const BattleSides& sides);

/// The end of a successful escape that leaves the party on its square:
/// sleepers wake, the escape's message rows are blanked and `ParameterBlock`
/// 11 is 0.
void finishEscape(Context& ctx);

/// Clears the message rows, settles each member's pending level loss with its
/// message, restores the marching order and tidies the party.
void closeBattle(Context& ctx);

/// Puts the members back into the marching order of the battle's start,
/// then lets the lost leave and the unfit move behind, with the panel drawn.
void restoreOrderAndTidy(Context& ctx);

/// Takes a returning monster (code 20) off the party's square and marks the
/// room beaten, spreading the mark through open edges.
void clearRoom(data::Tables& t);

/// Every battle's exit: the spells' ability raises taken back, the screen
/// cleared, the chained-fight flag cleared and the music closed.
void endFight(Context& ctx);

}  // namespace tarno::battle
