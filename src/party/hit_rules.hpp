/// The chance that a blow hits, for a party member's attack and for a
/// monster's melee alike: the battle rolls against it and the settings
/// inspector shows it, from the same rules. Each rule takes the numbers it
/// needs and returns the chance or its term.
#pragma once

#include "data/tables.hpp"

namespace tarno::party {

/// The roll bounds of one blow (a roll of 1-100): above `ceiling` misses,
/// otherwise not above `floor` hits.
struct HitBounds {
  int ceiling = 95;
  int floor = 5;
};

/// The bounds from the rule cell of the hit chance (hundreds pair: 0-5 give
/// 95-100, 6-99 give 1-94; low pair: 0-94 give 5-99, 95-99 give 0-4).
HitBounds hitBounds(int hitSetting);

/// The level term of the hit chance in percentage points, before the class's
/// base rate: `ruleDigit` 1-9 one rule for all, 0 the class's own `classRule`.
int levelHitTerm(int ruleDigit, int classRule, int level);

/// The armour-class term (armour counts for the hit chance) for the factor
/// digit: 5, 3, 1, 1/2 or 1/5 per point; a higher armour class is easier to hit.
int armourHitTerm(int factorDigit, int armourClass);

/// The level term (the level counts instead) for the factor digit: 0 and 9
/// none, else minus 1, 3/2, 5/3, 2, 5/2, 3, 4 or 5 per monster level.
int monsterLevelHitTerm(int factorDigit, int monsterLevel);

/// The terms that make the hit chance.
struct HitTerms {
  int levelTerm = 0;         ///< the level term with the class's base rate
  int modifierUnits = 0;     ///< the ability and equipment modifiers, 5 points each
  int defenceTerm = 0;
  int hindrance = 0;         ///< 20 in a mire, 20 less on a target with a condition (where that counts)
  int group = 0;             ///< the target group 0-3: 5 points each
  int hitBonus = 0;          ///< the member's battle hit bonus, added after the bounds
};

/// The chance in percent that one blow hits: bounded by the ceiling and then
/// the floor, raised by the battle bonus, and never above 95.
int hitChance(const HitTerms& terms, HitBounds bounds);

/// The combat-rule digits the melee reads, decoded.
struct MeleeRules {
  int armourRule = 1;        ///< 1 armour lowers the hit chance, 2 it cuts the damage
  int armourFactor = 0;      ///< how much each point of armour class counts (0-9)
  int levelHitRule = 0;      ///< how the monster's level makes its hit base (0-9)
  int lowestChance = 5;
  int highestChance = 95;
  int conditionRule = 0;     ///< 0-3: 2 or more raise the chance, even digits double the damage
  int targetLevelRule = 0;   ///< how the target's level counts when armour cuts damage (0-9)
  int adjustment = 0;        ///< -45 to 45
};

MeleeRules meleeRules(const data::Tables& t);

/// What the hit chance needs of the target.
struct MeleeTarget {
  bool guarding = false;
  int condition = 1;
  int shownArmourClass = 10;  ///< as the character sheet shows it, lower is better
  int level = 1;
};

/// The monster's hit base from its level.
int hitBase(int levelHitRule, int monsterLevel);

/// The defence term from the target's level when armour cuts damage.
int targetLevelDefence(int targetLevelRule, int targetLevel);

/// The chance in percent that one blow lands: base − defence − guard +
/// adjustment, held below the highest chance and then above the lowest
/// (which wins when the two cross).
int meleeHitChance(const MeleeRules& rules, int monsterLevel, const MeleeTarget& target);

}  // namespace tarno::party
