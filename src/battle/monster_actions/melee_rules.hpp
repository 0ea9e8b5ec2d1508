/// The arithmetic of a monster's melee beside its chance to land (one of the
/// party's hit rules): the doubled damage on a target not fit, and the
/// armour's cut of a blow. Each rule takes the numbers it needs and returns
/// the result; the melee reads them from the tables.
#pragma once

#include "party/hit_rules.hpp"

namespace tarno::battle::monster_actions {

/// Whether a blow's damage is doubled against a target in `condition`.
bool doublesDamage(const party::MeleeRules& rules, int condition);

/// One landed blow after the armour when armour cuts damage: a shown armour
/// class of 10 or more leaves it and pierces; otherwise the class less 10 is
/// added, a result below 0 becoming 0 without piercing.
struct ArmourCut {
  int damage = 0;
  bool pierced = false;
};
ArmourCut cutByArmour(int damage, int shownArmourClass);

}  // namespace tarno::battle::monster_actions
