/// A monster member's three plans and the choice among them. Each plan tests
/// the special actions its pattern allows (calling for help, gazing, doing
/// nothing), flight, and the gates before the spells; then weighs breath,
/// spell and melee against each other, picks a target and records itself.
/// The choice then takes one plan into the member's action code.
#pragma once

#include "battle/monster_tactics/phase.hpp"

namespace tarno::battle::tactics {

enum class PlansEnd {
  kChosen,  ///< a plan is the member's action; the end of the choice follows
  kFled,    ///< the member flees at once: its choice is over
};

/// Draws up the plans of member m of group g, which can act and has been
/// appraised, and takes one of them into `MemberState` 8 and 10.
PlansEnd drawUpPlans(Phase& phase, int g, int m);

/// The choice among three recorded plans of member m of group g: kept
/// actions are favoured in order, a plan of nothing only when the others are
/// nothing too, and a stronger damage spell draws the choice back to its plan.
void chooseAmongPlans(Phase& phase, int g, int m);

}  // namespace tarno::battle::tactics
