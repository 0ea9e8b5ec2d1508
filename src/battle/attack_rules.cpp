#include "battle/attack_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/numbers.hpp"

namespace tarno::battle {
namespace {

int floorDiv(int a, int b) { return num::intFloor(static_cast<double>(a) / b); }

constexpr int kDefaultBlowCap = 10;
constexpr int kMostHitChance = 95;

}  // namespace

HitBounds hitBounds(int hitSetting) {
  const int high = (hitSetting / 100) % 100, low = hitSetting % 100;
  return HitBounds{.ceiling = high <= 5 ? high + 95 : high - 5, .floor = low <= 94 ? low + 5 : low - 95};
}

bool blowHits(int roll, int chance, HitBounds bounds) {
  if (roll > bounds.ceiling) return false;
  return roll <= bounds.floor || roll <= chance;
}

int blowCount(const BlowRules& r) {
  int blows = 0;
  if (r.levelRule == 0) {
    blows = (r.classBlows / 10) % 10;
    const int step = (r.classBlows / 100) % 10;
    if (step > 0) blows += r.level / step;
  } else {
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

int levelHitTerm(int ruleDigit, int classRule, int level) {
  if (ruleDigit == 0) {
    const int l = level - 1;
    switch (classRule) {
      case 0: return 5 * l;
      case 1: return 3 * l;
      case 2: return 5 * floorDiv(l, 2);
      case 3: return 2 * l;
      case 4: return 5 * floorDiv(l, 3);
      case 5: return l;
      case 6: return floorDiv(l, 2);
      case 7: return floorDiv(l, 3);
      case 8: return floorDiv(l, 5);
      default: return floorDiv(l, 10);
    }
  }
  const int l = ruleDigit <= 6 ? level - 1 : num::intFloor(std::sqrt(static_cast<double>(std::max(level - 1, 0))));
  switch (ruleDigit) {
    case 1: return 5 * l;
    case 2: return 3 * l;
    case 3: return l;
    case 4: return floorDiv(l, 3);
    case 5: return floorDiv(l, 5);
    case 6: return floorDiv(l, 10);
    case 7: return 10 * l;
    case 8: return 5 * l;
    default: return 3 * l;
  }
}

int armourHitTerm(int factorDigit, int armourClass) {
  switch (factorDigit) {
    case 0: return 5 * armourClass;
    case 1: return 3 * armourClass;
    case 2: return armourClass;
    case 3: return floorDiv(armourClass, 2);
    default: return floorDiv(armourClass, 5);
  }
}

int monsterLevelHitTerm(int factorDigit, int v) {
  switch (factorDigit) {
    case 1: return -v;
    case 2: return -floorDiv(3 * v, 2);
    case 3: return -floorDiv(5 * v, 3);
    case 4: return -2 * v;
    case 5: return -floorDiv(5 * v, 2);
    case 6: return -3 * v;
    case 7: return -4 * v;
    case 8: return -5 * v;
    default: return 0;
  }
}

int hitChance(const HitTerms& t, HitBounds bounds) {
  const int attack = t.levelTerm + 5 * t.modifierUnits;
  int chance = t.defenceTerm + attack - t.hindrance - 5 * t.group - 5;
  chance = std::min(chance, bounds.ceiling);
  chance = std::max(chance, bounds.floor);
  return std::min(chance + t.hitBonus, kMostHitChance);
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
