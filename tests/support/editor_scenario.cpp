/*
 * Drives the fixture and headless tools over one temporary folder, and reads the result back
 * through the editor's own readers. A test writes slot 1 first, then runs scripts or calls
 * readBack. The pause log stays in the folder as `.pauses`, so paused has something to find after
 * headlessLoggingPauses has run.
 */
#include "support/editor_scenario.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "data/builtin_words.hpp"
#include "data/files/editor_readers.hpp"
#include "platform/files.hpp"
#include "support/held_folders.hpp"
#include "support/tools_in_process.hpp"

namespace tarno::test {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

/// The headless tool over `dir` with `script` and the `more` arguments.
Report runHeadless(const fs::path& dir, const std::string& script, const std::string& more) {
  // The script lies in the scenario's folder under a fixed name, so a later run replaces it.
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
  // The newline belongs to the mark: without it, a search for 50 would also match "--- pause 500".
  const std::string mark = "--- pause " + std::to_string(milliseconds) + "\n";
  const std::size_t start = log.find(mark);
  // The report is made from all that follows the mark, to the end of the log.
  return start == std::string::npos ? Report{} : reportOf(log.substr(start + mark.size()));
}

std::unique_ptr<data::Tables> readBackSlot1(const fs::path& dir) {
  namespace files = data::files;
  auto t = std::make_unique<data::Tables>();
  data::setBuiltinWords(*t);
  // Taken once the built-in words are set and before the scenario is read into the same tables.
  const files::StartupTerms startupTerms = t->TermTable;
  platform::FileSystem folder(test::holdFolder(dir));
  const files::EditorScenario read = files::readEditorScenario(folder, *t, "1", 2, startupTerms);
  // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT; the tables
  // come back even after a failure.
  EXPECT_EQ(read.outcome, files::ScenarioRead::Read);
  EXPECT_EQ(files::acceptEditorScenario(*t, read.checks, read.pin), files::ScenarioCheck::Ready);
  return t;
}

std::unique_ptr<data::Tables> EditorScenario::readBack() const { return readBackSlot1(dir.path()); }

}  // namespace tarno::test
