/// The action phase of a round: after the monsters chose their actions,
/// every actor acts once in the order of initiative. A party member goes to
/// its attack, its dispel or its change of weapon, a monster member to the
/// monster side's action; every turn ends by handing on to the next actor.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// The monsters' choice, then the turns from initiative 300 down to 1, the
/// countdown INT(v / 3) shown at column 60 of row 6.
void runActionPhase(Context& ctx, BattleState& state, const BattleSides& sides);

}  // namespace tarno::battle
