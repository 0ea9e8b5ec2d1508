// Modifying a scenario as an author would, from outside: scenarios written
// by the fixture tool or made through the editor, opened behind their PIN
// by the headless tool (both run in the test's process), judged by its
// screens and the files it leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/headless_fixture.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::Report;
using test::reportOf;
using test::textAt;

// A failed ASSERT leaves only this helper, so the calling test runs on and its later checks fail
// as well.
void fixture(const fs::path& dir, const std::string& options) {
  ASSERT_EQ(test::fixtureInProcess("--dir '" + dir.string() + "' " + options).exitCode, 0) << options;
}

/// The headless tool's final screen; with `pauses`, the screen at the start
/// of the run's first pause of a second instead.
Report headless(const fs::path& dir, const std::string& script, bool pauses = false) {
  const fs::path scriptFile = dir / ".script";
  const fs::path pauseFile = dir / ".pauses";
  std::ofstream(scriptFile) << script;
  const test::ToolRun run = test::headlessInProcess("--dir '" + dir.string() + "' --script '" + scriptFile.string() +
                                                     "' --pauses '" + pauseFile.string() + "'");
  if (!pauses) return reportOf(run.out);
  std::ifstream in(pauseFile, std::ios::binary);
  // The whole log is read in binary, as the wanted screen is cut out of it by byte position.
  const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string first = "--- pause 1000\n";
  const std::size_t start = log.find(first);
  // Without the check, npos plus the 15 bytes of the header would wrap round to 14 and cut the log
  // at a meaningless place. A run without such a pause gives an empty Report instead. The text
  // passed on runs to the end of the log, later pauses included.
  return start == std::string::npos ? Report{} : reportOf(log.substr(start + first.size()));
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool atMainMenu(const Report& r) { return textAt(r, 27, 8, "どれを変更しますか ?"); }
// The top menu is drawn as graphic text, which the report lists apart from the 24 text rows, so
// textAt would not find it.
bool atTopMenu(const Report& r) { return test::hasGraphicText(r, "264 145 1x1 15 どれにしますか ?"); }

TEST(EditorOpeningEndToEnd, AScenarioWithoutPinOpensItsMainMenu) {
  test::TempFolder dir;
  fixture(dir.path(), "--slot 1 --adventurers 6 --party 6 --floors 3");
  const Report r = headless(dir.path(), "key 3\nkey 1\n");
  EXPECT_TRUE(textAt(r, 9, 6, "シナリオ 1"));
  EXPECT_TRUE(textAt(r, 30, 22, "テストプレイ（ＳＡＶＥはしない）"));
}

// The steps build on each other: the PIN is made as 4321, changed to 8765 and removed with 0. Each
// run starts again at the top menu, and only the files in the folder carry the state from one run
// to the next, so the order of the runs matters.
TEST(EditorOpeningEndToEnd, APinMadeThroughTheEditorIsAskedChangedAndRemoved) {
  test::TempFolder dir;
  // Slot "A" by hand, one floor, PIN 4321.
  headless(dir.path(), "key 2\nkey A\nkey 1\nkey 1\nline 4321\n");
  const std::string open = "key 3\nkey A\n";

  const Report asked = headless(dir.path(), open);
  EXPECT_TRUE(textAt(asked, 29, 11, "暗証番号は ?"));
  // Each wrong PIN is run twice, because the refusal stands only during the one second pause,
  // while the final screen is already the top menu again.
  for (const char* wrong : {"1234", "-1"}) {
    const Report refused = headless(dir.path(), open + "line " + wrong + "\n", true);
    EXPECT_TRUE(textAt(refused, 33, 15, "違います !")) << wrong;
    EXPECT_TRUE(atTopMenu(headless(dir.path(), open + "line " + wrong + "\n"))) << wrong;
  }
  EXPECT_TRUE(atMainMenu(headless(dir.path(), open + "line 4321\n")));

  // Item 6 of the main menu changes the PIN. A negative number brings the notice and leaves the
  // question open, and 4321 still opens the scenario in the next run.
  const Report notice = headless(dir.path(), open + "line 4321\nkey 6\nline -5\n");
  EXPECT_TRUE(textAt(notice, 29, 15, "８桁以下の正の整数です"));
  EXPECT_TRUE(textAt(notice, 29, 11, "暗証番号は ?"));

  // Both files are read before the change, so that the comparison below covers that one run alone.
  const std::string system = bytesOf(dir.path() / "A-S2.DAT");
  const std::string user = bytesOf(dir.path() / "A-C2.DAT");
  // The script has no key 7, so the files must change through the new PIN itself, without the
  // menu's save.
  const Report changed = headless(dir.path(), open + "line 4321\nkey 6\nline 8765\n");
  EXPECT_TRUE(textAt(changed, 30, 22, "ＳＡＶＥ(ＭＡＰ以外) および ＥＤＩＴ 終了"));
  EXPECT_NE(bytesOf(dir.path() / "A-S2.DAT"), system);
  EXPECT_NE(bytesOf(dir.path() / "A-C2.DAT"), user);
  // The old PIN now ends at the top menu like any wrong one, and only then is the new one tried.
  EXPECT_TRUE(atTopMenu(headless(dir.path(), open + "line 4321\n")));
  EXPECT_TRUE(atMainMenu(headless(dir.path(), open + "line 8765\n")));

  // A PIN of 0 means none: the next run types no PIN and must still reach the main menu.
  headless(dir.path(), open + "line 8765\nkey 6\nline 0\n");
  EXPECT_TRUE(atMainMenu(headless(dir.path(), open)));
}

TEST(EditorOpeningEndToEnd, AnEightDigitPinOpensWithANinthDigitTyped) {
  test::TempFolder dir;
  // The PIN is set straight in the file to the full eight digits. Of the 123456789 typed below,
  // the first eight make 12345678, and the ninth must not spoil the match.
  fixture(dir.path(), "--slot 1 --floors 1 --set ScenarioPin,0=12345678");
  EXPECT_TRUE(atMainMenu(headless(dir.path(), "key 3\nkey 1\nline 123456789\n")));
}

TEST(EditorOpeningEndToEnd, AFormat1ScenarioGivenAPinIsPlayedAndOpenedFromFormat2Files) {
  test::TempFolder dir;
  fixture(dir.path(), "--slot 1 --format 1 --floors 1 --adventurers 2");
  // After the PIN is set, 7 saves, 1 returns to the top menu and the last 1 opens the play grid,
  // all in one run. The second run then starts afresh and must ask for the PIN, which shows that
  // it was stored.
  const Report grid = headless(dir.path(), "key 3\nkey 1\nkey 6\nline 4321\nkey 7\nkey 1\nkey 1\n");
  EXPECT_TRUE(textAt(grid, 10, 13, "2"));
  EXPECT_TRUE(textAt(headless(dir.path(), "key 3\nkey 1\n"), 29, 11, "暗証番号は ?"));
}

TEST(EditorOpeningEndToEnd, AUserFileOfAnotherScenarioIsRefused) {
  test::TempFolder dir;
  test::TempFolder other;
  fixture(dir.path(), "--slot 1 --floors 1 --adventurers 2");
  fixture(other.path(), "--slot 1 --floors 1 --adventurers 3 --seed 7");
  // The fixture has already written a 1-C2.DAT here, and copy_file would fail on it without
  // overwrite_existing. The system file stays, so the two files now come from different scenarios.
  fs::copy_file(other.path() / "1-C2.DAT", dir.path() / "1-C2.DAT", fs::copy_options::overwrite_existing);
  // The message is caught at the pause; the second run shows where the program goes afterwards, to
  // the question which scenario to create.
  EXPECT_TRUE(textAt(headless(dir.path(), "key 3\nkey 1\n", true), 29, 15, "  ＤＡＴＡが違います  "));
  EXPECT_TRUE(textAt(headless(dir.path(), "key 3\nkey 1\n"), 30, 9, "作成するシナリオは ?"));
}

TEST(EditorOpeningEndToEnd, AFormat1SlotWithoutItsUserFileGetsANewScenario) {
  test::TempFolder dir;
  fixture(dir.path(), "--slot B --format 1 --floors 1 --adventurers 2");
  // Format 1 names have no 2 before the extension. The rest of the slot's files stay, so only the
  // user file is lacking.
  fs::remove(dir.path() / "B-C.DAT");
  // This run stops at the question and chooses nothing, so the next one meets the same slot and
  // can answer it from the start.
  EXPECT_TRUE(textAt(headless(dir.path(), "key 3\nkey B\n"), 25, 10, "どのタイプのシナリオを作成しますか ?"));
  // By hand, one floor, no PIN; then the play grid.
  const Report grid = headless(dir.path(), "key 3\nkey B\nkey 1\nkey 1\nline \nkey 1\nkey 0\nkey 7\nkey 1\nkey 1\n");
  EXPECT_TRUE(fs::exists(dir.path() / "B-S2.DAT"));
  EXPECT_TRUE(fs::exists(dir.path() / "B-1F2.DAT"));
  EXPECT_TRUE(textAt(grid, 18, 16, "2"));
  // This is the cell that reads 2 for slot 1 in the format 1 test above; here slot 1 has no files,
  // so it stays blank.
  EXPECT_TRUE(textAt(grid, 10, 13, " "));
}

}  // namespace
}  // namespace tarno
