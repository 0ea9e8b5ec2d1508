/// The rules about an adventurer's abilities and level that many screens
/// share: the ability switches, the limit of a raised ability and the experience needed
/// for the next level. Each works on the roster row it is given.
#pragma once

#include <cstdint>

#include "data/tables.hpp"

namespace tarno::shell::party {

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
/// 2,147,483,647. Also left in `ExperienceWork` 0.
std::int32_t nextLevelExperience(data::Tables& t, int row);

/// The experience that class `cls` needs to reach `level` (2 or more), by
/// the same rule.
std::int32_t experienceForLevel(const data::Tables& t, int cls, int level);

}  // namespace tarno::shell::party
