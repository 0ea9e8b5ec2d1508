// The chest-trap screen driven as an author drives it: the trap table, the
// choice of a kind, its item menu and entries, and the effect screens.

#include <gtest/gtest.h>

#include <string>

#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/treasure.hpp"
#include "trap_rig.hpp"

namespace tarno::editor::treasure {
namespace {

using test::adopted;
using test::keys;
using test::TrapRig;
namespace traps = data::chest_traps;
namespace settings = data::settings;

// --- the table and the trap choice ---

TEST(TrapList, ShowsEveryKindWithItsLevelEffectAndSentence) {
  // An empty script ends at the first question, so the screen is checked as it stands there. Kind
  // k is on row k + 2, which puts kind 8 on row 10 and kind 14 on row 16.
  TrapRig r(keys({}));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(24, 1, "レベル   効果"));
  EXPECT_TRUE(r.shows(0, 2, "1"));
  EXPECT_TRUE(r.shows(26, 2, "1"));
  // Kind 0 has no effect setting, so a dash takes the place of a number.
  EXPECT_TRUE(r.shows(33, 2, " -"));
  EXPECT_TRUE(r.shows(39, 2, "罠の解除を試みた者が毒に侵される"));
  EXPECT_TRUE(r.shows(34, 3, "5"));
  EXPECT_TRUE(r.shows(34, 8, "3"));
  EXPECT_TRUE(r.shows(34, 9, "4"));
  EXPECT_TRUE(r.shows(34, 10, "1"));
  EXPECT_TRUE(r.shows(39, 10, "罠の解除を試みた者が麻痺する"));
  EXPECT_TRUE(r.shows(0, 16, "F"));
  EXPECT_TRUE(r.shows(39, 16, "誰か１人が霊魂となる"));
  EXPECT_TRUE(r.shows(56, 20, "0       戻る"));
  EXPECT_TRUE(r.onChoice());
}

TEST(TrapList, ColoursFollowTheAdoption) {
  // Row 3 is an adopted kind and row 4 one that has a name but is not adopted, so a name by itself
  // must not change the colours.
  TrapRig r(keys({}), [](data::Tables& t) {
    t.ChestTrapNames(1) = "NEEDLE";
    t.ChestTrapTable(1, traps::kInUseField) = 1;
    t.ChestTrapNames(2) = "GAS";
  });
  EXPECT_FALSE(r.run());
  for (int row : {3, 4}) {
    EXPECT_EQ(r.colourAt(0, row), 6) << row;   // the key
    EXPECT_EQ(r.colourAt(39, row), 7) << row;  // the sentence
  }
  const int rest[] = {3, 26, 34};
  for (int column : rest) {
    EXPECT_EQ(r.colourAt(column, 3), 6) << column;  // adopted
    EXPECT_EQ(r.colourAt(column, 4), 2) << column;  // not adopted
  }
  EXPECT_EQ(r.rig.screen().colour(), 7);  // the question's, after the table's 6
}

TEST(TrapList, KindEightFollowsItsPatternDigit) {
  // Digit 3 in the hundred-thousands place means pattern 4, and both the effect column and the
  // sentence have to follow it.
  TrapRig r(keys({}), [](data::Tables& t) { t.SystemSettings(settings::kChestTrapKindsCell) = 300000; });
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(34, 10, "4"));
  EXPECT_TRUE(r.shows(39, 10, "戦闘あるいは盗賊技能を持つ者が麻痺する"));
}

TEST(TrapChoice, ClicksChooseTheRowOfTheirNameButtonOrGoBack) {
  struct Case {
    int x, y;
    int kind;  // -1: the choice stays; -2: back to the system editor
  };
  // The name buttons span x 12 to 164 and 18 pixels of height apiece from y 36: y 53 gives (53 -
  // 36) / 18 = 0, y 54 gives 1 and y 305 gives 14. The button that goes back covers x 464 to 592
  // and y 334 to 403.
  const Case cases[] = {
      {11, 40, -1},   {12, 40, 0},     {164, 40, 0},    {165, 40, -1},   {50, 35, -1},
      {50, 36, 0},    {50, 53, 0},     {50, 54, 1},     {50, 305, 14},   {50, 306, -1},
      {463, 350, -1}, {464, 350, -2},  {592, 350, -2},  {593, 350, -1},  {500, 333, -1},
      {500, 334, -2}, {500, 403, -2},  {500, 404, -1},
  };
  for (const Case& c : cases) {
    TrapRig r(keys({"click " + std::to_string(c.x) + " " + std::to_string(c.y)}));
    const bool back = r.run();
    EXPECT_EQ(back, c.kind == -2) << c.x << "," << c.y;
    if (c.kind == -1) { EXPECT_TRUE(r.onChoice()) << c.x << "," << c.y; }
    if (c.kind >= 0) {
      EXPECT_TRUE(r.onMenu()) << c.x << "," << c.y;
      EXPECT_EQ(r.state.chosenTrapKind, c.kind) << c.x << "," << c.y;
    }
  }
}

TEST(TrapChoice, KeysChooseDigitsAndLettersOrGoBack) {
  struct Case {
    const char* key;
    int kind;  // -1: the choice stays; -2: back
  };
  // Here the letter o in either case counts as 0 and goes back, unlike in the item menu, where it
  // is ignored. Letters past F have no kind and leave the question standing.
  const Case cases[] = {{"0", -2}, {"o", -2}, {"O", -2}, {"1", 0}, {"9", 8}, {"a", 9},
                        {"F", 14}, {"f", 14}, {"G", -1}, {"Z", -1}, {"#", -1}};
  for (const Case& c : cases) {
    TrapRig r(keys({c.key}));
    EXPECT_EQ(r.run(), c.kind == -2) << c.key;
    if (c.kind == -1) { EXPECT_TRUE(r.onChoice()) << c.key; }
    if (c.kind >= 0) { EXPECT_EQ(r.state.chosenTrapKind, c.kind) << c.key; }
  }
}

// --- the item menu ---

TEST(TrapMenu, ShowsTheChosenKindAndTheOthersInColourOne) {
  TrapRig r(keys({"1"}), [](data::Tables& t) {
    t.ChestTrapNames(0) = "DART";
    t.ChestTrapNames(1) = "GAS";
    // 450 is not zero, yet the kind counts as not adopted: the flag is the units digit alone.
    t.ChestTrapTable(0, traps::kInUseField) = 450;
  });
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(15, 19, "どれを変更しますか ?     (現在 DART の罠を変更)"));
  EXPECT_TRUE(r.shows(1, 21, "1  採用不採用"));
  EXPECT_TRUE(r.shows(17, 21, "2  名称"));
  EXPECT_TRUE(r.shows(49, 21, "4  効果"));
  EXPECT_TRUE(r.shows(65, 21, "0  戻る"));
  EXPECT_TRUE(r.shows(0, 2, "   DART"));  // the key blanked
  EXPECT_EQ(r.colourAt(3, 2), 2);   // the chosen kind, not adopted
  EXPECT_EQ(r.colourAt(3, 3), 1);   // another kind
  // Entries 2 and 4 take the dimmed colour 2 while the kind is not adopted; entry 1 keeps colour 6
  // because it is the way to adopt it.
  EXPECT_EQ(r.colourAt(17, 21), 2);
  EXPECT_EQ(r.colourAt(49, 21), 2);
  EXPECT_EQ(r.colourAt(1, 21), 6);
}

TEST(TrapMenu, OffersItsEntriesByAdoptionAndEffect) {
  struct Case {
    const char* what;
    double flag;
    int kind;
    const char* choose;  // the key of the trap choice
    const char* entry;   // a key or a click in the menu
    bool taken;
  };
  // The kind and the key that chooses it must match, the key being the kind plus one: kind 9 goes
  // with A and kind 14 with F. Entries 2 and 3 need adoption, and entry 4 also needs a kind with
  // an effect setting, so kind 0 is refused it even when adopted.
  const Case cases[] = {
      {"not adopted: name", 450, 0, "1", "2", false},
      {"not adopted: level", 450, 0, "1", "3", false},
      {"not adopted: effect", 0, 1, "2", "4", false},
      {"not adopted: name's place", 450, 0, "1", "click 200 380", false},
      {"not adopted: effect's place", 0, 1, "2", "click 450 380", false},
      {"o waits", 1, 0, "1", "o", false},
      {"O waits", 1, 0, "1", "O", false},
      {"5 waits", 1, 0, "1", "5", false},
      {"adopted: name", 1, 0, "1", "2", true},
      {"adopted: level", 1, 0, "1", "click 300 380", true},
      {"adopted, no effect: 1", 1, 0, "1", "4", false},
      {"adopted, no effect: 4", 1, 3, "4", "4", false},
      {"adopted, no effect: 6", 1, 5, "6", "click 450 380", false},
      {"adopted, no effect: A", 1, 9, "A", "4", false},
      {"adopted, no effect: F", 1, 14, "F", "4", false},
      {"adopted, effect", 1, 1, "2", "click 450 380", true},
  };
  for (const Case& c : cases) {
    TrapRig r(keys({c.choose, c.entry}), [&](data::Tables& t) { t.ChestTrapTable(c.kind, traps::kInUseField) = c.flag; });
    EXPECT_FALSE(r.run());
    // A taken entry puts another question in place of the menu's, so having left the menu is the
    // sign. It would also reveal o being read as 0, since that would lead back to the trap choice.
    EXPECT_EQ(!r.onMenu(), c.taken) << c.what;
  }
}

TEST(TrapMenu, ClickEdgesOfTheAdoptionButton) {
  struct Case {
    int x, y;
    double after;
  };
  // The button covers x 22 to 116 and y 370 to 403, edges included. A hit shows as 450 turning
  // into 451.
  const Case cases[] = {{21, 380, 450}, {22, 380, 451}, {116, 380, 451}, {117, 380, 450},
                        {50, 369, 450}, {50, 370, 451}, {50, 403, 451},  {50, 404, 450}};
  for (const Case& c : cases) {
    TrapRig r(keys({"1", "click " + std::to_string(c.x) + " " + std::to_string(c.y)}),
              [](data::Tables& t) { t.ChestTrapTable(0, traps::kInUseField) = 450; });
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.cell(0, traps::kInUseField), c.after) << c.x << "," << c.y;
  }
}

TEST(TrapMenu, ZeroOrItsButtonGoesBackToTheChoice) {
  // The two clicks are opposite corners of the button, top left and bottom right.
  for (const char* back : {"0", "click 534 370", "click 628 403"}) {
    TrapRig r(keys({"3", back}));
    EXPECT_FALSE(r.run());
    EXPECT_TRUE(r.onChoice()) << back;
    EXPECT_TRUE(r.shows(0, 4, "3")) << back;  // the keys are back
  }
}

// --- entry 1: adoption ---

TEST(TrapAdoption, FlipsWhatTheTableShowsAndKeepsTheChanceAbove) {
  struct Case {
    double before;
    std::vector<std::string> entries;
    double after;
  };
  // Only the units digit changes, so the 45 above it survives. The new flag comes from what the
  // table shows: a digit of exactly 1 is adopted and becomes 0, and any other digit tried here
  // becomes 1, as in 455 to 451. Flipping twice returns to the start.
  const Case cases[] = {
      {451, {"1"}, 450},
      {450, {"1"}, 451},
      {451, {"1", "1"}, 451},
      {455, {"1"}, 451},  // a damaged digit shows not adopted: it becomes adopted
      {0, {"1"}, 1},
  };
  for (const Case& c : cases) {
    platform::Script s;
    // Key 3 chooses kind 2, the row whose flag is set up and checked below.
    s.key("3");
    for (const std::string& k : c.entries) s.key(k);
    TrapRig r(std::move(s), [&](data::Tables& t) { t.ChestTrapTable(2, traps::kInUseField) = c.before; });
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.cell(2, traps::kInUseField), c.after) << c.before;
    EXPECT_TRUE(r.onMenu()) << c.before;
  }
}

TEST(TrapAdoption, ADamagedFlagRefusesTheNameUntilAdopted) {
  TrapRig refused(keys({"3", "2"}), [](data::Tables& t) { t.ChestTrapTable(2, traps::kInUseField) = 455; });
  EXPECT_FALSE(refused.run());
  EXPECT_TRUE(refused.onMenu());
  // The same damaged flag with entry 1 pressed first: 455 becomes 451, and then entry 2 opens the
  // name's question.
  TrapRig named(keys({"3", "1", "2"}), [](data::Tables& t) { t.ChestTrapTable(2, traps::kInUseField) = 455; });
  EXPECT_FALSE(named.run());
  EXPECT_TRUE(named.shows(24, 19, "新しい名称は ?"));
  EXPECT_EQ(named.cell(2, traps::kInUseField), 451);
}

// --- entry 2: the name ---

TEST(TrapName, ShowsItsHintsAndStoresTheFirstSixteenBytes) {
  // The typed line has twenty letters, four more than a name may hold; the surplus is cut off and
  // the line is not refused.
  TrapRig r(keys({"1", "2", "line ABCDEFGHIJKLMNOPQRST"}), adopted(0));
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.t().ChestTrapNames(0), "ABCDEFGHIJKLMNOP");
  // The name takes columns 3 to 18; the blanks on both sides show that nothing of the cut letters
  // spills over.
  EXPECT_EQ(r.at(2, 2).substr(0, 18), " ABCDEFGHIJKLMNOP ");
  EXPECT_TRUE(r.onMenu());
}

TEST(TrapName, TheHintsStandUnderThePrompt) {
  // The script stops at the question, so the hints are still on the screen when they are checked.
  TrapRig r(keys({"1", "2"}), adopted(0));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(29, 21, "１６字（全角８字）以内"));
  EXPECT_TRUE(r.shows(29, 22, "変更しないときはＥｎｔｅｒ Ｋｅｙ"));
  EXPECT_TRUE(r.shows(24, 19, "新しい名称は ?"));
}

TEST(TrapName, ACutNeverSplitsATwoByteCharacter) {
  TrapRig r(keys({"1", "2", "line Aアイウエオカキクケコ"}), adopted(0));
  EXPECT_FALSE(r.run());
  // In Shift-JIS the A takes one byte and a full-width kana two, so seven kana make 15 bytes and
  // the eighth would need bytes 16 and 17. It is dropped whole, leaving a name of 15 bytes.
  EXPECT_EQ(r.t().ChestTrapNames(0), sjis::fromUtf8("Aアイウエオカキ"));
}

TEST(TrapName, AnEmptyLineKeepsANameAndAsksAgainWithoutOne) {
  TrapRig kept(keys({"1", "2", "line "}), [](data::Tables& t) {
    t.ChestTrapTable(0, traps::kInUseField) = 1;
    t.ChestTrapNames(0) = "DART";
  });
  EXPECT_FALSE(kept.run());
  EXPECT_EQ(kept.t().ChestTrapNames(0), "DART");
  EXPECT_TRUE(kept.onMenu());
  // With no name to keep, neither an empty line nor one of blanks is accepted: the question stands
  // again and the name stays empty.
  TrapRig asked(keys({"1", "2", "line ", "line   "}), adopted(0));
  EXPECT_FALSE(asked.run());
  EXPECT_TRUE(asked.shows(24, 19, "新しい名称は ?"));
  EXPECT_EQ(asked.t().ChestTrapNames(0), "");
}

TEST(TrapName, ANameTheFileCannotCarryIsAskedAgain) {
  // A comma within quotes, a quote left open and a colon are each refused. The old name must
  // survive the refusal, and the question must come back with a message.
  for (const char* line : {"line \"a,b\"", "line \"ab", "line a:b"}) {
    TrapRig r(keys({"1", "2", line}), [](data::Tables& t) {
      t.ChestTrapTable(0, traps::kInUseField) = 1;
      t.ChestTrapNames(0) = "DART";
    });
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.t().ChestTrapNames(0), "DART") << line;
    EXPECT_TRUE(r.shows(24, 19, "新しい名称は ?")) << line;
    bool message = false;
    // The message is looked for on all 24 rows, so the test does not depend on where it is
    // printed.
    for (int row = 0; row < 24; ++row) message = message || r.rig.row(row).find("もう一度入力してください") != std::string::npos;
    EXPECT_TRUE(message) << line;
  }
}

// --- entry 3: the level ---

TEST(TrapLevel, ShowsFiveButtonsAndStoresTheUnitsDigit) {
  TrapRig r(keys({"1", "3", "5"}), [](data::Tables& t) {
    t.ChestTrapTable(0, traps::kInUseField) = 1;
    // In 283 the units digit is the level, 3; choosing 5 gives 285. The level is stored as it is,
    // without the offset that the effect values use.
    t.ChestTrapTable(0, traps::kLevelField) = 283;
  });
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.drawn("144 407 2x1 13  1"));
  EXPECT_TRUE(r.drawn("400 407 2x1 13  5"));
  EXPECT_EQ(r.cell(0, traps::kLevelField), 285);
  EXPECT_TRUE(r.shows(26, 2, "5"));
  EXPECT_TRUE(r.onMenu());
}

TEST(TrapLevel, TheQuestionAndHintStandWhileItWaits) {
  // Keys 0 and 6 lie just outside the five levels, and x 200 falls in the gap between buttons 1
  // and 2, so the question goes on waiting.
  TrapRig r(keys({"1", "3", "0", "6", "click 200 410"}), adopted(0));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(17, 19, "罠のレベルはいくつにしますか ?"));
  EXPECT_TRUE(r.shows(21, 21, "高いレベルの罠ほど判別・解除しにくくなります"));
  EXPECT_EQ(r.cell(0, traps::kLevelField), 1);
}

TEST(TrapLevel, ClickEdges) {
  struct Case {
    int x, y;
    double level;  // 1: nothing chosen (the level stays 1)
  };
  // Buttons are 49 pixels wide and start every 64 from x 144: button 1 covers 144 to 192, button 2
  // starts at 208 and button 5 ends at 448. Their upper edge is y 401.
  const Case cases[] = {{143, 410, 1}, {144, 410, 1}, {192, 410, 1}, {193, 410, 1}, {200, 410, 1},
                        {208, 410, 2}, {448, 410, 5}, {449, 410, 1}, {420, 400, 1}, {420, 401, 5}};
  for (const Case& c : cases) {
    TrapRig r(keys({"1", "3", "click " + std::to_string(c.x) + " " + std::to_string(c.y)}), adopted(0));
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.cell(0, traps::kLevelField), c.level) << c.x << "," << c.y;
  }
  // The table above cannot tell choosing level 1 from choosing nothing, as the level is 1 either
  // way. Whether the menu has come back settles it for a click on the button and one in the gap.
  TrapRig chosen(keys({"1", "3", "click 144 410"}), adopted(0));
  EXPECT_FALSE(chosen.run());
  EXPECT_TRUE(chosen.onMenu());  // level 1 was chosen
  TrapRig between(keys({"1", "3", "click 193 410"}), adopted(0));
  EXPECT_FALSE(between.run());
  EXPECT_FALSE(between.onMenu());
}

// --- entry 4: the effect ---

TEST(TrapStrength, ShowsItsButtonsAndTheCurrentValue) {
  // Key 2 chooses kind 1. The click at x 100 lands between two buttons and 0 is no strength, so
  // neither may store anything; the untouched cell still reads as strength 5.
  TrapRig r(keys({"2", "4", "click 100 410", "0"}), adopted(1));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(17, 20, "罠の効果はどの程度にしますか ?"));
  EXPECT_TRUE(r.shows(26, 21, "現在は 5 　　　　（数値が大きいほど威力大）"));
  EXPECT_TRUE(r.drawn("44 407 2x1 13  1"));
  EXPECT_TRUE(r.drawn("556 407 2x1 13  9"));
  EXPECT_EQ(r.t().SystemSettings(settings::kChestTrapKindsCell).value(), 0);
}

TEST(TrapStrength, NineStoresAndShowsTheTableAndMenuAgain) {
  TrapRig r(keys({"2", "4", "9"}), adopted(1));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(34, 3, "9"));
  EXPECT_TRUE(r.shows(40, 19, "(現在  の罠を変更)"));
  // Strength 9 is four steps above the starting 5, and kind 1 owns the units digit, so the whole
  // cell becomes 4.
  EXPECT_EQ(r.t().SystemSettings(settings::kChestTrapKindsCell).value(), 4);
}

TEST(TrapStrength, ClickEdges) {
  struct Case {
    int x, y;
    int value;  // 0: nothing chosen
  };
  // Nine buttons of 49 pixels start every 64 from x 44, so the ninth begins at 44 + 8 * 64 = 556
  // and ends at 604. Values 1, 2 and 9 all differ from the untouched 5, so a store that did
  // nothing would be noticed.
  const Case cases[] = {{43, 410, 0}, {44, 410, 1},  {92, 410, 1},  {93, 410, 0},  {107, 410, 0},
                        {108, 410, 2}, {604, 410, 9}, {605, 410, 0}, {60, 400, 0}, {60, 401, 1}};
  for (const Case& c : cases) {
    TrapRig r(keys({"B", "4", "click " + std::to_string(c.x) + " " + std::to_string(c.y)}), adopted(10));
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.onMenu(), c.value != 0) << c.x << "," << c.y;
    if (c.value != 0) { EXPECT_EQ(settings::chestTrapStrength(r.t(), 10), c.value) << c.x << "," << c.y; }
  }
}

TEST(TrapPattern, ShowsTheClassesTheColumnsAndTheDisarmer) {
  // None of the three inputs after entry 4 may choose: 0 is no pattern, x 255 lies between columns
  // 1 and 2, and y 59 is one pixel above the columns.
  TrapRig r(keys({"9", "4", "0", "click 255 200", "click 300 59"}), adopted(8));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(0, 0, "戦  神　魔　盗"));
  EXPECT_TRUE(r.shows(0, 4, "Ｏ"));
  EXPECT_TRUE(r.shows(17, 4, "戦士"));
  EXPECT_TRUE(r.shows(12, 7, "Ｏ"));
  EXPECT_TRUE(r.shows(17, 7, "盗賊"));
  // Class 1 is on row 4 and its marks run across by pattern: none under 1, paralysed under 2 and
  // 3. The disarmer's row below shows the reverse for pattern 1.
  EXPECT_TRUE(r.shows(26, 4, "  －   麻痺  麻痺"));
  EXPECT_TRUE(r.shows(40, 0, "(現在  の罠を変更)"));
  EXPECT_TRUE(r.shows(28, 2, " 1 "));
  EXPECT_TRUE(r.shows(4, 19, "罠の解除を試みた者"));
  EXPECT_TRUE(r.shows(26, 19, " 麻痺　 －"));
  EXPECT_TRUE(r.shows(17, 21, "罠の効果はどれにしますか ?"));
  EXPECT_TRUE(r.shows(56, 21, "現在は 1"));
  EXPECT_EQ(r.t().SystemSettings(settings::kChestTrapKindsCell).value(), 0);
}

TEST(TrapPattern, KindsSixAndSevenHaveNoDisarmerRow) {
  TrapRig r(keys({"7", "4"}), adopted(6));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(26, 6, " 石化　石化"));  // class 3
  // Row 19 must be blank for a kind without a disarmer's row; the next check shows kind 6 at its
  // starting pattern, 3.
  EXPECT_EQ(r.at(0, 19), "");
  EXPECT_TRUE(r.shows(56, 21, "現在は 3"));
}

TEST(TrapPattern, TwoStoresTheDigitAndChangesKindEightsSentence) {
  TrapRig r(keys({"9", "4", "2"}), adopted(8));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(34, 10, "2"));
  EXPECT_TRUE(r.shows(39, 10, "戦闘あるいは盗賊技能を持つ者が麻痺する"));
  // Pattern 2 is digit 1 in the hundred-thousands place, so an empty cell becomes 100000.
  EXPECT_EQ(r.t().SystemSettings(settings::kChestTrapKindsCell).value(), 100000);
  EXPECT_TRUE(r.onMenu());
}

TEST(TrapPattern, ClickEdgesHoldForKindEightToo) {
  struct Case {
    int x, y;
    int pattern;  // 0: nothing chosen
  };
  // Columns are 38 pixels wide and start every 48 from x 213, so the ninth covers 597 to 634. They
  // take clicks from y 60 to 347, and the extra row of kind 8 does not extend that.
  const Case cases[] = {{212, 200, 0}, {213, 200, 1}, {250, 200, 1}, {251, 200, 0}, {260, 200, 0},
                        {261, 200, 2}, {634, 200, 9}, {635, 200, 0}, {230, 59, 0},  {230, 60, 1},
                        {230, 347, 1}, {230, 348, 0}, {230, 360, 0}};
  for (int kind : {7, 8}) {
    for (const Case& c : cases) {
      // The kind plus one works as a key here because both kinds are below 9; from kind 9 on the
      // keys are letters.
      TrapRig r(keys({std::to_string(kind + 1), "4", "click " + std::to_string(c.x) + " " + std::to_string(c.y)}),
                adopted(kind));
      EXPECT_FALSE(r.run());
      // Kind 8 starts at pattern 1, so the value alone could not show that a click on column 1 was
      // taken; the return to the menu does.
      EXPECT_EQ(r.onMenu(), c.pattern != 0) << kind << ": " << c.x << "," << c.y;
      if (c.pattern != 0) { EXPECT_EQ(settings::chestTrapClassSet(r.t(), kind), c.pattern) << kind << ": " << c.x; }
    }
  }
}

}  // namespace
}  // namespace tarno::editor::treasure
