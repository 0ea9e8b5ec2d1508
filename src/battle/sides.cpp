#include "battle/sides.hpp"

#include "battle/chest/chest.hpp"
#include "battle/command_phase.hpp"
#include "battle/monster_tactics/choose_actions.hpp"
#include "battle/monster_actions/monster_turn.hpp"

namespace tarno::battle {

BattleSides battleSides(const magic::Spells& spells) {
  BattleSides sides = standInSides(spells);
  sides.commands = runCommandPhase;
  sides.chooseActions = chooseActions;
  // The monsters' turns cast through the spell routines in place when this line runs.
  sides.act = [spells = sides.spells](Context& ctx, BattleState& state, int g, int m) {
    monster_actions::act(ctx, state, spells, g, m);
  };
  sides.chest = [pay = sides.spells.pay](Context& ctx, BattleState& state) { return openChest(ctx, state, pay); };
  return sides;
}

}  // namespace tarno::battle
