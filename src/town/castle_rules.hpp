/// The castle's rules over the tables and the random source: the quest item
/// and its delivery, the hit points of a new level, whether and how the
/// abilities change, the bonus points and the ability drift. Each returns
/// what happened; the castle's screens print it.
#pragma once

#include <array>
#include <optional>

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::town::castle {

// --- the quest ---------------------------------------------------------------

/// Whether a member carries the quest item where the castle sees it: in
/// any slot, equipped or not, identified or under true names. A quest item
/// outside the item numbers matches nothing.
bool questItemCarried(const data::Tables& t);

/// The delivery: every copy leaves every member's pack (the rest keep their
/// order), and every member gains the reward of experience and gold, each
/// stopped at 1,000,000,000.
void deliverQuestItem(data::Tables& t);

// --- hit points ----------------------------------------------------------------

/// The new maximum of a member just raised to `newLevel`, and whether it is
/// shown and stored: not when the maximum was 9999 already.
struct HitPoints {
  int oldMaximum;
  int newMaximum;
  bool changed;
};
/// The fresh roll is tried again at most this often, so that an old maximum
/// beyond what the dice can give ends in the minimum rather than a hang.
inline constexpr int kMostRerolls = 10;
HitPoints newHitPoints(const data::Tables& t, Random& random, int row, int newLevel);
/// Stores the new maximum and raises the current hit points by the gain.
void storeHitPoints(data::Tables& t, int row, const HitPoints& hp);

// --- the ability step ----------------------------------------------------------

enum class AbilityStep { None, BonusPoints, Drift };
/// Whether the abilities change at `newLevel`, and how.
AbilityStep abilityStepAt(const data::Tables& t, int newLevel);

/// The member's age and its race's life span, in days from its fifteenth year.
struct AgeSpan {
  double age, span;
};
AgeSpan ageSpan(const data::Tables& t, int row);

/// The highest value a level-up may raise ability `a` (1-8) to.
int raiseLimit(const data::Tables& t, int row, int a);

/// The bonus points of a new level: n abilities in use, b of them below
/// their counting maximum (the sex modifier counts there only), and the
/// points, one draw, clamped in their order. Writes no parameter block cell.
struct Points {
  int inUse, belowMaximum, points;
};
Points bonusPoints(const data::Tables& t, Random& random, int row);

/// What the drift did to one ability.
enum class Drift { Skipped, Unchanged, Fell, Rose };
/// The drift of ability `a`: its chance, the roll with the class's influence,
/// the fall with its two saves, or the rise within the limit. The ability
/// is changed in the record. Skipped abilities take no line.
Drift driftAbility(data::Tables& t, Random& random, int row, int a);

/// The roll's change (-10, 0 or 10) that the class's skills give ability `a`.
int classInfluence(const data::Tables& t, int cls, int a);

}  // namespace tarno::town::castle
