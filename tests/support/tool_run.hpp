/// Running one of the built tools from a test: its exit code and what it
/// printed on standard output.
#pragma once

#include <string>

namespace tarno::test {

struct ToolRun {
  int exitCode;
  std::string out;
};

/// Runs `command` through the shell.
ToolRun runCommand(const std::string& command);

}  // namespace tarno::test
