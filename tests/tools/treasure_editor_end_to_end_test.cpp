// The system editor's chest traps, treasure ranks and monsters per floor
// from outside: a scenario written by the fixture tool, opened in the
// editor by the headless tool, changed, saved and opened again.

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

// These keys lead from the top menu to the system editor. Each script here starts with them,
// because a headless run starts at that menu.
const std::string kSystemEditor = "key 3\nkey 1\nkey 1\n";
// Saves, then walks the way in again, so that what follows shows values read back from the file
// and not those left in memory. It must stand below kSystemEditor: strings like these are
// initialised in the order of their definition.
const std::string kSaveAndReopen = "key 7\nkey 1\n" + kSystemEditor;

class TreasureEditorEndToEnd : public ::testing::Test {
 protected:
  // `settings` goes behind the fixed options and may be empty. A failed ASSERT_EQ returns from
  // this helper only; the test body would still run on.
  void write(const std::string& settings) {
    ASSERT_EQ(test::fixtureInProcess("--dir '" + dir.path().string() + "' --slot 1 --adventurers 2 --party 2 --floors 3 " +
                                     settings)
                  .exitCode,
              0);
  }
  Report headless(const std::string& script) {
    const fs::path scriptFile = dir.path() / ".script";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the tool opens it.
    std::ofstream(scriptFile) << script;
    return reportOf(test::headlessInProcess("--dir '" + dir.path().string() + "' --script '" + scriptFile.string() + "'").out);
  }
  test::TempFolder dir;
};

TEST_F(TreasureEditorEndToEnd, AChestTrapsNameAndPatternStand) {
  // The cell starts at 1, so the 2 expected after reopening can only come from the edit.
  write("--set ChestTrapTable,8,0=1");
  const Report r = headless(kSystemEditor + "key D\nkey 9\nkey 2\nline NEEDLE\nkey 4\nkey 2\nkey 0\nkey 0\nkey 0\n" +
                            kSaveAndReopen + "key D\n");
  EXPECT_TRUE(standsAt(r, 3, 10, "NEEDLE"));
  EXPECT_TRUE(standsAt(r, 34, 10, "2"));
  EXPECT_TRUE(standsAt(r, 39, 10, "戦闘あるいは盗賊技能を持つ者が麻痺する"));
}

TEST_F(TreasureEditorEndToEnd, ARanksMultiplierAndItemRangeStand) {
  write("");
  const Report r = headless(kSystemEditor + "key C\nline 20\nkey K\nline 10\nline 10\nline 9\nkey P\nclick 60 80\n"
                                            "click 480 240\nkey 0\nline 0\nkey 0\n" +
                            kSaveAndReopen + "key C\nline 20\n");
  EXPECT_TRUE(standsAt(r, 2, 8, "Ｇｏｌｄ 倍数          10 面ダイス 10 個 ＋  9"));
  EXPECT_TRUE(standsAt(r, 2, 14, "１ 最低アイテムＮｏ.    5"));
  EXPECT_TRUE(standsAt(r, 31, 15, "(  5  -  94  )"));
}

TEST_F(TreasureEditorEndToEnd, AFloorsRangeAndPatternsStandAndADeepCellIsBounded) {
  write("--set SystemSettings,28=40");
  const Report r = headless(kSystemEditor + "key 4\nkey 1\nkey 3\nkey 1\nkey 5\nkey 2\nkey 1\nline 12\nline 12\nkey 0\n"
                                            "key 0\nkey 0\nkey 0\n" +
                            kSaveAndReopen + "key 4\n");
  EXPECT_TRUE(standsAt(r, 15, 3, " 12  ～  12"));
  EXPECT_TRUE(standsAt(r, 71, 3, "1     5"));
  EXPECT_TRUE(standsAt(r, 3, 17, "15"));
}

}  // namespace
}  // namespace tarno
