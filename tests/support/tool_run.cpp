#include "support/tool_run.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace tarno::test {

ToolRun runTool(const std::string& tool, const std::string& options) {
  const std::string command = std::string(TARNO_TOOLS_DIR) + "/" + tool + " " + options + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  return {WEXITSTATUS(status), out};
}

}  // namespace tarno::test
