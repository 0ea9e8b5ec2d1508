/// The shell's one driver loop: it runs the steps of the program from the
/// restart point until the program ends, and sends every run-time error
/// that no module took to the main error handler.
#pragma once

#include "core/context.hpp"
#include "shell/handovers.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// Runs from the restart point until the program ends itself. Closing the
/// window ends the run by `platform::ProgramEnd`, which passes through; an
/// error on the missing-scenario screen passes through as well.
void runShell(Context& ctx, ShellState& state, const Handovers& handovers);

}  // namespace tarno::shell
