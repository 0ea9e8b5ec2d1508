/// The battle's sides as the program has them so far: each part that is
/// built takes the place of its stand-in here.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

BattleSides battleSides(const magic::Spells& spells);

}  // namespace tarno::battle
