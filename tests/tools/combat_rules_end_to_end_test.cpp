// The composition (2) list from outside: a scenario written by the fixture
// tool, opened in the editor by the headless tool, its combat rules read
// and changed, saved and opened again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// Ends with a newline, so a test can append its own script lines directly.
const std::string kOpenPage = "key 3\nkey 1\nkey 1\nkey 2\n";
// Replays kOpenPage at its end, so the rows checked are those of the page opened again. It must
// stay below kOpenPage, since strings in one source file are initialised in order.
const std::string kSaveAndReopen = "key 0\nkey 0\nkey 7\nkey 1\n" + kOpenPage;

class CombatRulesEndToEnd : public ::testing::Test {
 protected:
  void write(const std::string& settings = "") {
    // A failed ASSERT_EQ leaves only this helper, and the test's body still runs on.
    ASSERT_EQ(test::fixtureInProcess("--dir '" + dir.path().string() + "' --slot 1 --adventurers 2 --party 1 --floors 2 " +
                                     settings)
                  .exitCode,
              0);
  }
  Report headless(const std::string& script) {
    const fs::path scriptFile = dir.path() / ".script";
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the tool reads it.
    std::ofstream(scriptFile) << script;
    return reportOf(test::headlessInProcess("--dir '" + dir.path().string() + "' --script '" + scriptFile.string() + "'").out);
  }
  test::TempFolder dir;
};

TEST_F(CombatRulesEndToEnd, ThePageShowsTheFixturesRules) {
  write();
  const Report r = headless(kOpenPage);
  EXPECT_TRUE(standsAt(r, 66, 0, "完全ランダム"));
  EXPECT_TRUE(standsAt(r, 40, 1, "常にランダム"));
  EXPECT_TRUE(standsAt(r, 40, 5, "前から  4 人目までのキャラクターが可能"));
  // Row 6 holds a notice instead of a value: it cannot be set while ranges are not in use.
  EXPECT_TRUE(standsAt(r, 40, 6, "射程なしの時は設定不可"));
  EXPECT_TRUE(standsAt(r, 40, 7, "最大 10 回まで"));
  EXPECT_TRUE(standsAt(r, 59, 23, "どれを変更しますか ?"));
  EXPECT_TRUE(test::hasGraphicText(r, "368 414 1x1 13 0 戻る"));
}

TEST_F(CombatRulesEndToEnd, ChangesStandAfterTheSaveAndTheReopening) {
  write();
  const Report r = headless(kOpenPage + "key d\nkey 5\nkey e\nkey 8\nkey f\nkey 3\nline 1\nkey g\nkey 9\nkey j\nkey k\nkey 3\n"
                                        "key m\nkey n\nkey 3\nkey p\nkey 8\nline 7\n" +
                            kSaveAndReopen);
  // The fixture's limit on this row is 10, as the test above shows, so 7 can only come from the
  // script.
  EXPECT_TRUE(standsAt(r, 40, 7, "最大 7 回まで"));
  EXPECT_TRUE(standsAt(r, 40, 12, "５ＡＣ低下につき１％減"));
  EXPECT_TRUE(standsAt(r, 40, 13, "アイテムの能力値は影響しない"));
  EXPECT_TRUE(standsAt(r, 40, 14, " 1 レベルにつき１増"));
  EXPECT_TRUE(standsAt(r, 40, 15, "能力値の項目で個々に設定する"));
  EXPECT_TRUE(standsAt(r, 40, 18, "パーティーのアイテムを盗む"));
  EXPECT_TRUE(standsAt(r, 40, 19, "すべてのクラスで不可"));
  // Follows from row 19: with dispelling barred to all classes, this row can no longer be set.
  EXPECT_TRUE(standsAt(r, 40, 20, "解呪なしの時は設定不可"));
  EXPECT_TRUE(standsAt(r, 40, 21, "ランダムに移動する"));
  EXPECT_TRUE(standsAt(r, 40, 22, "知性度 7 以上のモンスターのみ"));
  EXPECT_TRUE(standsAt(r, 40, 23, "使用"));
}

TEST_F(CombatRulesEndToEnd, ADamagedThiefSwitchTurnsOn) {
  // The stored 2 must read as "does not steal", and one press must then turn stealing on. The
  // first run sends no saving keys, so the second starts from the same 2.
  write("--set SystemSettings,35=2");
  const Report before = headless(kOpenPage);
  EXPECT_TRUE(standsAt(before, 40, 18, "パーティーのアイテムを盗まない"));
  const Report after = headless(kOpenPage + "key j\n");
  EXPECT_TRUE(standsAt(after, 40, 18, "パーティーのアイテムを盗む"));
}

}  // namespace
}  // namespace tarno
