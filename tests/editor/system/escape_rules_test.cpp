// Item 8 of the difficulty (1) list, the escape rules' menu and its four
// rule screens, and item D, the recovery from sleep.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "list_rig.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::ListRun;
namespace settings = data::settings;

/// "8", then `then`.
Script escapeThen(Script then) { return test::joined(Script().key("8"), std::move(then)); }

// The question's place, column 29 of row 3, identifies the escape menu, so a test can tell whether
// a script ended there, on a rule screen or back on the list.
bool onEscapeMenu(ListRun& r) { return r.e.at(29, 3) == "どれにしますか ?"; }

TEST(EscapeRules, TheMenuShowsEachRuleWithItsValue) {
  // A cell of 1 has code 0 above its two low digits, and code 0 reads as the base rate 95.
  ListRun fresh(Script().key("8"), {{settings::kWeightSurpriseEscapeCell, 1}});
  EXPECT_EQ(fresh.e.at(12, 7), "1   逃走成功率の基本値　　　　　　　              現在は 95");
  EXPECT_EQ(fresh.e.at(68, 10), "影響しない");
  EXPECT_EQ(fresh.e.at(68, 13), "影響しない");
  EXPECT_EQ(fresh.e.at(68, 16), "影響しない");
  EXPECT_EQ(fresh.e.at(12, 19), "0   戻る");

  // Code 7: level grade 1, size grade 3; floor grade 8.
  ListRun graded(Script().key("8"), {{settings::kFleeAvoidanceEscapeCell, 70307}, {settings::kTargetsPoisonCell, 8123}});
  // The two grades share one code from digit 4 up, four times the level grade plus the size grade:
  // 4 * 1 + 3 = 7, hence 70307. The floor grade is digit 3 of the other cell, and its 8 reads as 4
  // %.
  EXPECT_EQ(graded.e.at(68, 10), "１０％ＵＰ");
  EXPECT_EQ(graded.e.at(68, 13), "１５％ＵＰ");
  EXPECT_EQ(graded.e.at(68, 16), " 4 ％減");
}

TEST(EscapeRules, TheBaseRateStoresItsCode) {
  struct Case {
    int rate;
    int stored;
  };
  // The code is (rate + 6) % 101, stored above the cell's two low digits. So 95 gives code 0 and
  // leaves 1, 94 gives 100 and 10001, 75 gives 81 and 8101, and 0 gives 6 and 601.
  const Case cases[] = {{94, 10001}, {95, 1}, {100, 501}, {75, 8101}, {0, 601}};
  for (const Case& c : cases) {
    ListRun r(escapeThen(Script().key("1").line(std::to_string(c.rate))),
              {{settings::kWeightSurpriseEscapeCell, 1}, {settings::kFleeAvoidanceEscapeCell, 70307}});
    EXPECT_EQ(r.cell(settings::kWeightSurpriseEscapeCell), c.stored) << c.rate;
    // Rate 0 also drops the joined grade code from the second cell while its four low digits stay:
    // 70307 becomes 307.
    EXPECT_EQ(r.cell(settings::kFleeAvoidanceEscapeCell), c.rate == 0 ? 307 : 70307) << c.rate;
    EXPECT_TRUE(onEscapeMenu(r)) << c.rate;
  }
  ListRun shown(escapeThen(Script().key("1").line("94")), {{settings::kWeightSurpriseEscapeCell, 1}});
  EXPECT_EQ(shown.e.at(68, 7), " 94");
}

TEST(EscapeRules, RateZeroClearsTheGradesButNotTheFloor) {
  ListRun r(escapeThen(Script().key("1").line("0")),
            {{settings::kFleeAvoidanceEscapeCell, 70307}, {settings::kTargetsPoisonCell, 8123}});
  EXPECT_EQ(r.e.at(68, 10), "影響しない");
  EXPECT_EQ(r.e.at(68, 13), "影響しない");
  // The floor grade stands in a cell that rate 0 leaves alone, so 8123 still shows its 4 % here.
  EXPECT_EQ(r.e.at(68, 16), " 4 ％減");
  // The extra key 0 leaves the menu, because the label for a rate of 0 is read on the list.
  ListRun list(escapeThen(Script().key("1").line("0").key("0")));
  EXPECT_EQ(list.e.at(40, 7), "逃走不可");
}

TEST(EscapeRules, TheGradeScreensKeepTheOtherGrade) {
  struct Case {
    const char* what;
    Script script;
    int after;
  };
  // Each screen replaces one part of 4 * level + size and must carry the other over. From code 7,
  // level grade 2 gives 4 * 2 + 3 = 11, level grade 0 gives 3, size grade 0 gives 4 and size grade
  // 1 gives 5. Choosing size grade 3 again stores 7 once more.
  const Case cases[] = {
      {"level: the third box", Script().key("2").click(300, 250), 110307},
      {"level: the first box's foot", Script().key("2").click(72, 203), 30307},
      {"size: none", Script().key("3").click(300, 180), 40307},
      {"size: the fourth box", Script().key("3").click(609, 314), 70307},
      {"size: the second box's top", Script().key("3").click(300, 209), 50307},
  };
  for (const Case& c : cases) {
    ListRun r(escapeThen(c.script), {{settings::kFleeAvoidanceEscapeCell, 70307}});
    EXPECT_EQ(r.cell(settings::kFleeAvoidanceEscapeCell), c.after) << c.what;
    EXPECT_TRUE(onEscapeMenu(r)) << c.what;
  }
}

TEST(EscapeRules, TheFloorRuleWritesDigit3Alone) {
  ListRun shown(escapeThen(Script().key("4")), {{settings::kTargetsPoisonCell, 18123}});
  EXPECT_EQ(shown.e.at(24, 22), "現在は１階層深くなるごとに 4 ％減");
  EXPECT_EQ(shown.e.at(24, 23), "「１階層深くなるごとに３％減」を推奨");
  // Digit 3 goes from 8 to 0 and the 1 above it must survive, since the trap rules keep their own
  // setting in digit 4 of this cell.
  ListRun r(escapeThen(Script().key("4").click(300, 70)), {{settings::kTargetsPoisonCell, 18123}});
  EXPECT_EQ(r.cell(settings::kTargetsPoisonCell), 10123);
}

TEST(EscapeRules, ClicksAndKeysThatChooseNothing) {
  struct Case {
    const char* what;
    Script script;
    // Where the ignored input leaves the editor: true for the menu itself, false for a rule screen
    // that goes on waiting.
    bool menu;
  };
  std::vector<Case> cases;
  cases.push_back({"menu: y 149 in the first box", Script().click(300, 149), true});
  cases.push_back({"menu: key 5", Script().key("5"), true});
  cases.push_back({"menu: key A", Script().key("A"), true});
  cases.push_back({"menu: x 109", Script().click(109, 130), true});
  cases.push_back({"menu: y 367", Script().click(300, 367), true});
  cases.push_back({"level: key 0", Script().key("2").key("0").key("1"), false});
  // One pixel outside: the level screen takes a click at x 72, as the size screen takes one at x
  // 609 but not at 610.
  cases.push_back({"level: x 71", Script().key("2").click(71, 180), false});
  cases.push_back({"level: between boxes", Script().key("2").click(300, 206), false});
  cases.push_back({"size: x 610", Script().key("3").click(610, 180), false});
  cases.push_back({"floor: key 0", Script().key("4").key("0"), false});
  for (Case& c : cases) {
    ListRun r(escapeThen(std::move(c.script)), {{settings::kFleeAvoidanceEscapeCell, 70307}});
    EXPECT_EQ(r.cell(settings::kFleeAvoidanceEscapeCell), 70307) << c.what;
    EXPECT_EQ(onEscapeMenu(r), c.menu) << c.what;
    EXPECT_FALSE(r.onList()) << c.what;
  }
}

TEST(EscapeRules, BackToTheListByKeyOrTheBackBand) {
  // The two clicks are opposite corners of the back band, x 110 to 484 and y 336 to 366, both
  // edges included.
  for (const Script& back : {Script().key("0"), Script().click(110, 336), Script().click(484, 366)}) {
    ListRun r(escapeThen(back));
    EXPECT_TRUE(r.onList());
  }
}

TEST(EscapeRules, TheBaseRateIsTypedByKeyAndClickedByClick) {
  ListRun typed(escapeThen(Script().key("1")), {{settings::kWeightSurpriseEscapeCell, 8101}});
  EXPECT_EQ(typed.e.at(25, 9), "現在は  75 %                     「７５」を推奨");
  EXPECT_EQ(typed.e.at(29, 6), "Input 0 - 100");
  // Choosing the rule by a click brings up the number grid instead of the typed entry. The second
  // click hits column 5 of its top row, the value 5, whose code 11 makes 1101.
  ListRun clicked(escapeThen(Script().click(300, 130).click(16 + 36 * 5 + 10, 214)),
                  {{settings::kWeightSurpriseEscapeCell, 1}});
  EXPECT_EQ(clicked.cell(settings::kWeightSurpriseEscapeCell), 1101);
}

TEST(SleepRecovery, StoresItsCodeInDigit1) {
  struct Case {
    int value;
    int stored;
  };
  // The code is (value + 6) % 10 in the tens digit, and the digits around it stay: from 1203,
  // value 4 keeps code 0, 3 gives 9 and 1293, and 9 gives 5 and 1253.
  const Case cases[] = {{0, 1263}, {3, 1293}, {4, 1203}, {9, 1253}};
  for (const Case& c : cases) {
    ListRun r(Script().key("d").line(std::to_string(c.value)), {{settings::kDispelSleepSurpriseCell, 1203}});
    EXPECT_EQ(r.cell(settings::kDispelSleepSurpriseCell), c.stored) << c.value;
    EXPECT_TRUE(r.onList());
  }
  ListRun shown(Script().key("d"), {{settings::kDispelSleepSurpriseCell, 1203}});
  EXPECT_EQ(shown.e.at(25, 9), "現在は  4");
  EXPECT_EQ(shown.e.at(29, 6), "Input 0 - 9");
  ListRun always(Script().key("d").line("9"));
  EXPECT_EQ(always.e.at(40, 12), "自動的に回復");
}

}  // namespace
}  // namespace tarno::editor::system
