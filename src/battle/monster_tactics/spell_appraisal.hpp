/// A monster member's appraisal of the spells 1-80 for one plan: every spell
/// it may and can cast gets a worth on the scale of the attack and breath
/// values; the best becomes the plan's spell and its worth the spell value.
#pragma once

#include "battle/monster_tactics/phase.hpp"

namespace tarno::battle::tactics {

/// Scans the spells for plan p of member m of group g, starting from the
/// spell value as it stands (0), and sets the spell-found mark for the
/// battle spells it values.
void appraiseSpells(Phase& phase, int g, int m, int p);

/// The number of party members a spell is expected to reach: 1 for a
/// one-target spell, else two thirds of the party, at least 1.
int targetCount(const data::Tables& t, int spell);

}  // namespace tarno::battle::tactics
