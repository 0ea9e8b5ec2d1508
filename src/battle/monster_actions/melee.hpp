/// A monster member's melee attack on one party slot: the blows with their
/// hit chance and damage, the critical hit, then the report, the level
/// drain, death and the status riders, the target's new HP and the
/// corrosion of its equipment. The three parts share one attack's values.
#pragma once

#include "battle/monster_actions/turn_parts.hpp"

namespace tarno::battle::monster_actions {

/// The values of one melee attack, from its first blow to the end of the turn.
struct MeleeAttack {
  int slot = 0;        ///< the target's party slot, 1-based
  int row = 0;         ///< the target's roster row
  int blows = 0;       ///< the monster's number of blows
  int landed = 0;
  int damage = 0;      ///< the landed blows' damage together
  bool pierced = false;  ///< some landed blow got through the armour
  bool fallen = false;   ///< the target was dead or worse when the attack began
  int drained = 0;       ///< the levels the drain takes, once its roll held
  bool poison = false, paralysis = false, petrification = false;
  bool waited = false;   ///< the last message has had its wait already
};

/// Where the blows hand the attack over to its end.
enum class MeleeSequel {
  kRiderRolls,   ///< a blow landed: the riders are rolled
  kReport,       ///< no blow landed, or the monster's special attacks are sealed
  kAfterDamage,  ///< a critical hit has taken the target's HP already
};

/// The acting member attacks the member of party `slot`; the turn is over on return.
void meleeAttack(const MonsterTurn& turn, int slot);

/// The rest of the attack from `sequel` on (the riders, the report, the
/// drain, death, the status riders, the HP shown, the corrosion).
void finishMelee(const MonsterTurn& turn, MeleeAttack& attack, MeleeSequel sequel);

/// The corrosion after landed blows and after a miss; each may break one
/// piece of the target's equipment and then refits the party's armour
/// classes. A break waits after its message; the closing wait still follows.
void corrodeOnHit(const MonsterTurn& turn, const MeleeAttack& attack);
void corrodeOnMiss(const MonsterTurn& turn, const MeleeAttack& attack);

}  // namespace tarno::battle::monster_actions
