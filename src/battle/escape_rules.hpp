/// The party's chance to run away, from the scenario's escape rules, the
/// square, the party and its members' agility and luck, and the roll that
/// decides it.
#pragma once

#include <array>
#include <span>

#include "core/random.hpp"

namespace tarno::battle {

/// One member's part in the ability terms.
struct EscapeMember {
  bool fit = true;  ///< condition exactly 1
  int agility = 0;  ///< stored score of ability 5
  int luck = 0;     ///< stored score of ability 7
};

/// An ability modifier table: entries for scores 1-40.
using ModifierTable = std::array<int, 40>;

/// The lowest entry of the table for the members' scores, starting at 100:
/// an unfit member makes it 0, a score above 40 sets it to the entry of 40
/// outright, a score below 1 counts 0.
int escapeAbilityTerm(std::span<const EscapeMember> members, int EscapeMember::*score, const ModifierTable& table);

/// The terms of the chance, in the order they apply.
struct EscapeTerms {
  int baseSetting = 0;    ///< the part from the hundreds up of the base-rate cell
  int mireFall = 0;       ///< the mire's fall of the escape rate in percent, 0 off a mire
  int sizeFactor = 0;     ///< 0-3: 5 points per factor per missing member below four
  int members = 1;
  int floor = 1;
  int depthDigit = 0;     ///< half a point per floor per unit
  int levelBonus = 0;     ///< 10 or 20 when the party's levels reach the monsters'
  int agilityTerm = 100;
  int luckTerm = 100;
};

/// The chance in percent; a base rate of 100 % gives 100 whatever the rest.
double escapeChance(const EscapeTerms& terms);

/// Whether the attempt succeeds: below 1 never, above 99 always, else by one roll.
bool escapes(Random& random, double chance);

}  // namespace tarno::battle
