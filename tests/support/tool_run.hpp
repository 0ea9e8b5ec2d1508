/// Runs one of the built tools through the shell, for tests that judge the
/// tools from outside.
#pragma once

#include <string>

namespace tarno::test {

struct ToolRun {
  int exitCode;
  std::string out;  ///< standard output
};

ToolRun runCommand(const std::string& command);

}  // namespace tarno::test
