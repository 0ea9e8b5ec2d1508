/// The target a command records for a monster group: group × 10 + the
/// member the group's next single-target command aims at. Single blows and
/// single-target spells on one group are spread over its members in turn.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// The target value for group g (0-3); a single-target command moves the
/// group's next member on, back to 0 after its last standing member.
int aimAtGroup(const data::Tables& t, BattleState& state, int g, bool singleTarget);

}  // namespace tarno::battle
