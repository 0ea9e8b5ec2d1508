/*
 * Runs a shell command, gathers its standard output until the pipe ends, and only then takes the
 * exit code from `pclose`.
 */
#include "support/tool_run.hpp"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace tarno::test {

ToolRun runCommand(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  return {WEXITSTATUS(status), out};
}

}  // namespace tarno::test
