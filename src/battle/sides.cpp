#include "battle/sides.hpp"

#include "battle/monster_tactics/choose_actions.hpp"

namespace tarno::battle {

BattleSides battleSides() {
  BattleSides sides = standInSides();
  sides.chooseActions = [casts = sides.spells.castsCarriedOut()](Context& c, BattleState& s) { chooseActions(c, s, casts); };
  return sides;
}

}  // namespace tarno::battle
