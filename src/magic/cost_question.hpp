/// The question a cast asks before it costs the caster a level or the spell
/// itself, the same in battle and outside it.
#pragma once

#include "core/context.hpp"

namespace tarno::magic {

/// Asks, at column 27 of row 8 over an area the caller cleared, whether the
/// level (`costCode` odd) or the spell may go, with a YES and a NO button;
/// returns the answer. Keys "5", "+", Enter, "y", "Y" say yes and "0", "-",
/// "n", "N" no; a click between the buttons' outer edges says yes left of
/// x 315 and no from there. Anything else waits again.
bool confirmCastCost(Context& ctx, int costCode);

}  // namespace tarno::magic
