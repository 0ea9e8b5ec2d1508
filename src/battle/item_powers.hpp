/// Which of a member's items lend it their powers in battle: an item counts
/// when it is equipped, is a belonging, or carries the power while only
/// carried; and only when its restrictions (alignment, sex, race, as the
/// scenario uses them) do not bar the member.
#pragma once

#include "data/tables.hpp"

namespace tarno::battle {

/// Whether roster row `row` may use `item`: no alignment, sex or race
/// restriction of the equipping rule applies to it.
bool mayUse(const data::Tables& t, int row, int item);

/// Whether the item in a slot whose entry is `entry` (0 empty) takes part
/// with its power `effect` (an `items::CarryEffect`): equipped, a belonging,
/// or marked to work when carried.
bool takesPart(const data::Tables& t, int entry, int effect);

}  // namespace tarno::battle
