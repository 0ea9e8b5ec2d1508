/// The picker with which the chest asks which member is to act: a back
/// button and the party as numbered name boxes, answered by a click or a
/// key. The caller prints its question on text row 5 first and clears the
/// picker's drawing itself afterwards.
#pragma once

#include <span>

#include "core/context.hpp"

namespace tarno::battle {

/// Draws the back button ("0    戻る") and the party's boxes, then waits:
/// a click in a member's box or its slot number picks that slot, the back
/// button, "0", "o" or "O" go back; anything else waits again without a
/// redraw. `boxColours` (slot 1 first) marks boxes drawn in another colour,
/// with the same clicks and keys. Returns the slot, or 0 for back; the
/// drawing stays on the screen.
int pickMember(Context& ctx, std::span<const int> boxColours = {});

}  // namespace tarno::battle
