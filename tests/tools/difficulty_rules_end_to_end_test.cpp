// The difficulty (1) rules from outside: a scenario written by the fixture
// tool, opened in the editor by the headless tool, rules changed through
// their screens and sub-menus, saved and opened again.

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

// From the top menu, 3 and 1 open slot 1 for editing, the next 1 its system editor, and the last 3
// the difficulty (1) list.
const std::string kOpenList = "key 3\nkey 1\nkey 1\nkey 3\n";
// The script before this must end in the list itself: the first 0 leaves the list, the second the
// system editor, 7 saves and 1 goes back to the top menu, where kOpenList starts.
const std::string kSaveAndReopen = "key 0\nkey 0\nkey 7\nkey 1\n" + kOpenList;

class DifficultyRulesEndToEnd : public ::testing::Test {
 protected:
  Report run(const std::string& settings, const std::string& script) {
    // EXPECT rather than ASSERT, since ASSERT returns no value and so cannot stand in a function
    // that returns a Report.
    EXPECT_EQ(test::fixtureInProcess("--dir '" + dir.path().string() +
                                     "' --slot 1 --adventurers 2 --party 1 --floors 2 " + settings)
                  .exitCode,
              0);
    const fs::path scriptFile = dir.path() / ".script";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the tool reads it.
    std::ofstream(scriptFile) << kOpenList + script;
    return reportOf(test::headlessInProcess("--dir '" + dir.path().string() + "' --script '" + scriptFile.string() + "'").out);
  }
  test::TempFolder dir;
};

TEST_F(DifficultyRulesEndToEnd, AttackGrowthAndTheSpellsAfterAClassChangeByClicks) {
  const Report r = run("", "key g\nclick 400 190\nclick 139 214\nkey i\nclick 515 420\nclick 525 420\n" + kSaveAndReopen);
  EXPECT_TRUE(standsAt(r, 40, 15, " 3 レベルごとに増加"));
  EXPECT_TRUE(standsAt(r, 40, 17, "以前覚えた呪文は使える"));
  EXPECT_TRUE(standsAt(r, 68, 17, "使用回数不変"));
}

TEST_F(DifficultyRulesEndToEnd, TheEscapeMenuAndADescentAgeingStandAfterTheSave) {
  // 7301 is typed before 7300, and the reopened list has to show the second entry.
  const Report r = run("", "key 8\nkey 2\nclick 300 250\nkey 0\nkey k\nline 7301\nline 7300\n" + kSaveAndReopen);
  EXPECT_TRUE(standsAt(r, 40, 19, " 7300  日"));
  EXPECT_TRUE(standsAt(r, 54, 7, "LV ２"));
}

TEST_F(DifficultyRulesEndToEnd, ABaseRateOfZeroLeavesNoEscape) {
  // The base rate goes to 75 and a second rule is set before the rate drops to 0, so the list must
  // show no escape whatever that rule holds. Nothing is saved here; the last 0 only leaves the
  // sub-menu.
  const Report r = run("", "key 8\nkey 1\nline 75\nkey 2\nclick 300 250\nkey 1\nline 0\nkey 0\n");
  EXPECT_TRUE(standsAt(r, 40, 7, "逃走不可"));
}

TEST_F(DifficultyRulesEndToEnd, AgilityWhereDexterityIsNotUsed) {
  const Report r = run("--set SystemSettings,9=0", "key c\nkey 5\nclick 300 224\n");
  EXPECT_TRUE(standsAt(r, 67, 16, "作動しない"));
  EXPECT_TRUE(standsAt(r, 29, 1, "どれにしますか ?"));
}

}  // namespace
}  // namespace tarno
