/// The pieces the chest's steps share: handing a prize to a member and
/// showing a member's belief about the trap beside him on the party panel.
#pragma once

#include "core/context.hpp"

namespace tarno::battle::chest {

/// Gives item `prize` to the first member who can take it, with the message
/// "<name>は" / "<item> を手にいれた" (after a blank box for the rank's
/// items); false, with nothing shown, when nobody can.
bool handItem(Context& ctx, int prize, bool blankBox);

/// Shows the belief `judged` (0-14, or 15 for no trap) of the member in
/// party slot `slot` at column 67 of his panel row in text colour
/// 3 + `choice`, then the message wait.
void showBelief(Context& ctx, int slot, int judged, int choice);

}  // namespace tarno::battle::chest
