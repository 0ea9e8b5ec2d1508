// The start-up, the top menu and the slot grid as the headless tool shows
// them, with a scenario written by the fixture tool.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_fixture.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

// Runs the headless tool on short scripts and compares its printed lines with the expected
// screens. A test makes a ToolFolders, hands headless() a script of keys and clicks, and gets back
// the exit code with the output cut up by linesOf(). Both folders last as long as the fixture
// object, so a scenario written into the game folder first is there for the next run. The script
// and the media log stay in the work folder, which keeps them out of the count of game files.
struct ToolRun {
  int exitCode;
  std::vector<std::string> lines;
};

/// A tool's run with its output cut into lines.
ToolRun linesOf(const test::ToolRun& tool) {
  const std::string& out = tool.out;
  ToolRun run{tool.exitCode, {}};
  std::size_t start = 0;
  // Only text ended by a newline becomes a line: "a", newline, "b" gives just "a". Output that
  // ends in a newline adds no empty last line, so lines.back() is the last line printed.
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    run.lines.push_back(out.substr(start, end - start));
  }
  return run;
}

/// The program folder and, apart from it, the script and the media log.
struct ToolFolders {
  test::TempFolder game;
  test::TempFolder work;

  ToolRun headless(const std::string& script) {
    const std::filesystem::path scriptFile = work.path() / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the tool opens it. Opening truncates the file, so a second call keeps no keys of the first.
    std::ofstream(scriptFile) << script;
    return linesOf(test::headlessInProcess("--dir '" + game.path().string() + "' --media-log '" +
                                           (work.path() / "media.log").string() + "' --script '" + scriptFile.string() +
                                           "'"));
  }
  std::uintmax_t mediaLogSize() { return std::filesystem::file_size(work.path() / "media.log"); }
  std::size_t gameFiles() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(game.path()), {}));
  }
};

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(HeadlessTool, StartUpShowsTheTitleAndTheTopMenu) {
  ToolFolders f;
  const ToolRun run = f.headless("");
  ASSERT_EQ(run.exitCode, 0);
  for (const char* line :
       {"40 5 2x2 5 ＴＡＲ", "290 95 1x1 13 for WINDOWS (９５以降)", "264 145 1x1 15 どれにしますか ?",
        "180 190 2x2 13 シナリオをプレイする", "180 250 2x2 13 シナリオを新規作成する",
        "180 300 2x2 13 既成シナリオを修正する", "180 350 2x2 13 プログラムを終了する",
        "100 408 1x1 13 ｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣"}) {
    EXPECT_TRUE(has(run.lines, line)) << line;
  }
  EXPECT_EQ(run.lines.back(), "--- end: script");
  // file_size throws for a missing file, so this also requires that the run created the log.
  EXPECT_EQ(f.mediaLogSize(), 0u);
}

TEST(HeadlessTool, QuitEndsTheProgramWithoutWritingAFile) {
  ToolFolders f;
  const std::size_t before = f.gameFiles();
  const ToolRun run = f.headless("key 0\n");
  EXPECT_EQ(run.lines.back(), "--- end: exit");
  EXPECT_EQ(f.gameFiles(), before);
}

TEST(HeadlessTool, TheGridsForPlayAndModifyAndBack) {
  ToolFolders f;
  ToolRun run = f.headless("key 1\n");
  // at() throws when the output is too short, which fails the test instead of reading past the
  // end.
  EXPECT_EQ(run.lines.at(7), std::string(30, ' ') + "プレイするシナリオは ?");
  EXPECT_NE(run.lines.at(9).find("0　　戻　る"), std::string::npos);
  run = f.headless("key 3\n");
  EXPECT_EQ(run.lines.at(7), std::string(30, ' ') + "変更するシナリオは ?");
  EXPECT_NE(run.lines.at(23).find("のうち変更できるのは 3 だけです"), std::string::npos);
  run = f.headless("key 1\nkey 0\n");
  EXPECT_TRUE(has(run.lines, "264 145 1x1 15 どれにしますか ?"));
}

TEST(HeadlessTool, AScenarioWrittenByTheFixtureIsTheOnlyUsableSlot) {
  ToolFolders f;
  const ToolRun written = linesOf(test::fixtureInProcess("--dir '" + f.game.path().string() + "' --slot 1"));
  ASSERT_EQ(written.exitCode, 0);
  // Slot "1" is a button with its format digit; "2" and "A" are refused.
  const ToolRun run = f.headless("key 1\nkey 2\nkey A\nclick 110 220\n");
  EXPECT_TRUE(has(run.lines, "47 207 4x2 13 1"));
  EXPECT_TRUE(has(run.lines, "111 207 4x2 4 2"));
  EXPECT_EQ(run.lines.at(13).substr(0, 11), std::string(10, ' ') + "2");
  // The heading is still there after both keys and the click, so none of them left the grid.
  EXPECT_EQ(run.lines.at(7), std::string(30, ' ') + "プレイするシナリオは ?");
  EXPECT_EQ(run.lines.back(), "--- end: script");
}

}  // namespace
}  // namespace tarno
