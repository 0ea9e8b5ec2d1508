/// The turning of undead at a member's turn: every standing, awake member
/// of the aimed group may be laid to rest when the group is undead and
/// known by its true name.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// The dispel of the member in party slot row `slotRow` (0-7); clears its command.
void dispel(Context& ctx, int slotRow);

}  // namespace tarno::battle
