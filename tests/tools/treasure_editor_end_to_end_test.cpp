// The system editor's chest traps, treasure ranks and monsters per floor
// from outside: a scenario written by the fixture tool, opened in the
// editor by the headless tool, changed, saved and opened again.

#include <gtest/gtest.h>

#include <string>

#include "support/editor_scenario.hpp"
#include "support/tool_report.hpp"

namespace tarno {
namespace {

using test::Report;
using test::standsAt;

const std::string kSystemEditor = "key 3\nkey 1\nkey 1\n";
const std::string kSaveAndReopen = "key 7\nkey 1\n" + kSystemEditor;

class TreasureEditorEndToEnd : public ::testing::Test {
 protected:
  void write(const std::string& settings) {
    ASSERT_EQ(scenario.write("--adventurers 2 --party 2 --floors 3 " + settings), 0);
  }
  Report headless(const std::string& script) { return scenario.headless(script); }
  test::EditorScenario scenario;
};

TEST_F(TreasureEditorEndToEnd, AChestTrapsNameAndPatternStand) {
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
