/// The monsters' appraisal before they choose: per group its weights,
/// intelligence, the weakest member an intelligence-9 group seeks out, the
/// group's attack value and the rotating target slot; per member its front and
/// back targets, the HP in view, its own attack value and its breath value.
#pragma once

#include "battle/monster_tactics/phase.hpp"

namespace tarno::battle::tactics {

/// Shapes a value by its weight: a weight above 2 multiplies it by `boost`
/// with chance weight / 6; tactics level 5 adds 0-19; intelligence below 5
/// adds up to 10 × (5 − intelligence) − 1, intelligence 5 moves it by −1, 0
/// or +1; weight 1 cuts it to a third; weight 0 or a value below 0 gives 0.
int shapeValue(Phase& phase, int value, int weight, int boost);

/// The expected damage of the monster's melee and its most, summed over its
/// attack entries in use (a bonus code of 91 counts −1).
struct MeleeDamage {
  int expected = 0;
  int most = 0;
};
MeleeDamage meleeDamage(const data::Tables& t, int monsterRow);

/// Group g's appraisal at the start of its choice.
void appraiseGroup(Phase& phase, int g);

/// Member m's appraisal before it draws its plans (the member can act).
void appraiseMember(Phase& phase, int g, int m);

}  // namespace tarno::battle::tactics
