#include "battle/sides.hpp"

#include "battle/command_phase.hpp"


namespace tarno::battle {

BattleSides battleSides() {
  BattleSides sides = standInSides();
  sides.commands = runCommandPhase;
  return sides;
}

}  // namespace tarno::battle
