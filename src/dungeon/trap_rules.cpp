/*
 * Works out a trap's effect on one party member and writes it to that member's roster row. Stored
 * values come from the roster row, battle abilities from the party slot's stats. The caller
 * supplies the random draw, so the same tables and draw give the same result.
 */
#include "dungeon/trap_rules.hpp"

#include "core/numbers.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"

namespace tarno::dungeon {
namespace {

namespace field = data::adventurers::field;
namespace adv = data::adventurers;
namespace modifiers = data::modifiers;

/// The battle value of ability a (1-8) of the member in `slot`.
double battleAbility(const data::Tables& t, int slot, int a) {
  // Party slots count from 1, the stats rows from 0: slot 1 reads row 0.
  return t.PartySlotStats(slot - 1, data::battle::slot::ability(a));
}

double abilityScale(const data::Tables& t) { return t.ParameterBlock(data::pb::kAbilityScale); }

}  // namespace

TrapBlow hurtMember(data::Tables& t, int slot, double draw) {
  const int row = party::memberRow(t, slot);
  const int percent = data::settings::pitDamage(t);
  // Rounded down: 30 percent of 45 is 13.5, so 13, and halving that below gives 6.
  int damage = num::intFloor(t.CharacterTable(row, field::kMaxHitPoints) * percent / 100.0);
  const double nimbleness = 2 * battleAbility(t, slot, 7) +
                            modifiers::modifier(t, modifiers::kAbility1TrapDamage, adv::ability(t, row, 1)) +
                            modifiers::modifier(t, modifiers::kAbility5TrapDamage, adv::ability(t, row, 5));
  const double condition = t.CharacterTable(row, field::kCondition);
  if (condition == adv::condition::kFit && nimbleness > draw * abilityScale(t) * 6) damage = num::intFloor(damage / 2.0);
  const int hp = num::whole(t.CharacterTable(row, field::kHitPoints));
  // The minimum must come before the cap: a member with 0 HP then takes 0, where the reverse order
  // would leave -1.
  if (damage < 1) damage = 1;
  if (damage > hp) damage = hp;
  TrapBlow blow{hp - damage, false};
  t.CharacterTable(row, field::kHitPoints) = blow.hp;
  // A member already dead or worse keeps its condition, and died stays false.
  if (condition < adv::condition::kDead && blow.hp < 1) {
    t.CharacterTable(row, field::kCondition) = adv::condition::kDead;
    blow.died = true;
  }
  return blow;
}

void poisonMember(data::Tables& t, int slot, double draw) {
  const int row = party::memberRow(t, slot);
  const double condition = t.CharacterTable(row, field::kCondition);
  if (adv::condition::isStonedOrWorse(condition)) return;
  // An equal sum escapes: with a scale of 10 and a draw of 0.5 the limit is 15, so 14 is poisoned
  // and 15 is not.
  if (battleAbility(t, slot, 5) + battleAbility(t, slot, 7) < draw * abilityScale(t) * 3) {
    t.CharacterTable(row, field::kCondition) = adv::condition::withPoison(num::whole(condition));
  }
}

}  // namespace tarno::dungeon
