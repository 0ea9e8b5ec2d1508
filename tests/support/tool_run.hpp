/// Runs one of the project's tools from the build folder, as a test drives it
/// from outside: its exit status and what it printed.
#pragma once

#include <string>

namespace tarno::test {

struct ToolRun {
  int exitCode;
  std::string out;  ///< standard output and standard error together
};

/// Runs `tool` (e.g. "tarno-fixture") from the build folder with `options`,
/// which are passed to the shell as they stand.
ToolRun runTool(const std::string& tool, const std::string& options);

}  // namespace tarno::test
