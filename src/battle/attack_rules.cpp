/*
 * Works out the numbers of one physical attack from plain values. Nothing is stored between calls,
 * and only the weapon-break trial draws random numbers itself; the hit test is handed its roll.
 * Divisions of whole numbers drop the remainder, which is what turns levels into steps.
 */
#include "battle/attack_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/numbers.hpp"

namespace tarno::battle {
namespace {

constexpr int kDefaultBlowCap = 10;

}  // namespace

bool blowHits(int roll, int chance, party::HitBounds bounds) {
  if (roll > bounds.ceiling) return false;
  return roll <= bounds.floor || roll <= chance;
}

int blowCount(const BlowRules& r) {
  int blows = 0;
  if (r.levelRule == 0) {
    // A class field of 312 at level 10 gives 1 base blow and 10 / 3 = 3 extra, so 4. A hundreds
    // digit of 0 means no growth and must not reach the division.
    blows = (r.classBlows / 10) % 10;
    const int step = (r.classBlows / 100) % 10;
    if (step > 0) blows += r.level / step;
  } else {
    // With rule 5 at level 20, a combat class gets 20 / 5 + 1 = 5 blows and others 20 / 50 + 1 =
    // 1.
    const int step = r.combatSkill ? r.levelRule : 10 * r.levelRule;
    blows = r.level / step + 1;
  }
  const int cap = r.capSetting == 0 ? kDefaultBlowCap : r.capSetting;
  blows = std::min(blows, cap);
  // A negative blow value lowers the item term; under the larger-count rule
  // the count is the larger of the level count and that term.
  const int itemTerm = r.positiveItemBlows + r.negativeItemBlows;
  blows = r.itemTermAdds ? blows + itemTerm : std::max(blows, itemTerm);
  return std::max(blows, 1);
}

Dice bareHandDice(int classSkills) {
  const bool combat = classSkills / 10000 == 1, thief = (classSkills / 10) % 10 == 1;
  if (combat && thief) return Dice{.count = 1, .sides = 8, .addend = 0};
  if (combat) return Dice{.count = 1, .sides = 5, .addend = -1};
  return Dice{.count = 1, .sides = 2, .addend = -1};
}

int levelDamageBonus(int setting, int level) {
  if (setting == 1) return num::intFloor(std::sqrt(static_cast<double>(level)));
  if (setting >= 10 && setting <= 29) return level / (setting - 9);
  return 0;
}

int raiseByLevel(int damage, int setting, int level) {
  struct Band {
    int first, percent;
  };
  // Highest band first, because the first match wins. Setting 72 at level 9 raises 20 damage by 5
  // percent per 3 levels: three steps, 15 percent, 23.
  constexpr Band kBands[] = {{90, 10}, {70, 5}, {50, 3}, {30, 1}};
  for (const Band& b : kBands) {
    if (setting >= b.first && setting <= 99) {
      const int levelsPerStep = setting - b.first + 1;
      return num::intFloor(static_cast<double>(damage) * (100 + b.percent * (level / levelsPerStep)) / 100);
    }
  }
  return damage;
}

int abilityDamageBonus(int value, int threshold) { return value >= threshold ? value - threshold + 1 : 0; }

int ruleCriticalDegree(int digit) { return digit <= 3 ? digit + 2 : digit - 4; }

int criticalFirstLimit(int attackerLevel, int degree) { return 2 * std::min(attackerLevel, 25) + 10 * degree - 20; }

double criticalSecondLimit(int degree, int monsterLevel) {
  if (monsterLevel > 13 + 5 * degree) return 0;
  // At the gate's last level the bracket is 1, so the limit is still about 2.86.
  return (5.0 * degree + 14 - monsterLevel) * 100 / 35;
}

int afterArmour(int damage, int acValue, bool armourCutsDamage) {
  if (!armourCutsDamage || acValue >= 70) return damage;
  return std::max(damage + acValue - 70, 0);
}

bool weaponBreaks(Random& random, const Corrosion& c) {
  if (!c.resists) return true;
  if (c.resistancePercent > random.next() * 100) return false;
  return !(c.crisisAvoidance > random.next() * 100);
}

}  // namespace tarno::battle
