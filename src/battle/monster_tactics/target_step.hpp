/// The last step of a member's choice: a member that strikes or does nothing
/// moves the rotating target slot on to the next member, and the warding
/// items of the adventurer in the slot so reached may stop it from acting.
#pragma once

#include "battle/monster_tactics/phase.hpp"

namespace tarno::battle::tactics {

/// The target step for member place m of group g, able or not.
void targetStep(Phase& phase, int g, int m);

/// The rotating target slot after one advance from `slot` under the
/// scenario's target order, for group g's monster.
int advanceRotatingSlot(Phase& phase, const Monster& monster, int slot);

}  // namespace tarno::battle::tactics
