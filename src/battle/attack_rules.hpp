/// The arithmetic of a party member's physical attack: the number of blows,
/// one strike's dice, whether a blow hits with the rolls that always hit or
/// always miss (its chance is one of the hit rules), the damage bonus, the critical-hit gates, the armour's
/// cut and whether a corroding monster breaks the weapon. Each rule takes the
/// settings and values it needs as numbers and returns what happened; the
/// attack reads them from the tables and prints the outcome.
#pragma once

#include "core/random.hpp"
#include "party/hit_rules.hpp"

namespace tarno::battle {

/// Whether a roll of 1-100 hits at `chance` within `bounds`.
bool blowHits(int roll, int chance, party::HitBounds bounds);

/// What decides the number of blows.
struct BlowRules {
  int levelRule = 0;        ///< the part above the hundreds of the blow-rule cell; 0 = by class
  int capSetting = 0;       ///< the part above the hundreds of the cap cell; 0 = 10
  int classBlows = 0;       ///< the class's blow field: tens the base blows, hundreds levels per extra blow
  bool combatSkill = false;
  int level = 1;
  bool itemTermAdds = false;  ///< the item blow values add; otherwise the larger count holds
  int positiveItemBlows = 0;  ///< the counted items' blow values of 0 and above
  int negativeItemBlows = 0;  ///< and those below 0
};

/// The blows of one attack, at least 1; the item term may pass the cap.
int blowCount(const BlowRules& rules);

/// One strike's dice before the damage bonus.
struct Dice {
  int count = 1;
  int sides = 1;
  int addend = 0;
};

/// Bare hands by the class's skill digits: combat and thief 1d8, combat
/// alone 1d5 − 1, neither 1d2 − 1.
Dice bareHandDice(int classSkills);

/// The level part of the damage bonus by the low pair of its rule cell:
/// 1 the square root of the level, 10-29 one point per (setting − 9) levels,
/// others nothing. The percentage settings (30-99) raise damage instead: see
/// `raiseByLevel`.
int levelDamageBonus(int setting, int level);

/// A strike's damage raised by the percentage settings 30-99 of the damage
/// rule's low pair (1, 3, 5 or 10 percent per so many levels); other settings
/// leave it as it is.
int raiseByLevel(int damage, int setting, int level);

/// The ability part of the damage bonus: `value` − `threshold` + 1 from the
/// threshold up, nothing below it.
int abilityDamageBonus(int value, int threshold);

/// The rule's degree of critical hits from the ten-thousands digit of its
/// cell: t + 2 for 0-3, t − 4 for 4-9.
int ruleCriticalDegree(int digit);

/// The highest first roll of the critical-hit trial that goes on.
int criticalFirstLimit(int attackerLevel, int degree);

/// The highest second roll that makes a critical hit; below 1 when the
/// monster's level passes the gate (no critical hit at all).
double criticalSecondLimit(int degree, int monsterLevel);

/// The damage after a monster's armour: an AC value (armour class + 70) of 69
/// or less takes the armour class's size off, never below 0, unless armour
/// does not cut damage under the rules.
int afterArmour(int damage, int acValue, bool armourCutsDamage);

/// What a corroding monster does to the first equipped weapon.
struct Corrosion {
  bool resists = false;     ///< the item has a resistance at all
  int resistancePercent = 0;
  int crisisAvoidance = 0;  ///< the attacker's ability-7 entry, percent
};

/// Whether the weapon breaks: without resistance always; with it, it escapes
/// by its resistance and failing that by the attacker's luck.
bool weaponBreaks(Random& random, const Corrosion& c);

}  // namespace tarno::battle
