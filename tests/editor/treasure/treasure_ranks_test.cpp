// The treasure-rank screen driven as an author drives it: the rank list in
// its two forms, the rank sheet and its menu, the gold questions, the item
// chances and the trap switches.

#include <gtest/gtest.h>

#include <string>

#include "data/fields/treasure.hpp"
#include "data/parameter_block.hpp"
#include "rank_rig.hpp"

namespace tarno::editor::treasure {
namespace {

using test::keys;
using test::kClicked;
using test::kTyped;
using test::RankRig;
namespace treasure = data::treasure;
namespace traps = data::chest_traps;

// --- the rank list ---

TEST(RankList, TheTypedFormAsksForARank) {
  // With no input the script runs out at the first question; run() gives false and the screen
  // stays as it stood.
  RankRig r(keys({}), kTyped);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(20, 21, "1 - 15 は　Ｇｏｌｄ　のみ　　　　　（宝箱無し）"));
  EXPECT_TRUE(r.shows(19, 22, "16 - 45 は　Ｇｏｌｄ　と　ＩＴＥＭ　（宝箱有り）"));
  EXPECT_TRUE(r.onTypedList());
  EXPECT_TRUE(r.shows(19, 5, "どのランクの宝物を変更しますか ?"));
}

TEST(RankList, TypedAnswers) {
  struct Case {
    const char* line;
    int rank;  // 0: back; -1: asked again
  };
  // Going back depends on the text and not on the value: "0" with blanks around it goes back,
  // while "00" is asked again. Numbers lose their fraction, so 45.9 opens rank 45, but -0.5 is
  // refused and not taken as 0.
  const Case cases[] = {{"0", 0},     {" 0 ", 0},   {"00", -1},  {"46", -1}, {"abc", -1}, {"1.5", 1},
                        {"45.9", 45}, {"1e30", -1}, {"-0.5", -1}, {"16", 16}, {"", -1}};
  for (const Case& c : cases) {
    RankRig r(keys({std::string("line ") + c.line}), kTyped);
    // run() is true only when the screen was left for the menu. Opening a rank or being asked
    // again both end with the script running out.
    EXPECT_EQ(r.run(), c.rank == 0) << c.line;
    if (c.rank == -1) {
      EXPECT_TRUE(r.onTypedList()) << c.line;
      EXPECT_EQ(r.at(19, 5), "どのランクの宝物を変更しますか ?") << c.line;  // the answer gone
    }
    if (c.rank > 0) {
      EXPECT_TRUE(r.onSheet()) << c.line;
      EXPECT_EQ(r.state.treasureRank, c.rank) << c.line;
    }
  }
}

TEST(RankList, TheClickFormShowsFortyFiveButtons) {
  // Typed keys do nothing in this form, not even 0, and neither does a click on the empty place
  // between ranks 15 and 16.
  RankRig r(keys({"1", "0", "click 550 170"}), kClicked);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.onClickedList());
  EXPECT_TRUE(r.shows(19, 2, "どのランクの宝物を変更しますか ?"));
  EXPECT_TRUE(r.shows(62, 3, "戻る"));
  // The first two numbers are the text's pixel position, 6 below the button's top. A one-digit
  // rank stands 16 right of the button's left edge (84 + 16 = 100), a two-digit one 8 (468 + 8 =
  // 476).
  EXPECT_TRUE(r.drawn("100 126 1x1 13  1"));
  EXPECT_TRUE(r.drawn("476 162 1x1 13  15"));
  EXPECT_TRUE(r.drawn("92 198 1x1 13  16"));
  EXPECT_TRUE(r.drawn("412 306 1x1 13  45"));
}

TEST(RankList, ClicksOnTheButtonsEdgesIncluded) {
  struct Case {
    int x, y;
    int rank;  // 0: back; -1: the list stays
  };
  // The back button covers 430 to 594 across and 26 to 99 down, edges included. The empty place is
  // tried at two opposite corners, (532, 156) and (580, 186). Rank 45 ends at (404 + 48, 300 +
  // 30), so y 331 is already outside.
  const Case cases[] = {{430, 26, 0},  {594, 99, 0},   {429, 60, -1}, {500, 100, -1}, {84, 120, 1},
                        {132, 150, 1}, {83, 120, -1},  {532, 156, -1}, {580, 186, -1}, {84, 192, 16},
                        {452, 330, 45}, {452, 331, -1}};
  for (const Case& c : cases) {
    RankRig r(keys({"click " + std::to_string(c.x) + " " + std::to_string(c.y)}), kClicked);
    EXPECT_EQ(r.run(), c.rank == 0) << c.x << "," << c.y;
    if (c.rank == -1) { EXPECT_TRUE(r.onClickedList()) << c.x << "," << c.y; }
    if (c.rank > 0) { EXPECT_EQ(r.state.treasureRank, c.rank) << c.x << "," << c.y; }
  }
}

// The form of the list after a sheet follows the input that left the sheet and not the form it was
// opened from, so each form is left by the other kind of input as well.
TEST(RankList, TheSheetsBackShowsTheFormOfItsInput) {
  RankRig byKey(keys({"line 16", "0"}), kTyped);
  EXPECT_FALSE(byKey.run());
  EXPECT_TRUE(byKey.onTypedList());
  RankRig byClick(keys({"line 16", "click 450 350"}), kTyped);
  EXPECT_FALSE(byClick.run());
  EXPECT_TRUE(byClick.onClickedList());
  RankRig clickedThenKey(keys({"click 84 192", "0"}), kClicked);
  EXPECT_FALSE(clickedThenKey.run());
  EXPECT_TRUE(clickedThenKey.onTypedList());
}

// --- the sheet ---

TEST(RankSheet, AChestRanksLines) {
  RankRig r(keys({"line 16"}), kTyped);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(9, 0, "宝物ランク　 16"));
  EXPECT_TRUE(r.shows(0, 2, "H"));
  EXPECT_TRUE(r.shows(0, 10, "L"));
  EXPECT_TRUE(r.shows(0, 20, "S"));
  EXPECT_TRUE(r.shows(2, 2, "Ｇｏｌｄ １ 出現確率    0 %"));
  EXPECT_TRUE(r.shows(14, 3, "出現数      0 面ダイス  0 個 ＋  0"));
  EXPECT_TRUE(r.shows(2, 8, "Ｇｏｌｄ 倍数           0 面ダイス  0 個 ＋  0"));
  EXPECT_TRUE(r.shows(2, 10, "アイテム １ 出現確率    0 %"));
  EXPECT_TRUE(r.shows(2, 13, "アイテム ４ 出現確率    0 %"));
  // A lowest item of 2 with a range of 1 gives the span 2 - 2 on the next line. It is what a first
  // item cell of 201 shows: 201 / 100 = 2, and the last digit 1 is the Yes of the no-trap row.
  EXPECT_TRUE(r.shows(2, 14, "１ 最低アイテムＮｏ.    2"));
  EXPECT_TRUE(r.shows(2, 15, "   アイテム範囲         1"));
  EXPECT_TRUE(r.shows(31, 15, "(  2  -  2  )"));
  EXPECT_TRUE(r.shows(73, 2, "不採用"));
  EXPECT_TRUE(r.shows(51, 17, "G"));
  EXPECT_TRUE(r.shows(54, 17, "罠無し"));
  EXPECT_TRUE(r.shows(73, 17, "Yes"));
  EXPECT_TRUE(r.shows(52, 21, "0         戻る"));
  EXPECT_TRUE(r.onSheet());
}

TEST(RankSheet, AGoldOnlyRankHasNoItemsNorTraps) {
  // Every one of these inputs would reach an item chance or a trap entry on a chest rank. Here
  // each must be ignored without opening a question.
  RankRig r(keys({"line 1", "L", "A", "G", "1", "click 100 190", "click 450 40"}), kTyped);
  EXPECT_FALSE(r.run());
  // A gold-only rank has one item line without a number, and the rows below it stay empty.
  EXPECT_TRUE(r.shows(2, 10, "アイテム出現確率        0 %"));
  for (int row = 11; row <= 20; ++row) EXPECT_EQ(r.at(0, row), "") << row;
  EXPECT_TRUE(r.onSheet());
  // Had G been taken, the last digit would have flipped and left 200.
  EXPECT_EQ(r.rank(1, treasure::kItem1LowestField), 201);
}

TEST(RankSheet, ItemChancesComeFromTheirCells) {
  struct Case {
    int rank;
    int line2, line3, line4;
  };
  const Case cases[] = {{16, 12, 13, 14}, {30, 12, 13, 44}, {31, 77, 66, 55}, {45, 77, 66, 88}};
  for (const Case& c : cases) {
    RankRig r(keys({"line " + std::to_string(c.rank)}), kTyped, [](data::Tables& t) {
      // Only the part above the last digit is the chance: 120 / 10 = 12 and 131 / 10 = 13. The
      // last digit stays the kind's own adoption flag or level.
      t.ChestTrapTable(0, traps::kInUseField) = 120;   // rank 16's line 2
      t.ChestTrapTable(0, traps::kLevelField) = 131;   // and line 3
      t.ChestTrapTable(14, traps::kInUseField) = 120;  // rank 30's
      t.ChestTrapTable(14, traps::kLevelField) = 131;
      t.TreasureRankTable(0, treasure::kExtraChancesField) = 14;   // rank 16's line 4
      t.TreasureRankTable(14, treasure::kExtraChancesField) = 44;  // rank 30's
      t.TreasureRankTable(15, treasure::kExtraChancesField) = 55;  // rank 31's
      t.TreasureRankTable(29, treasure::kExtraChancesField) = 88;  // rank 45's
      t.TreasureRankTable(30, treasure::kExtraChancesField) = 66077;  // rank 31's lines 2 and 3
      t.TreasureRankTable(44, treasure::kExtraChancesField) = 66077;  // rank 45's
    });
    EXPECT_FALSE(r.run());
    EXPECT_TRUE(r.shows(2, 11, "アイテム ２ 出現確率   " + std::to_string(c.line2) + " %")) << c.rank;
    EXPECT_TRUE(r.shows(2, 12, "アイテム ３ 出現確率   " + std::to_string(c.line3) + " %")) << c.rank;
    EXPECT_TRUE(r.shows(2, 13, "アイテム ４ 出現確率   " + std::to_string(c.line4) + " %")) << c.rank;
  }
}

TEST(RankSheet, TheTrapColumnShowsAdoptionAndPermissions) {
  RankRig r(keys({"line 16"}), kTyped, [](data::Tables& t) {
    t.ChestTrapTable(0, traps::kInUseField) = 1;
    t.ChestTrapTable(1, traps::kInUseField) = 1;
    t.ChestTrapNames(0) = "DART";
    t.ChestTrapNames(2) = "GAS";
    // Each kind has one decimal digit, kind 0 the ten-thousands and kind 1 the thousands. Only the
    // digit 1 counts as allowed.
    t.TreasureRankTable(15, treasure::kFirstTrapField) = 12000;  // kind 0 allowed, kind 1 digit 2
  });
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(51, 2, "1 DART"));
  EXPECT_TRUE(r.shows(73, 2, "Yes"));
  EXPECT_EQ(r.at(73, 3), "No");  // a digit 2 is not "Yes"
  EXPECT_TRUE(r.shows(51, 3, "2"));
  EXPECT_EQ(r.at(51, 4).substr(0, 1), " ");  // a kind not adopted has no key
  EXPECT_TRUE(r.shows(53, 4, "GAS"));
  // The name of a kind that is not adopted is still shown, but in colour 2 instead of the 6 of an
  // adopted one.
  EXPECT_EQ(r.colourAt(53, 4), 2);
  EXPECT_EQ(r.colourAt(53, 2), 6);
  EXPECT_TRUE(r.shows(73, 4, "不採用"));
}

// --- the traps ---

TEST(RankTraps, SwitchesFlipWhatTheSheetShows) {
  struct Case {
    std::vector<std::string> inputs;
    int field;
    double before, after;
  };
  // A switch turns one digit and leaves its neighbours: 11111 becomes 1111 when kind 0 goes off.
  // It goes by what the sheet shows, so a 5, shown as "No", becomes 1 and not 0. The no-trap flag
  // is the last digit of the first item cell, so 1005 becomes 1001 with the lowest item 10 kept.
  const Case cases[] = {
      {{"1"}, treasure::kFirstTrapField, 11111, 1111},
      {{"1"}, treasure::kFirstTrapField, 1111, 11111},
      {{"1", "1"}, treasure::kFirstTrapField, 11111, 11111},
      {{"1"}, treasure::kFirstTrapField, 50000, 10000},  // a damaged digit shows "No"
      {{"G"}, treasure::kItem1LowestField, 201, 200},
      {{"g"}, treasure::kItem1LowestField, 200, 201},
      {{"click 500 310"}, treasure::kItem1LowestField, 201, 200},
      {{"G"}, treasure::kItem1LowestField, 1005, 1001},
      {{"click 500 40"}, treasure::kFirstTrapField, 0, 10000},
      {{"2"}, treasure::kFirstTrapField, 0, 0},             // kind 1 not adopted
      {{"click 500 60"}, treasure::kFirstTrapField, 0, 0},  // its place
  };
  for (const Case& c : cases) {
    platform::Script script = keys({"line 16"});
    for (const std::string& i : c.inputs) {
      if (i.rfind("click ", 0) == 0) {
        // The x starts after the six characters of "click ", so the next blank divides the pair:
        // "click 500 310" gives 500 and 310.
        const std::size_t space = i.find(' ', 6);
        script.click(std::stoi(i.substr(6, space - 6)), std::stoi(i.substr(space + 1)));
      } else {
        script.key(i);
      }
    }
    RankRig r(std::move(script), kTyped, [&](data::Tables& t) {
      // Kind 0 has to be adopted before the run, or its key and place would be dead like those of
      // kind 1.
      t.ChestTrapTable(0, traps::kInUseField) = 1;
      // Rank 16 is row 15 of the table, while the rig's rank() is given the rank itself.
      t.TreasureRankTable(15, c.field) = c.before;
    });
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.rank(16, c.field), c.after) << c.inputs.front() << " on " << c.before;
    EXPECT_TRUE(r.onSheet());
  }
}

TEST(RankTraps, TheColumnShowsTheNewFlag) {
  RankRig r(keys({"line 16", "1"}), kTyped, [](data::Tables& t) { t.ChestTrapTable(0, traps::kInUseField) = 1; });
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(73, 2, "Yes"));
  // The second press brings kind 0 back to where it was. The click then turns the no-trap flag
  // off, showing that both columns of flags are redrawn from the new values.
  RankRig twice(keys({"line 16", "1", "1", "click 500 310"}), kTyped,
                [](data::Tables& t) { t.ChestTrapTable(0, traps::kInUseField) = 1; });
  EXPECT_FALSE(twice.run());
  EXPECT_EQ(twice.at(73, 2), "No");
  EXPECT_EQ(twice.at(73, 17), "No");
}

// --- gold ---

TEST(RankGold, AChanceThenDiceThenConstant) {
  // The 101 is refused and the same question takes the 50 after it; then come sides, number of
  // dice and constant.
  RankRig r(keys({"line 20", "H", "line 101", "line 50", "line 6", "line 2", "line 90"}), kTyped);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(2, 2, "Ｇｏｌｄ １ 出現確率   50 %"));
  EXPECT_TRUE(r.shows(14, 3, "出現数      6 面ダイス  2 個 ＋ 90"));
  // The answers end up in two cells: sides * 100 + dice = 6 * 100 + 2, and chance * 100 + constant
  // = 50 * 100 + 90.
  EXPECT_EQ(r.rank(20, 0), 602);
  EXPECT_EQ(r.rank(20, 1), 5090);
  EXPECT_TRUE(r.onSheet());
}

TEST(RankGold, EachQuestionInItsPlace) {
  struct Case {
    std::vector<const char*> lines;
    int column, row;
    const char* shown;
  };
  // The number of lines decides where the script stops and so which question is left standing. A
  // refused answer, 101 for the chance or 91 for the sides, leaves its own question up and does
  // not move on.
  const Case cases[] = {
      {{}, 11, 22, "Ｇｏｌｄ 1 の出現確率はいくらですか ?"},
      {{}, 22, 23, "Input  0 - 100"},
      {{"101"}, 11, 22, "Ｇｏｌｄ 1 の出現確率はいくらですか ?"},
      {{"50"}, 11, 22, "Ｇｏｌｄ 1 の出現数決定には何面ダイスを用いますか ?"},
      {{"50"}, 22, 23, "Input  0 - 90"},
      {{"50", "91"}, 11, 22, "Ｇｏｌｄ 1 の出現数決定には何面ダイスを用いますか ?"},
      {{"50", "6"}, 11, 22, "Ｇｏｌｄ 1 の出現数決定にはダイスを何個用いますか ?"},
      {{"50", "6", "2"}, 11, 22, "Ｇｏｌｄ 1 の出現数決定の定数はいくつにしますか ?"},
  };
  for (const Case& c : cases) {
    platform::Script s;
    s.line("20").key("H");
    for (const char* l : c.lines) s.line(l);
    RankRig r(std::move(s), kTyped);
    EXPECT_FALSE(r.run());
    EXPECT_TRUE(r.shows(c.column, c.row, c.shown)) << c.lines.size() << ": " << r.at(0, c.row);
  }
  RankRig blanked(keys({"line 20", "H"}), kTyped);
  EXPECT_FALSE(blanked.run());
  // While a question stands the sheet's keys are not valid, so their letters are taken off the
  // screen.
  EXPECT_EQ(blanked.at(0, 2).substr(0, 1), " ");  // the key letters went with the buttons
  EXPECT_EQ(blanked.at(52, 21), "");  // the "0" blanked, "戻る" erased with its button
}

TEST(RankGold, ChanceZeroOrAWordSwitchesTheEntryOff) {
  // An empty line and a word both count as 0 here. A chance of 0 clears dice and constant along
  // with it and asks nothing more, so both cells become 0.
  for (const char* answer : {"0", "", "word"}) {
    RankRig r(keys({"line 20", "H", std::string("line ") + answer}), kTyped, [](data::Tables& t) {
      t.TreasureRankTable(19, 0) = 602;
      t.TreasureRankTable(19, 1) = 5090;
    });
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.rank(20, 0), 0) << answer;
    EXPECT_EQ(r.rank(20, 1), 0) << answer;
    EXPECT_TRUE(r.shows(2, 2, "Ｇｏｌｄ １ 出現確率    0 %")) << answer;
    EXPECT_TRUE(r.shows(14, 3, "出現数      0 面ダイス  0 個 ＋  0")) << answer;
  }
}

TEST(RankGold, AHundredKeepsTheConstantAndFractionsRoundDown) {
  // Gold 3 keeps its chance and constant in field 5. 1203 is a chance of 12 with the constant 3;
  // 100.9 becomes 100, giving 100 * 100 + 3 = 10003. The chance is stored at once, before the dice
  // are asked for.
  RankRig r(keys({"line 20", "J", "line 100.9"}), kTyped, [](data::Tables& t) { t.TreasureRankTable(19, 5) = 1203; });
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.rank(20, 5), 10003);
  // A negative fraction must not be cut to 0, since that would switch the entry off and lose its
  // values. It is refused, and the cell stays as it was.
  RankRig refused(keys({"line 20", "J", "line -0.5"}), kTyped, [](data::Tables& t) { t.TreasureRankTable(19, 5) = 1203; });
  EXPECT_FALSE(refused.run());
  EXPECT_EQ(refused.rank(20, 5), 1203);
  EXPECT_TRUE(refused.shows(11, 22, "Ｇｏｌｄ 3 の出現確率はいくらですか ?"));
}

TEST(RankGold, TheMultiplier) {
  RankRig r(keys({"line 20", "K", "line 10", "line 10", "line 9"}), kTyped);
  EXPECT_FALSE(r.run());
  // The multiplier fits one cell as sides * 1000 + dice * 10 + constant: 10 * 1000 + 10 * 10 + 9.
  EXPECT_EQ(r.rank(20, treasure::kMultiplierField), 10109);
  EXPECT_TRUE(r.shows(2, 8, "Ｇｏｌｄ 倍数          10 面ダイス 10 個 ＋  9"));
  // 5059 is 5 sides, 5 dice and the constant 9. The new sides are stored as soon as they are typed
  // and clear the other two, so stopping at the next question leaves 3000.
  RankRig sidesAlone(keys({"line 20", "K", "line 3"}), kTyped,
                     [](data::Tables& t) { t.TreasureRankTable(19, treasure::kMultiplierField) = 5059; });
  EXPECT_FALSE(sidesAlone.run());
  EXPECT_EQ(sidesAlone.rank(20, treasure::kMultiplierField), 3000);
  EXPECT_TRUE(sidesAlone.shows(29, 22, "ダイスを何個用いますか ?"));
  // The sides stop at 10, so 11 is asked again. The huge constant is refused too, which leaves
  // sides and dice stored with a constant of 0.
  RankRig refused(keys({"line 20", "K", "line 11", "line 10", "line 10", "line 1e30"}), kTyped);
  EXPECT_FALSE(refused.run());
  EXPECT_EQ(refused.rank(20, treasure::kMultiplierField), 10100);
  EXPECT_TRUE(refused.shows(23, 23, "Input  0 - 9"));
}

// --- item chances ---

TEST(RankItems, ALinesChanceWithItsHint) {
  RankRig r(keys({"line 20", "M", "line 101"}), kTyped, [](data::Tables& t) { t.ChestTrapTable(4, traps::kInUseField) = 1; });
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(11, 23, " 2 番目のアイテムの出現確率はいくらですか ?"));
  EXPECT_TRUE(r.shows(19, 22, "Input 0 - 100"));
  EXPECT_TRUE(r.shows(44, 22, "１０～５０を推奨"));
  EXPECT_EQ(r.t().ChestTrapTable(4, traps::kInUseField).value(), 1);
}

TEST(RankItems, ChancesGoToTheirCells) {
  struct Case {
    int rank;
    const char* key;
    const char* answer;
    bool trapTable;
    int row, field;
    double before, after;
  };
  const Case cases[] = {
      {20, "M", "40", true, 4, traps::kInUseField, 1, 401},
      {20, "N", "55.9", true, 4, traps::kLevelField, 3, 553},
      {40, "M", "40", false, 39, treasure::kExtraChancesField, 66077, 66040},
      {40, "N", "12", false, 39, treasure::kExtraChancesField, 66077, 12077},
      {16, "O", "10", false, 0, treasure::kExtraChancesField, 5000, 5010},
      {45, "O", "10", false, 29, treasure::kExtraChancesField, 0, 10},
      {20, "L", "100", false, 19, treasure::kItem1ChanceField, 1205, 10005},
      {20, "l", "abc", false, 19, treasure::kItem1ChanceField, 1205, 5},
  };
  for (const Case& c : cases) {
    RankRig r(keys({"line " + std::to_string(c.rank), c.key, std::string("line ") + c.answer}), kTyped,
              [&](data::Tables& t) {
                if (c.trapTable) {
                  t.ChestTrapTable(c.row, c.field) = c.before;
                } else {
                  t.TreasureRankTable(c.row, c.field) = c.before;
                }
              });
    EXPECT_FALSE(r.run());
    // The changed cell is in either table, depending on rank and line, so the case says which one
    // to read.
    const double after = c.trapTable ? r.t().ChestTrapTable(c.row, c.field).value()
                                     : r.t().TreasureRankTable(c.row, c.field).value();
    EXPECT_EQ(after, c.after) << c.rank << " " << c.key;
    EXPECT_TRUE(r.onSheet()) << c.rank << " " << c.key;
  }
}


// --- item ranges ---

/// A click in the middle of item i's cell on its page.
std::string clickOnItem(int item) {
  // A page holds six columns of 20 items, each cell 106 pixels wide and 18 high. Item 45 has k =
  // 44, column 2, row 4, and so the click (272, 80). The page is not turned here: the test has to
  // bring up the right one first.
  const int k = (item - 1) % 120;
  return "click " + std::to_string(106 * (k / 20) + 60) + " " + std::to_string(18 * (k % 20) + 8);
}

TEST(RankItems, TheLowestItemViewAsksOverItsPage) {
  // The key does nothing, as the screen itself announces, and the click at (60, 8) is on item 1,
  // which cannot be taken as a lowest item.
  RankRig r(keys({"line 20", "P", "a", "click 60 8"}), kTyped);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(1, 21, "アイテム 1    出現する最低限のアイテムはどれですか ?"));
  EXPECT_TRUE(r.shows(19, 22, "（キーボード入力はできません）"));
  EXPECT_TRUE(r.shows(56, 22, "次のページを見る"));
  EXPECT_TRUE(r.shows(17, 23, "現在     2  -  2"));
  EXPECT_TRUE(r.drawn("10 0 1x1 15  1"));
  EXPECT_TRUE(r.drawn("28 0 1x1 13 Broken Ite"));
  EXPECT_EQ(r.rank(20, treasure::kItem1LowestField), 201);  // item 1 refused
}

TEST(RankItems, ALowestThenAHighestStoreTheRange) {
  // y 80 is the fifth row of the first column, so item 5 is picked and the highest may be 5 + 89 =
  // 94.
  RankRig r(keys({"line 20", "P", "click 60 80"}), kTyped);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(17, 23, "( 5 - 94 )      現在   5"));
  EXPECT_TRUE(r.shows(11, 21, "出現アイテムの範囲はどこまですか ?"));
  EXPECT_EQ(r.rank(20, treasure::kItem1LowestField), 501);  // stored at once, the flag kept
  // The click at y 258 falls on item 95, one past the allowed 94, so the question stays up. In the
  // next run y 240 is item 94 and completes the range.
  RankRig refused(keys({"line 20", "P", "click 60 80", "click 480 258"}), kTyped);
  EXPECT_FALSE(refused.run());
  EXPECT_TRUE(refused.shows(11, 21, "出現アイテムの範囲はどこまですか ?"));
  RankRig done(keys({"line 20", "P", "click 60 80", "click 480 258", "click 480 240"}), kTyped);
  EXPECT_FALSE(done.run());
  EXPECT_TRUE(done.shows(2, 14, "１ 最低アイテムＮｏ.    5"));
  EXPECT_TRUE(done.shows(2, 15, "   アイテム範囲        90"));
  EXPECT_TRUE(done.shows(31, 15, "(  5  -  94  )"));
  // The range is stored as a count, 94 - 5 + 1 = 90, in the lower digits of the cell whose upper
  // part is the chance, still 0 here.
  EXPECT_EQ(done.rank(20, treasure::kItem1ChanceField), 90);
}

TEST(RankItems, RangesOfEveryLineAndPage) {
  struct Case {
    const char* what;
    std::vector<std::string> picks;
    const char* key;
    int field;
    double after;
  };
  const Case cases[] = {
      {"360 alone", {"click 500 400", "click 500 400", clickOnItem(360)}, "P", treasure::kItem1ChanceField, 1},
      {"300 to 360", {"click 500 400", "click 500 400", clickOnItem(300), clickOnItem(360)}, "P",
       treasure::kItem1ChanceField, 61},
      {"31 stays on page 0", {clickOnItem(31), "click 500 400", clickOnItem(120)}, "P", treasure::kItem1ChanceField, 90},
      {"100 through pages 1, 2 and 0",
       {clickOnItem(100), "click 500 400", "click 500 400", clickOnItem(250), "click 500 400", clickOnItem(110)}, "P",
       treasure::kItem1ChanceField, 11},
      {"100 to 189 on page 1", {clickOnItem(100), "click 500 400", clickOnItem(189)}, "P", treasure::kItem1ChanceField, 90},
      {"line 2", {clickOnItem(7), clickOnItem(9)}, "Q", treasure::kFirstOtherItemField, 703},
      {"line 4", {clickOnItem(2), clickOnItem(2)}, "S", treasure::kFirstOtherItemField + 2, 201},
  };
  for (const Case& c : cases) {
    platform::Script s = keys({"line 20", c.key});
    for (const std::string& pick : c.picks) {
      // Each pick has the form that clickOnItem gives, "click x y", so the page clicks in the
      // table have to be written the same way.
      const std::size_t space = pick.find(' ', 6);
      s.click(std::stoi(pick.substr(6, space - 6)), std::stoi(pick.substr(space + 1)));
    }
    RankRig r(std::move(s), kTyped);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.rank(20, c.field), c.after) << c.what;
    EXPECT_TRUE(r.onSheet()) << c.what;
  }
}

TEST(RankItems, TheRangeViewsButtonFollowsItsPages) {
  // From 100 the allowed items run to 189 on the next page, so the button stays; from 31 they all
  // fit on the first page and the button is gone.
  RankRig turns(keys({"line 20", "P", clickOnItem(100)}), kTyped);
  EXPECT_FALSE(turns.run());
  EXPECT_TRUE(turns.shows(56, 22, "次のページを見る"));
  EXPECT_TRUE(turns.drawn("418 342 1x1 15  100"));
  RankRig stays(keys({"line 20", "P", clickOnItem(31), "click 500 400"}), kTyped);
  EXPECT_FALSE(stays.run());
  EXPECT_FALSE(stays.shows(56, 22, "次のページを見る"));
  // The click where the button used to be must not turn the page.
  EXPECT_EQ(stays.t().ParameterBlock(data::pb::kListPage).value(), 0);
  EXPECT_FALSE(stays.drawn("10 0 1x1 15  1"));  // the range view leaves item 1's number out
}

TEST(RankItems, TheRangeViewShowsTheOldRangeFromTheNewLowest) {
  RankRig r(keys({"line 20", "P", clickOnItem(50)}), kTyped, [](data::Tables& t) {
    // 2011 is a lowest item of 20 with two more digits, 1 and 1, below it. The range is a count,
    // so moving the lowest to 50 shows 50 + 90 - 1 = 139 as the current highest until a new one is
    // picked.
    t.TreasureRankTable(19, treasure::kItem1LowestField) = 2011;
    t.TreasureRankTable(19, treasure::kItem1ChanceField) = 90;
  });
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(17, 23, "( 50 - 139 )      現在   139"));
  EXPECT_EQ(r.rank(20, treasure::kItem1LowestField), 5011);  // the tens digit and the flag kept
}

TEST(RankItems, PickEdges) {
  struct Case {
    int x, y;
    double lowest;  // 0: nothing picked
  };
  // A click counts only on part of a column: in the second one x 110 and 131 pick nothing, while
  // 132 to 215 do. There y 100 is row 5, so the item is 20 + 5 + 1 = 26. The last item row ends at
  // y 359, and y 383 and 426 lie just outside the page button.
  const Case cases[] = {{110, 100, 0}, {131, 100, 0}, {132, 100, 26}, {215, 100, 26}, {639, 100, 106},
                        {60, 359, 20}, {60, 360, 0},  {500, 383, 0}, {500, 426, 0}};
  for (const Case& c : cases) {
    RankRig r(keys({"line 20", "P", "click " + std::to_string(c.x) + " " + std::to_string(c.y)}), kTyped);
    EXPECT_FALSE(r.run());
    const double field8 = r.rank(20, treasure::kItem1LowestField);
    // A pick is stored as lowest * 100 plus the kept flag, so 26 gives 2601. An unchanged cell
    // holds 201, which picking item 2 would give as well, so no case may pick item 2.
    EXPECT_EQ(field8, c.lowest == 0 ? 201 : c.lowest * 100 + 1) << c.x << "," << c.y;
  }
  // The button's first and last pixel rows both turn the list to page 1.
  for (int y : {384, 425}) {
    RankRig r(keys({"line 20", "P", "click 500 " + std::to_string(y)}), kTyped);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.t().ParameterBlock(data::pb::kListPage).value(), 1) << y;
  }
}

}  // namespace
}  // namespace tarno::editor::treasure
