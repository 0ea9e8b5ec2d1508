/// The arithmetic of a monster's melee: the chance that one blow lands,
/// built from the scenario's combat rules, and the armour's cut of a blow.
/// Each rule takes the numbers it needs and returns the result; the melee
/// reads them from the tables.
#pragma once

#include "data/tables.hpp"

namespace tarno::battle::monster_actions {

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

/// Whether a target's condition counts as not fit (neither 1 nor 1001).
bool notFit(int condition);

/// Whether a blow's damage is doubled against a target in `condition`.
bool doublesDamage(const MeleeRules& rules, int condition);

/// One landed blow after the armour when armour cuts damage: a shown armour
/// class of 10 or more leaves it and pierces; otherwise the class less 10 is
/// added, a result below 0 becoming 0 without piercing.
struct ArmourCut {
  int damage = 0;
  bool pierced = false;
};
ArmourCut cutByArmour(int damage, int shownArmourClass);

}  // namespace tarno::battle::monster_actions
