#include "support/played_scenario.hpp"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/tool_run.hpp"

namespace tarno::test {

std::string PlayedScenario::write(const std::string& options) const {
  const ToolRun run = runCommand(std::string(TARNO_TOOLS_DIR) + "/tarno-fixture --dir '" + dir().string() +
                                 "' --slot 1 " + base_ + " " + options + " 2>&1");
  return run.exitCode == 0 ? "" : run.out;
}

Report PlayedScenario::play(const std::string& keys, const std::string& extra) const {
  const std::filesystem::path script = dir() / "script.txt";
  std::ofstream(script) << kToTheTown << keys;
  const ToolRun run = runCommand(std::string(TARNO_TOOLS_DIR) + "/tarno-headless --dir '" + dir().string() + "' " +
                                 extra + " < '" + script.string() + "' 2>&1");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  return reportOf(run.out);
}

std::string PlayedScenario::userFile() const {
  std::ifstream in(dir() / "1-C2.DAT", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace tarno::test
