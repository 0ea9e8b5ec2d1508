/// The old-age test of the castle and the inn.
#pragma once

#include "core/context.hpp"

namespace tarno::town {

/// The old-age test of the member in party slot `chosenSlot`, roster row
/// `pb::kCharacter`. A member older than its race's life span (80 years
/// without races) retires: a message, a wait (its prompt blinking on from
/// `promptBlink`), the lost condition, and its slot closed up. Returns
/// whether it retired. Life spans switched off: never.
bool checkAge(Context& ctx, int chosenSlot, int& promptBlink);

}  // namespace tarno::town
