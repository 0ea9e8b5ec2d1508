/*
 * Scales a class's experience figure into a factor, works out a percentage per monster and settles
 * it with at most one random draw.
 */
#include "battle/dispel_rules.hpp"

#include <algorithm>

namespace tarno::battle {

int dispelFactor(std::int32_t levelTwentyExperience, bool firstPriestClass) {
  int f = levelTwentyExperience / 200000;
  // Integer steps: 1,500,000 gives 7, then 21 / 2 = 10.
  if (firstPriestClass) f = f * 3 / 2;
  return std::clamp(f, 1, 50);
}

int dispelChance(int casterLevel, int faithModifier, int monsterLevel, int classPenalty) {
  return std::max(casterLevel * 5 + faithModifier + 50 - monsterLevel * 10 - classPenalty * 10, 5);
}

bool laidToRest(Random& random, int casterLevel, int factor, int chance) {
  if (casterLevel * factor > 760 || chance > 99) return true;
  return !(random.next() * 100 > chance);
}

}  // namespace tarno::battle
