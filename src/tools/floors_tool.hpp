/// The floors tool's run: reads a scenario's floors back the way the map
/// editor does and prints them decoded, for tests and for looking at
/// generated floors: the slot through the editor's scenario reader (no PIN is
/// asked), then floors 1 to the scenario's depth through the editor's floor
/// reader.
///
///   tarno-floors --dir DIR --slot C
///
/// Per floor F: 400 lines "F X Y V0 V1 V2 V3 V4 V5 V6 V7" (the eight layers
/// of square (X, Y)), one line "F settings S0 S1 S2 S3" and ten lines
/// "F text T C1 ... C28" (byte codes); or one line "F refused" or
/// "F missing". The exit status is 0 only when the scenario and every floor
/// were accepted. The tool's `main` and the tests, which read floors back in
/// their own process, both call this.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace tarno::tools {

/// Runs the tool with `args` (the command line after its name); returns its
/// exit status.
int runFloorsTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tarno::tools
