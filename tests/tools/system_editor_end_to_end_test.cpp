// The system editor from outside: a scenario written by the fixture tool,
// opened in the editor by the headless tool, its difficulty (1) list read
// and changed, saved and opened again.

#include <gtest/gtest.h>

#include <string>

#include "support/editor_scenario.hpp"
#include "support/tool_report.hpp"

namespace tarno {
namespace {

using test::Report;
using test::standsAt;

// The first two keys open the scenario for modifying, the other two lead to the difficulty (1)
// list.
const std::string kOpenList = "key 3\nkey 1\nkey 1\nkey 3\n";
// Leaves the list, saves, and ends on the same list again, so what a test then reads has gone
// through the files. It must stay below kOpenList, whose value it copies during static
// initialisation.
const std::string kSaveAndReopen = "key 0\nkey 0\nkey 7\nkey 1\n" + kOpenList;

class SystemEditorEndToEnd : public ::testing::Test {
 protected:
  // GoogleTest calls this after the constructors, so a derived fixture can fill settings in its
  // own constructor and still have them written.
  void SetUp() override { ASSERT_EQ(scenario.write(test::kSmallScenario + " " + settings), 0); }
  Report headless(const std::string& script) { return scenario.headless(script); }
  test::EditorScenario scenario;
  std::string settings;
};

TEST_F(SystemEditorEndToEnd, TheListShowsTheFixturesSettings) {
  const Report r = headless(kOpenList);
  EXPECT_TRUE(standsAt(r, 40, 0, " 10"));
  EXPECT_TRUE(standsAt(r, 40, 1, " 50  ％"));
  EXPECT_TRUE(standsAt(r, 61, 2, "奇襲を行う側の割合"));
  EXPECT_TRUE(standsAt(r, 50, 3, "(パーティ 50 : 50 モンスター)"));
  EXPECT_TRUE(standsAt(r, 40, 7, "基本 95 ％"));
  EXPECT_TRUE(standsAt(r, 54, 7, "LV 無"));
  EXPECT_TRUE(standsAt(r, 70, 7, "階層 無"));
  EXPECT_TRUE(standsAt(r, 40, 19, " 2  日"));
  EXPECT_TRUE(standsAt(r, 40, 20, " 100000"));
  EXPECT_TRUE(standsAt(r, 40, 21, " 120  ～  180"));
  EXPECT_TRUE(standsAt(r, 58, 22, "どれを変更しますか ?"));
  EXPECT_TRUE(test::hasGraphicText(r, "450 415 1x1 13 0 ＭＥＮＵに戻る"));
  EXPECT_TRUE(test::hasGraphicText(r, "610 2 1x1 13 有"));
}

TEST_F(SystemEditorEndToEnd, ChangesStandAfterTheSaveAndTheReopening) {
  // The second number typed after key m is a width, not an upper bound: 250 and 99 are shown as
  // 250 to 349. Key q turns the mark at (610, 2) from 有 to 無.
  const Report r = headless(kOpenList + "key m\nline 250\nline 99\nkey 1\nline 55\nkey q\n" + kSaveAndReopen);
  EXPECT_TRUE(standsAt(r, 40, 21, " 250  ～  349"));
  EXPECT_TRUE(standsAt(r, 40, 0, " 55"));
  EXPECT_TRUE(test::hasGraphicText(r, "610 2 1x1 13 無"));
}

class OtherDigits : public SystemEditorEndToEnd {
 protected:
  // These values have other digits already filled in around the ones the test changes. They are
  // set in the constructor because SetUp writes the scenario before the test body runs.
  OtherDigits() {
    settings = "--set SystemSettings,74=12345 --set SystemSettings,82=31234 --set SystemSettings,81=40307";
  }
};

TEST_F(OtherDigits, StoresKeepTheOtherDigitsThroughTheFiles) {
  const Report r = headless(kOpenList + "key e\nline 25\nline 100\nkey 9\nline 2\nkey q\n" + kSaveAndReopen);
  EXPECT_TRUE(standsAt(r, 40, 13, "本来のＨＰの  25  ％"));
  EXPECT_TRUE(standsAt(r, 66, 13, " 100  ％"));
  EXPECT_TRUE(standsAt(r, 40, 8, " 2"));
  EXPECT_TRUE(test::hasGraphicText(r, "610 2 1x1 13 無"));
}

}  // namespace
}  // namespace tarno
