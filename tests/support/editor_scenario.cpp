#include "support/editor_scenario.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/tools_in_process.hpp"

namespace tarno::test {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

/// The headless tool over `dir` with `script` and the `more` arguments.
Report runHeadless(const fs::path& dir, const std::string& script, const std::string& more) {
  const fs::path scriptFile = dir / ".script";
  std::ofstream(scriptFile) << script;
  return reportOf(headlessInProcess("--dir " + quoted(dir) + " --script " + quoted(scriptFile) + more).out);
}

}  // namespace

int EditorScenario::write(const std::string& arguments) const {
  return fixtureInProcess("--dir " + quoted(dir.path()) + " --slot 1 " + arguments).exitCode;
}

Report EditorScenario::headless(const std::string& script) const { return runHeadless(dir.path(), script, ""); }

Report EditorScenario::headlessLoggingPauses(const std::string& script) const {
  return runHeadless(dir.path(), script, " --pauses " + quoted(dir.path() / ".pauses"));
}

Report EditorScenario::paused(int milliseconds) const {
  std::ifstream in(dir.path() / ".pauses", std::ios::binary);
  const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string mark = "--- pause " + std::to_string(milliseconds) + "\n";
  const std::size_t start = log.find(mark);
  return start == std::string::npos ? Report{} : reportOf(log.substr(start + mark.size()));
}

}  // namespace tarno::test
