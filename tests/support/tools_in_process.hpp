/// The headless, fixture and floors tools run in the test's own process, with their
/// command line as the shell would split it: what a separate process would
/// print, without the time it takes to start one under the sanitizers. The
/// tools' own tests run the built programs too, so that their `main` is
/// tested as well.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/tool_run.hpp"

namespace tarno::test {

/// `line` cut into words as the shell cuts a command line: blanks separate
/// them, single quotes keep a text as it is, double quotes and a backslash
/// keep what follows. A redirection, a pipe or an expansion is refused: the
/// tools run here take no such thing.
std::vector<std::string> commandWords(const std::string& line);

/// tarno-headless with `arguments`, `script` as its standard input; its
/// standard error, then its standard output (a tool's own output is
/// buffered, its complaints are not, so `2>&1` gives them in that order).
ToolRun headlessInProcess(const std::string& arguments, const std::string& script = "");

/// tarno-fixture with `arguments`; what it printed on its standard error.
ToolRun fixtureInProcess(const std::string& arguments);

/// tarno-fixture with "--dir DIR" and `arguments` (which name no folder),
/// as `fixtureInProcess` gives it, but written once per test program for the
/// same arguments: into a folder of the program's own the first time, its
/// files copied into `dir` from then on. The fixture writes the same bytes
/// for the same arguments. Where `dir` holds a file of the slot that the
/// fixture did not write (it may remove one, as it does for format 1), or one
/// a save would not simply replace, the fixture runs in `dir` itself.
ToolRun fixtureInto(const std::filesystem::path& dir, const std::string& arguments);

/// tarno-floors with `arguments`; its standard error, then its standard
/// output.
ToolRun floorsInProcess(const std::string& arguments);

}  // namespace tarno::test
