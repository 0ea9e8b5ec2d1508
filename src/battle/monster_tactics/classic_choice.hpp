/// The classic choice, for scenarios whose monsters have no attack patterns:
/// after the plans, a fixed set of rules may turn a member's action into a
/// magic or holy spell, breath, a call for help, a gaze or nothing. Only the
/// kind changes; the target the plans chose stays.
#pragma once

#include "battle/monster_tactics/phase.hpp"

namespace tarno::battle::tactics {

/// The classic rules for member place m of group g, able or not.
void classicChoice(Phase& phase, int g, int m);

/// The level a member of a school whose spell level is `schoolLevel` casts
/// at: each level with casts left is taken with chance 7/10, levels without
/// are passed; below level 1 it settles on level 1 when the first capacity
/// field's units digit has a cast left, else gives up (0).
int drawSpellLevel(Phase& phase, int g, int m, int first, int schoolLevel);

/// The spell a member casts from level `level` down: within each level, by
/// the school's order of preference, the first candidate is taken with
/// chance 2/3, else the first of a later order. 0 when none is found.
int preferredSpell(Phase& phase, bool holy, int level);

}  // namespace tarno::battle::tactics
