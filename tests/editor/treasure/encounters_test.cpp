// The monsters-per-floor screen driven as an author drives it: the table
// and the choice of floor, the floor's menu, and its three editors.

#include <gtest/gtest.h>

#include <string>

#include "data/fields/encounters.hpp"
#include "data/parameter_block.hpp"
#include "encounter_rig.hpp"

namespace tarno::editor::treasure {
namespace {

using test::EncounterRig;
using test::keys;
namespace encounters = data::encounters;
// This field packs the group counts in its low three digits, category 1 in the units, and the
// attack patterns above them.
constexpr int kField0 = encounters::kGroupsField;

std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }

// --- the table and the choice of floor ---

TEST(EncounterChoice, ShowsTheTableOfThreeFloors) {
  // With three floors there is no second page, so Z does nothing, 4 names no floor, and x 53 is
  // one pixel right of the floor lines.
  EncounterRig r(keys({"Z", "4", click(53, 60)}), 3);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(30, 0, "出現モンスター 0"));
  EXPECT_TRUE(r.shows(2, 1, "階数　　カテゴリー１"));
  EXPECT_TRUE(r.shows(7, 2, "グループ数　 範囲"));
  EXPECT_TRUE(r.shows(0, 3, "1"));
  EXPECT_TRUE(r.shows(3, 3, " 1"));
  for (int column : {11, 31, 51}) EXPECT_TRUE(r.shows(column, 3, "4")) << column;
  EXPECT_TRUE(r.shows(15, 3, "  1  ～   1"));
  EXPECT_TRUE(r.shows(71, 3, "3     3"));
  EXPECT_TRUE(r.shows(3, 5, " 3"));
  EXPECT_EQ(r.at(0, 6), "");
  EXPECT_TRUE(r.drawn("300 390 1x1 13 0         ＭＥＮＵに戻る"));
  EXPECT_FALSE(r.drawn("10 390 1x1 13 Z   次ページを見る"));
  EXPECT_TRUE(r.onChoice());
}

TEST(EncounterChoice, RowsShowGroupsAndPatternsAsTheyReadThem) {
  struct Case {
    double field0;
    const char* groups[3];
    const char* patterns;
  };
  // A zero digit for category 2 or 3 shows the count of category 1: 2104 reads 4, 4, 1. If the
  // units digit is 0 too, 0 is shown. Above them, 21 = 4 * 5 + 1 gives normal pattern 2, four
  // steps on from 3 with the wrap, and fixed pattern 4, one step on.
  const Case cases[] = {{0, {"0", "0", "0"}, "3     3"},     {4, {"4", "4", "4"}, "3     3"},
                        {2104, {"4", "4", "1"}, "3     5"},  {21343, {"3", "4", "3"}, "2     4"},
                        {30004, {"4", "4", "4"}, "4     3"}, {987, {"7", "8", "9"}, "3     3"}};
  for (const Case& c : cases) {
    EncounterRig r(keys({}), 3, [&](data::Tables& t) { t.FloorEncounterTable(0, kField0) = c.field0; });
    EXPECT_FALSE(r.run());
    const int columns[] = {11, 31, 51};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(r.shows(columns[i], 3, c.groups[i])) << c.field0 << " " << i;
    EXPECT_TRUE(r.shows(71, 3, c.patterns)) << c.field0;
  }
}

TEST(EncounterChoice, OLeavesForTheSystemEditor) {
  for (const char* key : {"0", "o", "O"}) {
    EncounterRig r(keys({key}), 3);
    EXPECT_TRUE(r.run()) << key;
  }
}

TEST(EncounterChoice, PagesOfTwentyFloors) {
  EncounterRig page1(keys({"Z", "6"}), 20);
  EXPECT_FALSE(page1.run());
  EXPECT_TRUE(page1.shows(30, 0, "出現モンスター 1"));
  EXPECT_TRUE(page1.shows(0, 7, "5"));
  EXPECT_TRUE(page1.shows(3, 7, "20"));
  EXPECT_EQ(page1.at(0, 8), "");
  EXPECT_TRUE(page1.drawn("10 390 1x1 13 Z   次ページを見る"));
  // A key counts within the page shown: 5 on page 1 is floor 15 + 5 = 20.
  EncounterRig floor20(keys({"Z", "5"}), 20);
  EXPECT_FALSE(floor20.run());
  EXPECT_TRUE(floor20.shows(1, 21, "地下 20 階"));
  EXPECT_TRUE(floor20.onFloorMenu());
  EXPECT_TRUE(floor20.shows(12, 22, "1 グループ数     2 範囲           3 攻撃パターン   0 戻る"));
  EncounterRig back(keys({"Z", "5", "0"}), 20);
  EXPECT_FALSE(back.run());
  EXPECT_TRUE(back.onChoice());
  // Going back from the floor's menu keeps the page, and the line that named the floor is wiped.
  EXPECT_TRUE(back.shows(3, 7, "20"));
  EXPECT_EQ(back.at(0, 21), "");
  // Z works in either case and turns from the last page back to the first.
  EncounterRig again(keys({"Z", "z"}), 20);
  EXPECT_FALSE(again.run());
  EXPECT_TRUE(again.shows(30, 0, "出現モンスター 0"));
}

TEST(EncounterChoice, ClicksAndKeysByTheCountOfFloors) {
  struct Case {
    int floors;
    std::string input;
    int row;  // the floor row chosen; -1 the choice stays; -2 back; -3 the page turned
  };
  const Case cases[] = {
      {12, click(52, 54), 0},   {12, click(0, 71), 0},     {12, click(53, 60), -1},  {12, click(30, 53), -1},
      {16, click(10, 323), 14}, {12, click(10, 323), -1},  {16, click(10, 324), -1}, {12, click(312, 366), -2},
      {12, click(600, 431), -2}, {12, click(311, 400), -1}, {12, click(601, 400), -1}, {16, click(22, 366), -3},
      {16, click(200, 431), -3}, {16, click(21, 400), -1},  {12, click(100, 400), -1}, {12, "C", 11},
      {12, "D", -1},            {12, "Z", -1},             {30, "a", 9},             {16, "z", -3},
  };
  for (const Case& c : cases) {
    EncounterRig r(keys({c.input}), c.floors);
    EXPECT_EQ(r.run(), c.row == -2) << c.floors << " " << c.input;
    // The question reads the same on both pages, so the page is checked too; otherwise an unwanted
    // turn would pass as staying.
    if (c.row == -1) { EXPECT_TRUE(r.onChoice() && r.state.encounterPage == 0) << c.floors << " " << c.input; }
    if (c.row == -3) { EXPECT_EQ(r.state.encounterPage, 1) << c.floors << " " << c.input; }
    if (c.row >= 0) {
      EXPECT_TRUE(r.onFloorMenu()) << c.floors << " " << c.input;
      EXPECT_EQ(r.state.encounterRow, c.row) << c.floors << " " << c.input;
    }
  }
  EncounterRig last(keys({"Z", "F"}), 30);
  EXPECT_FALSE(last.run());
  EXPECT_EQ(last.state.encounterRow, 29);
}

TEST(EncounterChoice, ADepthOutsideOneToThirtyIsBounded) {
  // A depth of 40 acts as 30, so F on page 1 still chooses row 15 + 14 = 29, floor 30.
  EncounterRig deep(keys({"Z", "F"}), 40);
  EXPECT_FALSE(deep.run());
  EXPECT_TRUE(deep.shows(3, 17, "30"));
  EXPECT_TRUE(deep.shows(1, 21, "地下 30 階"));
  EncounterRig firstPage(keys({}), 40);
  EXPECT_FALSE(firstPage.run());
  EXPECT_TRUE(firstPage.shows(3, 17, "15"));
  // With no floors the lines are empty and key 1 has nothing to choose, yet the way out must still
  // work, as the run with -1 shows.
  EncounterRig none(keys({"1"}), 0);
  EXPECT_FALSE(none.run());
  for (int row = 3; row <= 17; ++row) EXPECT_EQ(none.at(0, row), "") << row;
  EXPECT_TRUE(none.onChoice());
  EncounterRig noneBack(keys({"0"}), -1);
  EXPECT_TRUE(noneBack.run());
}

// --- the floor's menu ---

TEST(EncounterFloorMenu, RefusesWhatMeansNothing) {
  struct Case {
    std::string input;
    bool stays;
  };
  // The two clicks that are taken are opposite corners of the first button; the refused ones are
  // one pixel outside the button or the row.
  const Case cases[] = {{"4", true},           {"A", true},           {click(213, 400), true}, {click(107, 400), true},
                        {click(300, 376), true}, {click(108, 377), false}, {click(212, 431), false}};
  for (const Case& c : cases) {
    EncounterRig r(keys({"1", c.input}), 3);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.onFloorMenu(), c.stays) << c.input;
  }
  EncounterRig back(keys({"1", click(620, 400)}), 3);
  EXPECT_FALSE(back.run());
  EXPECT_TRUE(back.onChoice());
}

// --- the most groups ---

TEST(EncounterGroups, AsksTheCountOfTheCategory) {
  // After floor, entry and category, the last three inputs must be refused: counts run from 1 to
  // 4, and x 247 is in the gap after the first button.
  EncounterRig r(keys({"1", "1", "2", "5", "0", click(247, 400)}), 3);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(17, 19, "カテゴリー ２    (部屋に出現するワンダリングモンスター)"));
  EXPECT_TRUE(r.shows(21, 20, "出現するモンスターは最大何グループですか ?"));
  // The tens digit of 4 is 0, so category 2 shows the 4 of category 1 as its present count.
  EXPECT_TRUE(r.shows(63, 22, "現在  4"));
  EXPECT_TRUE(r.shows(12, 22, "1 カテゴリー１"));
  EXPECT_TRUE(r.drawn("204 396 4x2 13 1"));
  EXPECT_TRUE(r.drawn("372 396 4x2 13 4"));
  EXPECT_EQ(r.field(1, kField0), 4);
}

TEST(EncounterGroups, StoresTheCountAndAsksForACategoryAgain) {
  EncounterRig r(keys({"1", "1", "2", "3"}), 3);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(31, 3, "3"));
  // A stored count leads back to the question about the category, not to the floor's menu, so
  // several categories can be set in a row.
  EXPECT_TRUE(r.onCategories());
  EXPECT_EQ(r.field(1, kField0), 34);
}

TEST(EncounterGroups, EachCategoryItsDigit) {
  struct Case {
    const char* category;
    const char* count;
    double after;
  };
  // Categories 1, 2 and 3 own the units, tens and hundreds of 421, and the other two digits must
  // come through unchanged.
  const Case cases[] = {{"1", "2", 422}, {"2", "1", 411}, {"3", "2", 221}};
  for (const Case& c : cases) {
    EncounterRig r(keys({"1", "1", c.category, c.count}), 3,
                   [](data::Tables& t) { t.FloorEncounterTable(0, kField0) = 421; });
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.field(1, kField0), c.after) << c.category;
  }
}

// An empty field becomes 1 when a category is taken, before any count is given, so category 2
// shows 1. Storing 3 for it then gives 31, which the table shows as 1, 3, 1.
TEST(EncounterGroups, ARowNeverWrittenCountsOneOnceACategoryIsTaken) {
  const auto empty = [](data::Tables& t) { t.FloorEncounterTable(0, kField0) = 0; };
  EncounterRig shown(keys({"1", "1", "2"}), 3, empty);
  EXPECT_FALSE(shown.run());
  EXPECT_TRUE(shown.shows(63, 22, "現在  1"));
  EncounterRig stored(keys({"1", "1", "2", "3"}), 3, empty);
  EXPECT_FALSE(stored.run());
  EXPECT_EQ(stored.field(1, kField0), 31);
  EXPECT_TRUE(stored.shows(11, 3, "1"));
  EXPECT_TRUE(stored.shows(31, 3, "3"));
  EXPECT_TRUE(stored.shows(51, 3, "1"));
  // The two ways back differ: a click on the button leaves the field at 1, while key 0 leaves it
  // at 0. Both return to the floor's menu.
  EncounterRig byClick(keys({"1", "1", click(560, 400)}), 3, empty);
  EXPECT_FALSE(byClick.run());
  EXPECT_EQ(byClick.field(1, kField0), 1);
  EXPECT_TRUE(byClick.onFloorMenu());
  EncounterRig byKey(keys({"1", "1", "0"}), 3, empty);
  EXPECT_FALSE(byKey.run());
  EXPECT_EQ(byKey.field(1, kField0), 0);
  EXPECT_TRUE(byKey.onFloorMenu());
}

// --- the monster ranges ---

TEST(EncounterRanges, TypedAfterAKey) {
  // Choosing the category by key leads to typed numbers; choosing it by click leads to picking
  // from the list.
  EncounterRig r(keys({"1", "2", "1"}), 3);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.drawn("10 0 1x1 15  1"));
  EXPECT_TRUE(r.shows(23, 21, "カテゴリー １    (通路に出現するワンダリングモンスター)"));
  EXPECT_TRUE(r.shows(25, 23, "現在  1  -  1"));
  EXPECT_TRUE(r.shows(21, 22, "出現するモンスターは何番からですか ?"));
  EXPECT_TRUE(r.shows(50, 23, "Input 1 - 360"));
}

TEST(EncounterRanges, TypedAnswers) {
  struct Case {
    std::vector<std::string> lines;
    const char* prompt;  // the prompt standing when the script ends
    double first, last;
  };
  // Numbers are typed from 1 and stored from 0, with fractions cut off: 1.5 and 2.9 are taken as 1
  // and 2 and stored as 0 and 1. Answers outside the range or not numeric are asked again. The
  // lowest is stored at once, so 11 after 12 is refused but leaves 11 in the first field.
  const Case cases[] = {
      {{"0", "361", "abc", "1e30"}, "出現するモンスターは何番からですか ?", 0, 0},
      {{"12"}, "出現するモンスターは何番までですか ?", 11, 0},
      {{"12", "11"}, "出現するモンスターは何番までですか ?", 11, 0},
      {{"1.5", "2.9"}, "", 0, 1},
      {{"12", "12"}, "", 11, 11},
  };
  for (const Case& c : cases) {
    platform::Script s = keys({"1", "2", "1"});
    for (const std::string& l : c.lines) s.line(l);
    EncounterRig r(std::move(s), 3);
    EXPECT_FALSE(r.run());
    // An empty prompt marks the cases whose answers were both accepted; for them only the stored
    // fields are checked.
    if (*c.prompt != '\0') { EXPECT_TRUE(r.shows(21, 22, c.prompt)) << c.lines.back(); }
    EXPECT_EQ(r.field(1, 1), c.first) << c.lines.back();
    EXPECT_EQ(r.field(1, 2), c.last) << c.lines.back();
  }
  // The first answer becomes the lower bound of the second question, so a range cannot end before
  // it begins.
  EncounterRig highest(keys({"1", "2", "1", "line 12"}), 3);
  EXPECT_FALSE(highest.run());
  EXPECT_TRUE(highest.shows(50, 23, "Input 12 - 360"));
  EncounterRig table(keys({"1", "2", "1", "line 12", "line 12", "0"}), 3);
  EXPECT_FALSE(table.run());
  EXPECT_TRUE(table.shows(15, 3, " 12  ～  12"));
  EncounterRig third(keys({"1", "2", "3", "line 300", "line 360"}), 3);
  EXPECT_FALSE(third.run());
  // Category 3 owns fields 5 and 6, as each category takes two fields in turn after field 0.
  EXPECT_EQ(third.field(1, 5), 299);
  EXPECT_EQ(third.field(1, 6), 359);
}

TEST(EncounterRanges, PickedAfterAClick) {
  // Key 5 has no effect while picking with the mouse. The click at (26, 0) takes the first
  // monster, two clicks on the page button lead to page 2, and the last place there is 2 * 120 +
  // 119 = 359.
  EncounterRig r(keys({"1", click(300, 400), click(430, 400), "5", click(26, 0), click(60, 410), click(60, 410),
                       click(639, 359), "0"}),
                 3);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(55, 3, "  1  ～ 360"));
  EXPECT_EQ(r.field(1, 5), 0);
  EXPECT_EQ(r.field(1, 6), 359);
  // The note about the keyboard is absent for category 3 and present for category 1.
  EncounterRig noNote(keys({"1", click(300, 400), click(430, 400)}), 3);
  EXPECT_FALSE(noNote.run());
  EXPECT_EQ(noNote.at(48, 23), "");
  EncounterRig note(keys({"1", click(300, 400), click(150, 400)}), 3);
  EXPECT_FALSE(note.run());
  EXPECT_TRUE(note.shows(48, 23, "（キーボード入力はできません）"));
}

TEST(EncounterRanges, AHighestBelowTheLowestIsPickedAgainOnThePageShown) {
  // A page has six columns of 20 names. The lowest is picked on page 1, in the fifth column's
  // first place: 120 + 80 = 200. The list stays on that page for the highest, so two turns go
  // through page 2 to page 0, where (60, 190) is place 10. That is below 200, so nothing is stored
  // and the question stands.
  EncounterRig r(keys({"1", click(300, 400), click(300, 400), click(60, 410), click(450, 8), click(60, 410),
                       click(60, 410), click(60, 190)}),
                 3);
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.field(1, 3), 200);
  EXPECT_EQ(r.field(1, 4), 0);
  EXPECT_TRUE(r.shows(21, 22, "出現するモンスターは何番までですか ?"));
  EXPECT_EQ(r.t().ParameterBlock(data::pb::kListPage).value(), 0);
}

TEST(EncounterRanges, EachQuestionStartsOnPageZero) {
  // Within one range the page carries over: the highest at (450, 80) is place 84 of page 1, or
  // 204. Only when a category is taken again by the last click does the list return to page 0.
  EncounterRig r(keys({"1", click(300, 400), click(300, 400), click(60, 410), click(450, 8), click(450, 80),
                       click(300, 400)}),
                 3);
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.field(1, 4), 204);
  EXPECT_TRUE(r.drawn("10 0 1x1 15  1"));
  EXPECT_EQ(r.t().ParameterBlock(data::pb::kListPage).value(), 0);
}

TEST(EncounterRanges, PickEdges) {
  struct Case {
    int x, y;
    double lowest;  // -1: nothing picked
  };
  // A name is 84 pixels wide and 18 high: x 26 to 109 for the first column, and x 556 to 639 for
  // the sixth, whose last name ends at y 359.
  const Case cases[] = {{140, 400, -1}, {300, 360, -1}, {300, 397, -1}, {26, 0, 0},    {109, 17, 0},
                        {26, 18, 1},    {25, 10, -1},   {110, 10, -1},  {556, 342, 119}, {639, 359, 119}};
  for (const Case& c : cases) {
    // The entry is chosen by key but the category by click, and the category's click is what
    // brings up the list. The 77 stored beforehand shows whether a pick happened.
    EncounterRig r(keys({"1", "2", click(150, 400), click(c.x, c.y)}), 3,
                   [](data::Tables& t) { t.FloorEncounterTable(0, 1) = 77; });
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.field(1, 1), c.lowest < 0 ? 77 : c.lowest) << c.x << "," << c.y;
  }
  // Opposite corners of the page button, which must turn the list without picking a name.
  for (const std::string& turn : {click(139, 398), click(0, 431)}) {
    EncounterRig r(keys({"1", "2", click(150, 400), turn}), 3);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.t().ParameterBlock(data::pb::kListPage).value(), 1) << turn;
  }
}

// --- the attack patterns ---

TEST(EncounterPatterns, AsksTheNormalThenTheFixedPattern) {
  // 0 is no pattern, so the question about the normal monsters still stands.
  EncounterRig asked(keys({"1", "3", "0"}), 3);
  EXPECT_FALSE(asked.run());
  EXPECT_TRUE(asked.shows(15, 19, "通常モンスターの攻撃パターンは何番にしますか ?"));
  EXPECT_TRUE(asked.shows(15, 20, "（各カテゴリーからランダムに選択されて出現するモンスター）"));
  EXPECT_TRUE(asked.drawn("150 402 1x1 13 単調"));
  EXPECT_TRUE(asked.drawn("480 402 1x1 13 多様"));
  EncounterRig fixed(keys({"1", "3", "1"}), 3);
  EXPECT_FALSE(fixed.run());
  EXPECT_TRUE(fixed.shows(15, 19, "固定モンスターの攻撃パターンは何番にしますか ?"));
  // The click at x 470 is the right edge of the fifth button, so this row is taken with five
  // buttons where the group counts have four.
  EncounterRig done(keys({"1", "3", "1", click(470, 400)}), 3);
  EXPECT_FALSE(done.run());
  EXPECT_TRUE(done.shows(71, 3, "1     5"));
  EXPECT_TRUE(done.onFloorMenu());
  // Normal 1 is three steps on from 3 and fixed 5 is two, giving 3 * 5 + 2 = 17 above the
  // untouched group digits 004.
  EXPECT_EQ(done.field(1, kField0), 17004);
}

}  // namespace
}  // namespace tarno::editor::treasure
