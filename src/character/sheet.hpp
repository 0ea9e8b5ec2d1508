/// The character sheet: one adventurer's record drawn on text rows 0 to 20
/// of a cleared screen, for the character screen, the pub and the training
/// grounds. Rows 21 to 23 are left to the caller, which also does any wait.
#pragma once

#include "core/context.hpp"

namespace tarno::character {

/// Rebuilds the party's derived values, clears the screen and draws the sheet
/// of roster row `row` (a row in use, in the party or not). For a party
/// member it stores the armour class the sheet works out in the member's
/// slot. Leaves text colour 6.
void drawSheet(Context& ctx, int row);

}  // namespace tarno::character
