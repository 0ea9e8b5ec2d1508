/// The rules about an adventurer's abilities and level that many screens
/// share: the ability switches, the limit of a raised ability and the experience needed
/// for the next level. Each works on the roster row it is given.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/tables.hpp"

namespace tarno::party {

/// Gives every switched-off ability the value of the other ability of its
/// pair in the stored record; the part of a field from 10000 up stays.
void applyAbilitySwitches(data::Tables& t, int row);

/// The highest value to which a fountain or a miracle raises ability `a`
/// (1-8) of the adventurer: the scenario's special limit itself below 40 or
/// without races, else the race's base value + the sex modifier (0 without
/// sexes or for an ability out of use) + the setting − 50.
int raisedAbilityLimit(const data::Tables& t, int row, int a);

/// The experience needed to reach the level after the adventurer's current
/// one: geometric growth by the class's factor up to the scenario's last
/// growing level, then the last step added per level. Saturates at
/// 2,147,483,647 (and a hand-edited negative base at the low end of the
/// 32-bit range). Also left in `ExperienceWork` 0.
std::int32_t nextLevelExperience(data::Tables& t, int row);

/// The experience that class `cls` needs to reach `level` (2 or more), by
/// the same rule.
std::int32_t experienceForLevel(const data::Tables& t, int cls, int level);

/// The levels a class's experience column lists one by one.
inline constexpr int kFirstListedLevel = 2;
inline constexpr int kLastListedLevel = 20;
/// The highest level any adventurer can reach.
inline constexpr int kHighestLevel = 999;

/// What the experience table shows of one class, by the rule above: the
/// training grounds' table and the system editor's view of it print these.
struct ExperienceColumn {
  /// The experience needed for levels 2-20, level 2 first.
  std::array<std::int32_t, kLastListedLevel - kFirstListedLevel + 1> needed{};
  /// What each level from 21 on adds: level 20's need less level 19's.
  std::int32_t increment = 0;
  /// The highest level whose need stays below 1,000,000,000 when the
  /// increment is summed in single precision, at most 999.
  int highestLevel = 0;

  std::int32_t neededFor(int level) const { return needed[static_cast<std::size_t>(level - kFirstListedLevel)]; }
};
ExperienceColumn experienceColumn(const data::Tables& t, int cls);

/// The increment of a column as both experience tables print it in their
/// nine positions: its sign and digits, the sign left out once the digits
/// fill the positions, and a ten-digit value marked as overflowing with "%"
/// and a blank.
std::string experienceIncrementText(std::int32_t increment);

/// The highest level a class reaches whose level 20 needs `levelTwenty` and
/// each later level `increment` more: 999 when 980 increments stay below
/// 1,000,000,000, else 20 and one more for each single-precision sum of the
/// increments that stays below it.
int highestReachableLevel(std::int32_t levelTwenty, std::int32_t increment);

}  // namespace tarno::party
