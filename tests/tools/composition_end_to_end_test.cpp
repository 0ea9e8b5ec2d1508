// The composition (1) screen from outside: a scenario written by the
// fixture tool, opened in the editor by the headless tool, its rules read
// and changed, saved and opened again.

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
using test::standsAt;

// The fixture's run puts this before each script, so the tests pass only the keys that follow it.
const std::string kOpen = "key 3\nkey 1\nkey 1\nkey 1\n";
// Opens the screen a second time after saving, so that the rows checked are the ones read back.
const std::string kSaveAndReopen = "key 0\nkey 0\nkey 7\nkey 1\n" + kOpen;

class CompositionEndToEnd : public ::testing::Test {
 protected:
  // Writes a new scenario, then plays kOpen and `script` on it, logging the pauses to .pauses. The
  // log is what `paused` reads, so `run` has to come first in a test.
  Report run(const std::string& fixture, const std::string& script) {
    // EXPECT_EQ and not ASSERT_EQ, which cannot be used in a function that returns a value.
    EXPECT_EQ(test::fixtureInProcess("--dir '" + dir.path().string() + "' --slot 1 " + fixture).exitCode, 0);
    const fs::path scriptFile = dir.path() / ".script";
    std::ofstream(scriptFile) << kOpen + script;
    return reportOf(test::headlessInProcess("--dir '" + dir.path().string() + "' --script '" + scriptFile.string() +
                                            "' --pauses '" + (dir.path() / ".pauses").string() + "'")
                        .out);
  }
  /// The screen at the start of the run's first pause of `milliseconds`.
  Report paused(int milliseconds) {
    std::ifstream in(dir.path() / ".pauses", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The newline belongs to the mark: without it a search for 100 would also stop at "--- pause
    // 1000".
    const std::string mark = "--- pause " + std::to_string(milliseconds) + "\n";
    const std::size_t start = log.find(mark);
    // A pause that was never logged, or a missing log, gives an empty Report, so the caller's
    // check on the text fails instead of the read.
    return start == std::string::npos ? Report{} : reportOf(log.substr(start + mark.size()));
  }
  test::TempFolder dir;
};

// The two adventurers matter: several tests rely on changes being refused while characters exist.
const std::string kScenarioF = "--adventurers 2 --party 1 --floors 2";

TEST_F(CompositionEndToEnd, TheScreenShowsTheFixturesRules) {
  const Report r = run(kScenarioF, "key 6\nkey b\nkey j\nclick 100 350\nclick 7 10\n");
  EXPECT_TRUE(standsAt(r, 39, 1, " 2  階まで"));
  EXPECT_TRUE(standsAt(r, 39, 5, "「クラス変更あり」の時は設定不可"));
  EXPECT_TRUE(standsAt(r, 39, 10, "「アイテムの重量不使用」の時は設定不可"));
  EXPECT_TRUE(standsAt(r, 40, 20, "レベルアップでＡＣ不変"));
  EXPECT_TRUE(standsAt(r, 39, 22, "無し"));
  EXPECT_TRUE(standsAt(r, 59, 23, "どれを変更しますか ?"));
  EXPECT_TRUE(test::hasGraphicText(r, "368 414 1x1 13 0 戻る"));
}

TEST_F(CompositionEndToEnd, TheNameAndTheChainStandAfterTheSave) {
  const Report r = run(kScenarioF, "key 1\nline " + std::string(40, 'a') + "\nkey n\nkey 3\nline 0\nline 42\nkey y\n" +
                                       "key p\nkey 2\n" + kSaveAndReopen);
  // Forty letters were typed, and the name keeps the first 36.
  EXPECT_TRUE(standsAt(r, 39, 0, std::string(36, 'a')));
  EXPECT_TRUE(standsAt(r, 39, 22, " 3 番目  識別コード 42 "));
  EXPECT_TRUE(standsAt(r, 67, 22, "ITEM 移行可"));
  EXPECT_TRUE(standsAt(r, 39, 23, "座標"));
}

TEST_F(CompositionEndToEnd, DamagedSwitchesSwitch) {
  // From the odd values 2 and 400, one press of key 5 must still bring row 4 to "あり", which in
  // turn blocks row 5.
  const Report r = run(kScenarioF + " --set SystemSettings,36=2 --set SystemSettings,33=400", "key 5\n");
  EXPECT_TRUE(standsAt(r, 39, 4, "あり  (呪文に系統を設定できません)"));
  EXPECT_TRUE(standsAt(r, 39, 5, "「クラス変更あり」の時は設定不可"));
}

TEST_F(CompositionEndToEnd, WithoutAdventurersTheSchoolsAndPointsChange) {
  // Key 5 has to come first: the fixture starts with class changes on, and row 5 cannot be set
  // until they are off.
  const Report r = run("--adventurers 0 --party 0 --floors 2", "key 5\nkey 6\nkey y\nkey 7\n");
  EXPECT_TRUE(standsAt(r, 39, 5, "呪文が系統に分かれている"));
  EXPECT_TRUE(standsAt(r, 39, 6, "ポイント制 (キャラクタ存在時には変更不可)"));
}

TEST_F(CompositionEndToEnd, TheClassesWithBothSpellSkillsBesideChoiceTwo) {
  const Report listed = run(kScenarioF + " --set ClassNames,7=賢者", "key h\n");
  EXPECT_TRUE(standsAt(listed, 61, 11, "賢者"));
  EXPECT_TRUE(standsAt(listed, 18, 16, ""));
}

TEST_F(CompositionEndToEnd, ThePureSpellClassIsOfferedWhileInUse) {
  // Only the ClassTable setting is new against the test above. With it the third choice appears,
  // and the class name stands on row 16 instead of row 11.
  const Report r = run(kScenarioF + " --set ClassNames,7=賢者 --set ClassTable,7,0=1101", "key h\n");
  EXPECT_TRUE(standsAt(r, 18, 16, "3  魔法呪文および神聖呪文のみのクラスが可"));
  EXPECT_TRUE(standsAt(r, 61, 16, "賢者"));
}

TEST_F(CompositionEndToEnd, RefusalsShowTheirMessagesDuringThePause) {
  run(kScenarioF, "key 5\nkey 6\n");
  // The length must match the refusal: this one pauses for 2000, the two below for 1000.
  EXPECT_TRUE(standsAt(paused(2000), 21, 23, "キャラクターが存在しているときは変更できません"));
}

TEST_F(CompositionEndToEnd, FewerSlotsAreRefusedWhileAdventurersExist) {
  const Report r = run(kScenarioF, "key 9\nkey a\nkey c\n");
  EXPECT_TRUE(standsAt(paused(1000), 10, 23, "キャラクターが存在しているときは少なくはできません"));
  // The refused choice leaves the slot count at 10.
  EXPECT_TRUE(standsAt(r, 39, 8, " 10"));
}

TEST_F(CompositionEndToEnd, APartyLargerThanTheNewSizeIsRefused) {
  // With a party of two, 1 is refused and the question stays open, so 3 is typed without pressing
  // key 4 again.
  const Report r = run("--adventurers 2 --party 2 --floors 2", "key 4\nline 1\nline 3\n");
  EXPECT_TRUE(standsAt(paused(1000), 0, 23, "現在のパーティーの人数より少なくはできません"));
  EXPECT_TRUE(standsAt(r, 39, 3, " 3  人"));
}

}  // namespace
}  // namespace tarno
