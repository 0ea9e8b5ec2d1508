/// The fixture tool's run: writes a small playable scenario into a folder
/// through the scenario writers: the tables a scenario made by hand starts
/// with, a roster of fit adventurers in the town (the first ones in the party)
/// and floors with a few walls, doors and stairs, or floors carved as the
/// generator or the map editor carves them (format 2 only; --difficulty for
/// the generator's, 0-9); then single cells, square events and floor texts as
/// asked.
///
///   tarno-fixture --dir DIR --slot C [--format 1|2] [--adventurers N] [--party N]
///                 [--floors N] [--seed N] [--series CODE --series-position N]
///                 [--carve generator|map [--difficulty D]]
///                 [--set TABLE,I[,J...]=VALUE]...
///                 [--event F,X,Y,S,CODE[,P1,P2,P3,P4]]... [--text F,ROW,TEXT]...
///                 [--name TEXT]
///
/// The scenario's name is TEXT (UTF-8, stored as CP932) or a default; the
/// classes and the race in use are named. The tool's `main` and the tests,
/// which write their scenarios in their own process, both call this.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace tarno::tools {

/// Runs the tool with `args` (the command line after its name); what it
/// refuses goes to `err`. Returns its exit status.
int runFixtureTool(std::span<const std::string> args, std::ostream& err);

}  // namespace tarno::tools
