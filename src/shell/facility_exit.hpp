/// What the town hub does after a facility was left through its member
/// chooser's "0", the facility's music already closed.
#pragma once

#include "core/context.hpp"

namespace tarno::shell {

/// Recomputes every adventurer's danger targets.
void leaveFacility(Context& ctx);

}  // namespace tarno::shell
