/// The target of a member's command: the monster group a fight, a turning
/// or a spell on monsters aims at, the party member a spell on the party
/// aims at, or nothing. The answer goes into the target field of the
/// member's `PartySlotStats` row: a roster row for a member, group × 10 +
/// the member place for a monster group. The lists have no way back.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Decides by the spell of the member's command (its school, effect
/// kind and scope) whether to ask for a group, a member, take the caster or
/// record nothing. A miracle is not handed here.
void chooseTarget(Context& ctx, BattleState& state, int slot);

/// Lists the party and records the member chosen by its number or button.
void chooseMember(Context& ctx, int slot);

/// Lists the groups present (the first L only for a fight limited by
/// reach) and records the group chosen, Enter taking group 1; with fewer
/// than two to choose from the first is taken without a question.
void chooseGroup(Context& ctx, BattleState& state, int slot);

}  // namespace tarno::battle
