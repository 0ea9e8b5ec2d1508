#include "support/played_scenario.hpp"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/tools_in_process.hpp"

namespace tarno::test {

std::string PlayedScenario::write(const std::string& options) const {
  const ToolRun run = fixtureInto(dir(), "--slot 1 " + base_ + " " + options);
  return run.exitCode == 0 ? "" : run.out;
}

Report PlayedScenario::play(const std::string& keys, const std::string& extra) const {
  const std::string script = kToTheTown + keys;
  std::ofstream(dir() / "script.txt") << script;
  const ToolRun run = headlessInProcess("--dir '" + dir().string() + "' " + extra, script);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  return reportOf(run.out);
}

std::string PlayedScenario::drawsOption(const std::string& draws) const {
  std::ofstream(dir() / "draws.txt") << draws;
  return "--random '" + (dir() / "draws.txt").string() + "'";
}

std::string PlayedScenario::userFile() const {
  std::ifstream in(dir() / "1-C2.DAT", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace tarno::test
