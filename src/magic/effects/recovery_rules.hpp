/// The rules of the spells that help the party, as functions of their
/// inputs: the HP a healing gives, the chances of a cure and of a raising,
/// what a cure does to a condition, the levels a restoration gives back and
/// the maximum HP thrown for them. The handlers loop over the members,
/// print and wait.
#pragma once

#include <array>

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::magic::effects {

/// Holy kind 1 for a member at `hp` of `maxHp`: with `faces` 99 the whole
/// difference (negative above the maximum) and no draw; otherwise `dice`
/// dice of `faces`, at most that difference.
int healAmount(int hp, int maxHp, int faces, int dice, Random& random);

/// The chance in percent of a cure by spell of poison, paralysis or stone
/// (`data::settings::kCurePoison` …): the temple's base rate plus the
/// recovery modifier of the caster's health minus the drop for spells.
int cureChance(const data::Tables& t, int cure, int casterRow);

/// The chance in percent of raising a member in `condition` by cure
/// sub-kind 8 or 9: the base rate of death or the soul (sub-kind 9 chooses
/// it), the revival modifiers of the caster's health and luck, for sub-kind
/// 8 also the holy success modifier of its faith, minus the drop for spells.
int raiseChance(const data::Tables& t, int subKind, int condition, int casterRow);

/// The cure sub-kinds that act on a living member.
inline constexpr int kCureEverything = 6;
inline constexpr int kCureEverythingAndHp = 7;

/// What a cure of sub-kind 1-7 did to one member: the new condition, whether
/// HP go to the maximum and whether the cure is told.
struct Cured {
  int condition = 0;
  bool fullHp = false;
  bool told = false;
};

/// Sub-kind 1-7 (any other acts as 1) on a living member in `condition`,
/// with the chances of poison, paralysis and stone. One draw per test made:
/// sub-kinds 6 and 7 test all three in order whatever the condition, but a
/// success counts only for a condition the member has.
Cured cureCondition(int subKind, int condition, bool belowMaxHp, const std::array<int, 3>& chances, Random& random);

/// Levels a restoration gives back from `PartySlotStats` field 21: the
/// levels lost less the thousands the member's own casts cost.
int levelsToRestore(int pendingDrain);

/// The maximum HP thrown for class `cls` at `level` from `ClassTable` field
/// 17 alone: the units of the base constant, the start die (a throw of 0
/// only below a thousandth) and one throw of the units of the per-level die
/// (1 when that is 0) for every level from 2. At most 9999.
int thrownMaxHp(const data::Tables& t, int cls, int level, Random& random);

}  // namespace tarno::magic::effects
