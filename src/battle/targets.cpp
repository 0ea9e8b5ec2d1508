/*
 * Turns a group into one target number, keeping each group's turn in the battle state between
 * calls.
 */
#include "battle/targets.hpp"

#include "data/fields/battle_arrays.hpp"

namespace tarno::battle {

int aimAtGroup(const data::Tables& t, BattleState& state, int g, bool singleTarget) {
  int& next = state.nextTarget[static_cast<std::size_t>(g)];
  const int target = g * 10 + next;
  // Starting from 0, single-target calls on group 2 with three members give 20, 21, 22, 20.
  if (singleTarget && ++next >= data::battle::groupSize(t, g)) next = 0;
  return target;
}

}  // namespace tarno::battle
