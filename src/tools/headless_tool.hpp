/// The headless tool's run: the program from start-up on the headless
/// backend in a given folder, fed by a script, printing the final screen and
/// how the run ended.
///
///   tarno-headless --dir DIR [--seed N] [--script FILE] [--png FILE] [--media-log FILE]
///                  [--random FILE] [--fail-write N:E] [--pauses FILE]
///
/// The script comes from `in` (the tool's standard input) when --script is
/// absent. The tool's `main` and the end-to-end tests, which run it in their
/// own process, both call this.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "shell/handovers.hpp"

namespace tarno::tools {

/// Runs the tool with `args` (the command line after its name) and the
/// program's `handovers`; returns its exit status: 0; 1 when the folder
/// cannot be reached or an output file cannot be written (or the tool fails
/// otherwise); 2 for a refused command line or script; 3 when another
/// program holds the folder (nothing run, nothing printed on `out`).
int runHeadlessTool(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
                    const shell::Handovers& handovers);

}  // namespace tarno::tools
