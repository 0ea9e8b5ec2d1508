/// The rules about an adventurer's abilities and level that many screens
/// share: the ability switches, the sex modifiers and the experience needed
/// for the next level. Each works on the roster row it is given.
#pragma once

#include <cstdint>

#include "data/tables.hpp"

namespace tarno::shell::party {

/// Gives every switched-off ability the value of the other ability of its
/// pair in the stored record; the part of a field from 10000 up stays.
void applyAbilitySwitches(data::Tables& t, int row);

/// Sets the parameter block's sex modifier (-5 to +4) of every ability in
/// use; the cells of switched-off abilities keep their values.
void setSexModifiers(data::Tables& t, int row);

/// The experience needed to reach the level after the adventurer's current
/// one: geometric growth by the class's factor up to the scenario's last
/// growing level, then the last step added per level. Saturates at
/// 2,147,483,647. Also left in `ExperienceWork` 0.
std::int32_t nextLevelExperience(data::Tables& t, int row);

/// The experience that class `cls` needs to reach `level` (2 or more), by
/// the same rule.
std::int32_t experienceForLevel(const data::Tables& t, int cls, int level);

}  // namespace tarno::shell::party
