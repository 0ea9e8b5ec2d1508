#include "battle/sides.hpp"


namespace tarno::battle {

BattleSides battleSides() {
  BattleSides sides = standInSides();
  return sides;
}

}  // namespace tarno::battle
