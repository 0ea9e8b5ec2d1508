/// The way out of a town facility back to the town hub.
#pragma once

#include "core/context.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// Closes the facility's music, recomputes every adventurer's danger
/// targets and returns the step of the town hub.
Step leaveFacility(Context& ctx);

}  // namespace tarno::shell
