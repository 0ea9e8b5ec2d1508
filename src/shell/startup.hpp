/// The restart point of the program: what every start and every restart
/// after unusable or missing scenario data does again.
#pragma once

#include "core/context.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// Arms the click handler, draws the start screen with the title, probes the
/// 36 slots into `SlotFormats`, sets the built-in words and continues at the
/// top menu. The media objects, the random sequence and every other table
/// keep what they hold.
Step restart(Context& ctx);

}  // namespace tarno::shell
