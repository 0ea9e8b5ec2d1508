// The message-time dialogs of the battle and of the dungeon entry and the
// settings, driven by keys and clicks on their scales.

#include "data/parameter_block.hpp"
#include "ui/message_time.hpp"

#include <gtest/gtest.h>

#include "data/builtin_words.hpp"
#include "platform/headless/script.hpp"
#include "shell/shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using platform::ProgramEnd;
using platform::Script;
namespace pb = data::pb;

// Builds a shell whose script feeds one message-time dialog at a time. The constructor arms the
// click handler, loads the built-in words and stores the starting time, and all of that has to be
// in place before run() draws the dialog and waits.
struct DialogRig : test::ShellRig {
  explicit DialogRig(Script script, double time = 0) : ShellRig(std::move(script)) {
    ui::armClickHandler(ctx);
    data::setBuiltinWords(*tables);
    tables->ParameterBlock(pb::kMessageTime) = time;
  }
  /// Runs the dialog once; false when the script ran out in it.
  bool run(bool battle = false) {
    try {
      battle ? ui::chooseMessageTimeInBattle(ctx) : ui::chooseMessageTime(ctx);
      return true;
    } catch (const ProgramEnd&) {
      return false;
    }
  }
  double time() { return tables->ParameterBlock(pb::kMessageTime); }
  // Compares whole strings of position, magnification, colour and text, so a label that is one
  // pixel off or in another colour does not count as shown.
  bool shows(const std::string& text) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

// Key n stores n * n * 100, so "5" gives 25 boxes or 2500. Key "9" leaves that rule and stores
// 10000 for "無限", not 8100. A click on box n stores n * 100.
TEST(MessageTime, KeysAndClicksStoreTheirValues) {
  struct Case {
    Script script;
    double time;
  };
  std::vector<Case> cases;
  cases.push_back({Script().key("5"), 2500});
  cases.push_back({Script().key("9"), 10000});
  cases.push_back({Script().key("1"), 100});
  cases.push_back({Script().key("8"), 6400});
  cases.push_back({Script().key("0"), 0});
  cases.push_back({Script().click(590, 410), 10000});
  cases.push_back({Script().click(20, 230), 0});
  cases.push_back({Script().click(20, 250), 0});  // below box 0, above box 17
  cases.push_back({Script().click(535, 412), 9900});
  cases.push_back({Script().click(556, 402), 10000});
  // The clicks at x 16, 46, 50 and 555 hit no box and the letter means nothing, so the dialog
  // waits on until "2" stores 2 * 2 * 100.
  cases.push_back({Script().click(16, 230).click(46, 230).click(50, 230).click(555, 410).key("a").key("2"), 400});
  // Three misses and a return key are passed over. The last click is in row 2, column 2 of a scale
  // 17 boxes wide: box 2 * 17 + 2 = 36.
  cases.push_back({Script().click(300, 221).click(15, 230).click(623, 300).keyCode(13).click(89, 300), 3600});
  for (Case& c : cases) {
    // No case expects 300, so a time that was never stored cannot pass for a result.
    DialogRig r(std::move(c.script), 300);
    EXPECT_TRUE(r.run());
    EXPECT_EQ(r.time(), c.time);
    EXPECT_FALSE(r.rig.platform.clickEventOn());
    EXPECT_EQ(r.screen().colour(), 6);
  }
}

TEST(MessageTime, TheBattleLayoutHasTouchingRows) {
  struct Case {
    int x, y;
    double time;
  };
  // Rows are 21 pixels high from y 159 and leave no gap: 179 is the last line of row 0 and 180 the
  // first of row 1, which starts with box 17. Row 5 ends at 284 with box 85 in its first column.
  const std::vector<Case> cases{{20, 179, 0}, {20, 180, 1700}, {20, 284, 8500}, {560, 264, 10000}};
  for (const Case& c : cases) {
    DialogRig r(Script().click(c.x, c.y));
    EXPECT_TRUE(r.run(true));
    EXPECT_EQ(r.time(), c.time) << c.y;
  }
  // One pixel above the first row and one below the last both miss, so the key decides: 3 * 3 *
  // 100.
  DialogRig outside(Script().click(20, 158).click(20, 285).key("3"));
  EXPECT_TRUE(outside.run(true));
  EXPECT_EQ(outside.time(), 900);
}

TEST(MessageTime, TheNextDialogShowsTheSettingChosen) {
  struct Case {
    Script script;
    double before;
    std::string shown;
  };
  std::vector<Case> cases;
  cases.push_back({Script().key("5"), 0, "(現在  25 )"});
  cases.push_back({Script().key("9"), 0, "(現在 無限)"});
  cases.push_back({Script(), 777, "(現在  7 )"});
  for (Case& c : cases) {
    DialogRig r(std::move(c.script), c.before);
    // Each pass uses up one answer. The last dialog finds the script empty and run() returns
    // false, which leaves its question on the screen with the setting chosen before.
    while (r.run()) {
    }
    EXPECT_EQ(r.row(9).substr(r.row(9).find("(")), c.shown);
    EXPECT_EQ(r.screen().cell(56, 9).text, "(");
  }
}

/// A click on box `n` of the battle's scale (100 for "無限").
Script clickOnBattleBox(int n) {
  if (n == 100) return Script().click(590, 274);
  // Aims near the middle of a cell 36 wide and 21 high. Box 36 is column 2, row 2, which gives x
  // 72 + 31 = 103 and y 159 + 42 + 10 = 211.
  return Script().click(36 * (n % 17) + 31, 159 + 21 * (n / 17) + 10);
}

TEST(MessageTime, ThePlayingGuidesBattleQuestion) {
  constexpr const char* kGuide = "docs/playing.md, \"The battle\": ";
  /// One thing the guide says, in its words: the time before the question
  /// (100 to a box), what "(現在 …)" shows, a choice, and the time after it.
  struct Fact {
    const char* guide;
    double before;
    Script choice;
    std::string shown;
    double after;
  };
  std::vector<Fact> facts;
  const char* kWholeBoxKept = "a click on the box shown keeps a time that is a whole box";
  facts.push_back({"\"0\" for a scenario set up by hand, which starts at 0", 0, Script().key("0"), "(現在  0 )", 0});
  facts.push_back({kWholeBoxKept, 0, clickOnBattleBox(0), "(現在  0 )", 0});
  facts.push_back({"\"6\" for 36", 3600, Script().key("6"), "(現在  36 )", 3600});
  facts.push_back({kWholeBoxKept, 3600, clickOnBattleBox(36), "(現在  36 )", 3600});
  facts.push_back({kWholeBoxKept, 1500, clickOnBattleBox(15), "(現在  15 )", 1500});
  facts.push_back({"\"9\" for \"無限\"", 10000, Script().key("9"), "(現在 無限)", 10000});
  facts.push_back({kWholeBoxKept, 10000, clickOnBattleBox(100), "(現在 無限)", 10000});
  facts.push_back({"a generated scenario's time (777 in its user file, 7.77 boxes) shows as \"(現在  7 )\", and a click "
                   "on box 7 makes it 7",
                   777, clickOnBattleBox(7), "(現在  7 )", 700});
  facts.push_back({"the key \"7\" 49", 777, Script().key("7"), "(現在  7 )", 4900});
  for (Fact& fact : facts) {
    // The question as it waits, and then answered.
    DialogRig asked(Script(), fact.before);
    // With an empty script the dialog draws its question and then ends in ProgramEnd, so the row
    // can be read as the player sees it while choosing.
    EXPECT_FALSE(asked.run(true));
    // If no "(" is there, find() gives npos and substr() would throw. The minimum turns that into
    // an empty string, and the check fails with its message instead.
    EXPECT_EQ(asked.row(6).substr(std::min(asked.row(6).find('('), asked.row(6).size())), fact.shown)
        << kGuide << fact.guide;
    DialogRig answered(std::move(fact.choice), fact.before);
    EXPECT_TRUE(answered.run(true)) << kGuide << fact.guide;
    EXPECT_EQ(answered.time(), fact.after) << kGuide << fact.guide;
  }

  // "A time between two boxes is kept by nothing."
  std::vector<Script> everyChoice;
  for (int key = 0; key <= 9; ++key) everyChoice.push_back(Script().key(std::to_string(key)));
  for (int box = 0; box <= 100; ++box) everyChoice.push_back(clickOnBattleBox(box));
  // 777 is no multiple of 100, while the keys and the boxes store whole boxes, so no choice may
  // give it back.
  for (Script& choice : everyChoice) {
    DialogRig r(std::move(choice), 777);
    EXPECT_TRUE(r.run(true));
    EXPECT_NE(r.time(), 777) << kGuide << "A time between two boxes is kept by nothing";
  }
}

TEST(MessageTime, DrawsTheScaleTheHintAndTheKeys) {
  // The braces matter: DialogRig r(Script()) would declare a function.
  DialogRig r{Script{}};
  r.run();
  EXPECT_TRUE(r.row(9).starts_with("            メッセージ表示時間はいくらにしますか ?"));
  EXPECT_TRUE(r.shows("20 225 1x1 13  0"));
  EXPECT_TRUE(r.shows("16 261 1x1 13  17"));
  EXPECT_TRUE(r.shows("573 405 1x1 13 無限"));
  EXPECT_TRUE(r.shows("128 182 1x1 13 20 で 1 秒  （「無限」では Click するまで停止）"));
  EXPECT_TRUE(r.shows("32 201 1x1 13 [ キーボード    0 - 0   1 - 1   2 - 4 ････ 7 - 49   8 - 64   9 - 無限 ]"));

  DialogRig battle{Script{}};
  battle.run(true);
  // The battle draws its question as graphics text, where the other dialog prints it on row 9 of
  // the text grid.
  EXPECT_TRUE(battle.shows("96 100 1x1 15 メッセージ表示時間はいくらにしますか ?"));
  EXPECT_TRUE(battle.shows("20 160 1x1 13  0"));
  EXPECT_EQ(battle.screen().cell(66, 6).text, "(");
}

TEST(MessageTime, AClickLeavesTheFlagAndAKeyClearsIt) {
  DialogRig clicked(Script().click(20, 230));
  clicked.run();
  EXPECT_EQ(clicked.tables->ParameterBlock(pb::kClickFlag), 1);
  // The click at (2, 2) misses the scale but is still recorded. The key that follows clears the
  // flag and leaves the click's position behind.
  DialogRig typed(Script().click(2, 2).key("1"));
  typed.run();
  EXPECT_EQ(typed.tables->ParameterBlock(pb::kClickFlag), 0);
  EXPECT_EQ(typed.tables->ParameterBlock(pb::kClickX), 2);
}

}  // namespace
}  // namespace tarno::shell
