/*
 * Writes a scenario with the fixture tool, plays it with the headless tool, and reads back the
 * files a run leaves in the folder. The option functions name those files for play's `extra`, and
 * pauses and media read them afterwards. Without the matching option, a run is not told to write
 * them.
 */
#include "support/played_scenario.hpp"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/tools_in_process.hpp"

namespace tarno::test {

namespace {

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

std::string PlayedScenario::write(const std::string& options) const {
  // The call's own options come last, after the slot and the base options.
  const ToolRun run = fixtureInto(dir(), "--slot 1 " + base_ + " " + options);
  return run.exitCode == 0 ? "" : run.out;
}

Report PlayedScenario::play(const std::string& keys, const std::string& extra) const {
  const std::string script = kToTheTown + keys;
  std::ofstream(dir() / "script.txt") << script;
  const ToolRun run = headlessInProcess("--dir '" + dir().string() + "' " + extra, script);
  // A failed run is reported with its output, and the report is still made from it.
  EXPECT_EQ(run.exitCode, 0) << run.out;
  return reportOf(run.out);
}

std::string PlayedScenario::drawsOption(const std::string& draws) const {
  // The file is written at once under a fixed name, so a second call replaces the draws of the
  // first.
  std::ofstream(dir() / "draws.txt") << draws;
  return "--random '" + (dir() / "draws.txt").string() + "'";
}

std::string PlayedScenario::pausesOption() const { return "--pauses '" + (dir() / "pauses.txt").string() + "'"; }

std::string PlayedScenario::pauses() const { return bytesOf(dir() / "pauses.txt"); }

std::string PlayedScenario::mediaLogOption() const { return "--media-log '" + (dir() / "media.log").string() + "'"; }

std::vector<std::string> PlayedScenario::media() const { return mediaCommands(dir() / "media.log"); }

std::string PlayedScenario::userFile() const { return bytesOf(dir() / "1-C2.DAT"); }

}  // namespace tarno::test
