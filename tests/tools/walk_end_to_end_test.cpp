// The dungeon walk as a player meets it: a scenario written by the fixture
// tool, played by the headless tool from the town into the dungeon and back,
// and judged by the final screen, the user file and the media commands.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/sjis.hpp"
#include "data/files/editor_readers.hpp"
#include "platform/files.hpp"
#include "data/builtin_words.hpp"
#include "support/headless_fixture.hpp"
#include "support/tool_report.hpp"
#include "support/tool_run.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::textAt;

/// Start, slot 1, past the floor list: the town of the fixture's scenario.
constexpr const char* kToTheTown = "key 1\nkey 1\nwait 3000\nkey 1\nwait 500\n";
/// The town's "7", the entry screen's "0" and the camp's "0": the party
/// stands on floor 1's up stairs, asked whether to climb them.
constexpr const char* kIntoTheDungeon = "key 7\nkey 0\nkey 0\n";

class WalkEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    const test::ToolRun run = test::runCommand(std::string(TARNO_TOOLS_DIR) + "/tarno-fixture --dir '" +
                                               dir().string() + "' --slot 1 --floors 3 --adventurers 4 --party 3 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.out;
  }

  /// Runs the program to the town, then `keys`.
  Report play(const std::string& keys, const std::string& extra = "") {
    const std::filesystem::path script = dir() / "script.txt";
    std::ofstream(script) << kToTheTown << keys;
    const test::ToolRun run = test::runCommand(std::string(TARNO_TOOLS_DIR) + "/tarno-headless --dir '" +
                                               dir().string() + "' " + extra + " < '" + script.string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    return test::reportOf(run.out);
  }

  std::string userFile() {
    std::ifstream in(dir() / "1-C2.DAT", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  /// The party's square and facing as the user file holds them.
  std::pair<double, double> savedPlace() {
    auto t = std::make_unique<data::Tables>();
    data::setBuiltinWords(*t);
    const data::files::StartupTerms startupTerms = t->TermTable;
    platform::FileSystem fs(dir(), dir() / "drives");
    const data::files::EditorScenario read = data::files::readEditorScenario(fs, *t, "1", 2, startupTerms);
    EXPECT_EQ(read.outcome, data::files::ScenarioRead::Read);
    EXPECT_EQ(data::files::acceptEditorScenario(*t, read.checks, read.pin), data::files::ScenarioCheck::Ready);
    return {t->PartyState(9), t->PartyState(10)};
  }

  const std::filesystem::path& dir() const { return folder.path(); }
  test::TempFolder folder;
};

TEST_F(WalkEndToEnd, TheTownsSevenShowsTheEntryScreen) {
  const Report r = play("key 7\n");
  EXPECT_TRUE(textAt(r, 36, 1, "パーティは"));
  EXPECT_TRUE(textAt(r, 27, 7, "Ｄｕｎｇｅｏｎ に入っていきます"));
  EXPECT_TRUE(textAt(r, 1, 17, "７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く"));
  EXPECT_TRUE(hasGraphicText(r, "146 211 1x1 13 1  表示時間変更  (C)"));
  EXPECT_TRUE(hasGraphicText(r, "328 211 1x1 13 0    ＰＬＡＹ開始    (P)"));
}

TEST_F(WalkEndToEnd, StartingSavesAndShowsTheCampWithItsMusic) {
  std::ofstream(dir() / "1-CITY.MID") << "music";
  const std::string before = userFile();
  const std::filesystem::path log = dir() / "media.log";
  const Report r = play("key 7\nkey 0\n", "--media-log '" + log.string() + "'");
  EXPECT_NE(userFile(), before);
  EXPECT_TRUE(textAt(r, 23, 1, "パーティは休息しています"));
  EXPECT_TRUE(textAt(r, 29, 12, "何をしますか ?"));
  EXPECT_TRUE(hasGraphicText(r, "8 264 1x1 13 0 行動を再開する"));
  EXPECT_TRUE(hasGraphicText(r, "448 408 1x1 13 0 行動を再開する"));
  EXPECT_TRUE(hasGraphicText(r, "8 408 1x1 1 # ＳＡＶＥしないで終了する"));
  const std::vector<std::string> commands = test::mediaCommands(log);
  const auto camp = std::find(commands.begin(), commands.end(), "OPEN SEQUENCER!1-CAMP.MID ALIAS MIDI1");
  ASSERT_NE(camp, commands.end()) << testing::PrintToString(commands);
  EXPECT_EQ(camp[1], "PLAY MIDI1");
}

TEST_F(WalkEndToEnd, ResumingFromTheCampStandsOnTheUpStairs) {
  const std::filesystem::path log = dir() / "media.log";
  std::ofstream(dir() / "1-CITY.MID") << "music";
  const Report r = play(kIntoTheDungeon, "--media-log '" + log.string() + "'");
  EXPECT_TRUE(textAt(r, 32, 8, "登り階段があります"));
  EXPECT_TRUE(textAt(r, 34, 10, "登りますか ?"));
  EXPECT_TRUE(hasGraphicText(r, "250 215 1x1 13 ＹＥＳ"));
  EXPECT_TRUE(hasGraphicText(r, "350 215 1x1 13 ＮＯ"));
  const std::vector<std::string> commands = test::mediaCommands(log);
  const auto dungeon = std::find(commands.begin(), commands.end(), "OPEN SEQUENCER!1-DUNGEO.MID ALIAS MIDI1");
  ASSERT_NE(dungeon, commands.end()) << testing::PrintToString(commands);
  EXPECT_EQ(dungeon[-1], "CLOSE MIDI1");
}

TEST_F(WalkEndToEnd, NoStaysAndYesLeadsBackToTheTownWithTheFileAsTheEntryWroteIt) {
  const Report no = play(std::string(kIntoTheDungeon) + "key n\n");
  EXPECT_FALSE(textAt(no, 32, 8, "登り階段があります"));
  const std::string entered = userFile();
  const Report yes = play(std::string(kIntoTheDungeon) + "key y\n");
  EXPECT_TRUE(textAt(yes, 31, 2, "どこへ行きますか ?"));
  EXPECT_EQ(userFile().size(), entered.size());
}

TEST_F(WalkEndToEnd, SuspendingEndsTheRunAndTheNextRunResumesThere) {
  // North out of the stairs' square, then the camp's suspend.
  const Report suspended = play(std::string(kIntoTheDungeon) + "key n\nkey 6\nkey 8\nkey 1\nkey 6\nkey y\n");
  EXPECT_EQ(suspended.end, "exit");
  const auto [floorAndFacing, position] = savedPlace();
  EXPECT_EQ(floorAndFacing, 101);
  EXPECT_EQ(position, 201);
  const Report resumed = play("key 8\nkey 0\nkey 0\n");
  EXPECT_EQ(resumed.end, "script");
  EXPECT_FALSE(textAt(resumed, 23, 1, "パーティは休息しています"));
  EXPECT_EQ(savedPlace(), (std::pair<double, double>{101, 201}));
}

TEST_F(WalkEndToEnd, QuittingWithoutSavingLeavesTheFileAsTheEntryWroteIt) {
  play("key 7\nkey 0\n");
  const std::string entered = userFile();
  const Report r = play("key 8\nkey 0\nkey #\n");
  EXPECT_TRUE(textAt(r, 25, 20, "ＳＡＶＥしなくていいですか ?"));
  EXPECT_EQ(play("key 8\nkey 0\nkey #\nkey y\n").end, "exit");
  EXPECT_EQ(userFile(), entered);
}

TEST_F(WalkEndToEnd, DisbandingReturnsToTheTownWithoutAParty) {
  const Report r = play("key 7\nkey 0\nkey 3\nkey y\n");
  EXPECT_TRUE(textAt(r, 31, 2, "どこへ行きますか ?"));
  for (int row = 16; row < 24; ++row) EXPECT_EQ(r.rows.at(row), "") << row;
}

}  // namespace
}  // namespace tarno
