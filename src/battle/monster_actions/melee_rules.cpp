/*
 * Works out from plain numbers when a blow is doubled and what armour leaves of it.
 */
#include "battle/monster_actions/melee_rules.hpp"

#include "data/fields/adventurers.hpp"

namespace tarno::battle::monster_actions {

bool doublesDamage(const party::MeleeRules& rules, int condition) {
  namespace cond = data::adventurers::condition;
  return rules.conditionRule % 2 == 0 && condition > cond::kFit && !cond::isDeadOrWorse(condition) &&
         condition != cond::kFitAndPoisoned;
}

ArmourCut cutByArmour(int damage, int shownArmourClass) {
  if (shownArmourClass > 9) return ArmourCut{.damage = damage, .pierced = true};
  // Damage 8 against class 4 leaves 2; against class 2 it leaves 0 and still pierces; against
  // class 1 it would be -1 and does not.
  const int cut = damage + shownArmourClass - 10;
  return cut < 0 ? ArmourCut{.damage = 0, .pierced = false} : ArmourCut{.damage = cut, .pierced = true};
}

}  // namespace tarno::battle::monster_actions
