/// The turning of undead: how strong the caster's class makes it, the chance
/// for each member and the roll that lays one to rest.
#pragma once

#include <cstdint>

#include "core/random.hpp"

namespace tarno::battle {

/// 1-50: the class's level-20 experience per 200,000, half again for the
/// class of row 1.
int dispelFactor(std::int32_t levelTwentyExperience, bool firstPriestClass);

/// The chance in percent, at least 5 and without a ceiling.
int dispelChance(int casterLevel, int faithModifier, int monsterLevel, int classPenalty);

/// Whether one member is laid to rest: at once when level × factor passes
/// 760 or the chance passes 99, else by a roll not above the chance.
bool laidToRest(Random& random, int casterLevel, int factor, int chance);

}  // namespace tarno::battle
