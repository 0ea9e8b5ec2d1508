#include "battle/monster_actions/melee_rules.hpp"

#include <algorithm>
#include <cmath>

#include "battle/attack_rules.hpp"
#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::battle::monster_actions {
namespace {

namespace set = data::settings;

int floorDiv(int a, int b) { return num::intFloor(static_cast<double>(a) / b); }

constexpr int kGuardTerm = 10;
constexpr int kConditionHindrance = 20;

}  // namespace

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

bool notFit(int condition) { return !data::adventurers::condition::canAct(condition); }

bool doublesDamage(const MeleeRules& rules, int condition) {
  namespace cond = data::adventurers::condition;
  return rules.conditionRule % 2 == 0 && condition > cond::kFit && !cond::isDeadOrWorse(condition) &&
         condition != cond::kFitAndPoisoned;
}

int meleeHitChance(const MeleeRules& rules, int monsterLevel, const MeleeTarget& target) {
  int guard = target.guarding ? kGuardTerm : 0;
  if (rules.conditionRule >= 2 && notFit(target.condition)) guard -= kConditionHindrance;
  const int defence = rules.armourRule < 2 ? armourHitTerm(rules.armourFactor, -target.shownArmourClass)
                                           : targetLevelDefence(rules.targetLevelRule, target.level);
  int chance = hitBase(rules.levelHitRule, monsterLevel) - defence - guard + rules.adjustment;
  if (chance > rules.highestChance) chance = rules.highestChance;
  if (chance < rules.lowestChance) chance = rules.lowestChance;
  return chance;
}

ArmourCut cutByArmour(int damage, int shownArmourClass) {
  if (shownArmourClass > 9) return ArmourCut{.damage = damage, .pierced = true};
  const int cut = damage + shownArmourClass - 10;
  return cut < 0 ? ArmourCut{.damage = 0, .pierced = false} : ArmourCut{.damage = cut, .pierced = true};
}

}  // namespace tarno::battle::monster_actions
