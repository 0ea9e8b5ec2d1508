/*
 * Works out hit chances in percent from rule digits and levels, without keeping any state. For a
 * set of attack terms, `hitChance` adds them up and applies the bounds that `hitBounds` decodes.
 * For a monster's melee, `meleeRules` gathers the settings and `meleeHitChance` sets a base from
 * the monster's level against a defence from either armour or the target's level. The small term
 * functions each turn one rule digit into points.
 */
#include "party/hit_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::party {
namespace {

namespace set = data::settings;

int floorDiv(int a, int b) { return num::intFloor(static_cast<double>(a) / b); }

constexpr int kMostHitChance = 95;
constexpr int kGuardTerm = 10;
constexpr int kConditionHindrance = 20;

/// Whether a target's condition counts as not fit (neither 1 nor 1001).
bool notFit(int condition) { return !data::adventurers::condition::canAct(condition); }

}  // namespace

HitBounds hitBounds(int hitSetting) {
  // A setting of 9505 splits into 95 and 5, giving a ceiling of 90 and a floor of 10; a setting of
  // 0 gives 95 and 5.
  const int high = (hitSetting / 100) % 100, low = hitSetting % 100;
  return HitBounds{.ceiling = high <= 5 ? high + 95 : high - 5, .floor = low <= 94 ? low + 5 : low - 95};
}

int levelHitTerm(int ruleDigit, int classRule, int level) {
  if (ruleDigit == 0) {
    // Level 1 earns nothing under any class rule. Rules that multiply after the division rise in
    // steps: class rule 2 at level 6 gives 5 * floor(5 / 2) = 10.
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
  // Digits 7-9 count the square root of the levels gained, so level 10 under digit 7 gives 10 * 3
  // = 30. The maximum keeps a level below 1 from reaching the root as a negative number.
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

// The fraction is dropped before the sign is turned, so the penalty is rounded towards zero: digit
// 2 at level 5 gives -7, not -8.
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
  // The floor comes after the ceiling and so wins if the two cross. The bonus is added last and
  // can lift the chance past the ceiling, though not past 95.
  chance = std::min(chance, bounds.ceiling);
  chance = std::max(chance, bounds.floor);
  return std::min(chance + t.hitBonus, kMostHitChance);
}

MeleeRules meleeRules(const data::Tables& t) {
  return MeleeRules{
      .armourRule = set::armourClassRule(t),
      .armourFactor = set::armourHitRateStep(t),
      .levelHitRule = set::monsterLevelHitRule(t),
      .lowestChance = set::lowestHitRate(t),
      .highestChance = set::highestHitRate(t),
      .conditionRule = set::conditionAttackRule(t),
      .targetLevelRule = set::targetLevelHitRule(t),
      .adjustment = set::monsterBaseHit(t),
  };
}

int hitBase(int rule, int level) {
  // At least 1, so the root rules give something even at level 0. Level 20 has root 4, which rule
  // 7 turns into 20.
  const int root = std::max(1, num::intFloor(std::sqrt(static_cast<double>(std::max(level, 0)))));
  switch (rule) {
    case 0: return 5 * level;
    case 1: return 3 * level;
    case 2: return level;
    case 3: return floorDiv(level, 3) + 1;
    case 4: return floorDiv(level, 5) + 1;
    case 5: return floorDiv(level, 10) + 1;
    case 6: return 10 * root;
    case 7: return 5 * root;
    case 8: return 3 * root;
    default: return root;
  }
}

int targetLevelDefence(int rule, int level) {
  switch (rule) {
    case 0: return 0;
    case 1: return level;
    case 2: return floorDiv(3 * level, 2);
    case 3: return floorDiv(5 * level, 3);
    case 4: return 2 * level;
    case 5: return floorDiv(5 * level, 2);
    case 6: return 3 * level;
    case 7: return 4 * level;
    default: return 5 * level;
  }
}

int meleeHitChance(const MeleeRules& rules, int monsterLevel, const MeleeTarget& target) {
  int guard = target.guarding ? kGuardTerm : 0;
  // `guard` is subtracted below, so taking 20 from it raises the chance by 20.
  if (rules.conditionRule >= 2 && notFit(target.condition)) guard -= kConditionHindrance;
  // The shown armour class is negated because the defence is subtracted: a shown 10 at factor 0
  // gives a defence of -50 and so adds 50 points, while a shown -2 takes 10 away.
  const int defence = rules.armourRule < 2 ? armourHitTerm(rules.armourFactor, -target.shownArmourClass)
                                           : targetLevelDefence(rules.targetLevelRule, target.level);
  int chance = hitBase(rules.levelHitRule, monsterLevel) - defence - guard + rules.adjustment;
  if (chance > rules.highestChance) chance = rules.highestChance;
  if (chance < rules.lowestChance) chance = rules.lowestChance;
  return chance;
}

}  // namespace tarno::party
