// Experience, treasure ranks, escape, agility, intelligence, size, picture
// numbers and the attack pattern, driven from the edit screen of monster 1.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/fields/monsters.hpp"
#include "editor/monster/field_editors.hpp"
#include "monster_rig.hpp"
#include "ui/typed_number.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;

using Edited = test::EditedMonster;

using test::keyedAfterPick;

// Each editor is reached by its key from the edit screen, fed typed lines, keys or clicks, and
// then judged by the cell it leaves and the text on the screen. Several values share one cell, so
// starting cells carry other digits that have to survive. A script that ends early stops the
// editor at its open question, which is how prompts are read and how a refused answer is told from
// an accepted one. The answer, click and key decoders are also called directly for their edges.
TEST(MonsterExperience, TheNearestWholeNumberAHalfToTheEvenOne) {
  struct Case {
    const char* text;
    std::optional<int> experience;
  };
  // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Text without a number counts
  // as 0, while a value outside 0 to 60000 gives no answer.
  const std::vector<Case> cases{
      {"60000", 60000}, {"60001", std::nullopt}, {"-1", std::nullopt}, {"", 0},           {"abc", 0},
      {"12.5", 12},     {"13.5", 14},            {"  250", 250},       {"1234567890", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(experienceAnswer({c.text, ui::typedValue(c.text)}), c.experience) << c.text;

  // 60001 is refused and the question waits for the next line. The cell holds the experience less
  // 30000, so 12 is stored as -29988.
  Edited e(0, 0, keyedAfterPick("@", {"60001", "12.5"}));
  EXPECT_EQ(e.at(0), -29988);
  EXPECT_EQ(e.rig.shown(57, 16, "12"), "12");
  Edited asked(0, 0, keyedAfterPick("@"));
  EXPECT_EQ(asked.rig.shown(19, 23, "Input  0 - 60000"), "Input  0 - 60000");
}

TEST(MonsterTreasure, RanksOneTo30KeepTheirCells) {
  // The rank less one sits in the thousands and hundreds: 10305 holds 03, rank 4, and rank 30
  // writes 29, giving 12905.
  Edited wandering(14, 10305, keyedAfterPick("\\", {"30"}));
  EXPECT_EQ(wandering.at(14), 12905);
  EXPECT_EQ(wandering.rig.shown(57, 17, "30"), "30");
  Edited asked(14, 10305, keyedAfterPick("\\"));
  EXPECT_EQ(asked.rig.shown(11, 9, "現在は  4"), "現在は  4");
  EXPECT_EQ(asked.rig.shown(29, 8, "Input 1 - 30"), "Input 1 - 30");
  Edited room(15, 11500, keyedAfterPick("&", {"1"}));
  EXPECT_EQ(room.at(15), 10000);
}

TEST(MonsterSwitches, EscapeAndSizeFlipFromWhatTheSheetShows) {
  struct Case {
    const char* key;
    int f;
    double before, after;
  };
  // The ten-thousands digit is the switch, and anything above 0 counts as on: a 2 therefore flips
  // to 0, not to 1 or 3.
  const std::vector<Case> cases{
      {"/", 15, 1500, 11500}, {"/", 15, 11500, 1500}, {"/", 15, 21500, 1500},
      {"$", 3, 8000, 18000},  {"$", 3, 28000, 8000},
  };
  for (const Case& c : cases) {
    MonsterRig e(keyedAfterPick(c.key));
    e.t().SystemSettings(40) = 1;
    e.t().MonsterTable(0, c.f) = c.before;
    e.edit();
    EXPECT_EQ(e.t().MonsterTable(0, c.f), c.after) << c.key << " " << c.before;
  }
}

TEST(MonsterAgility, DiceOnTheDigitRowThenTheConstantAsTheDiceWereGiven) {
  Edited typed(12, 10745, keyedAfterPick("#").key("6").key("2").line("00").line("30"));
  EXPECT_EQ(typed.at(12), 16245);
  EXPECT_EQ(typed.at(13) / 100, 30);
  EXPECT_EQ(typed.rig.shown(57, 20, "6 面ダイス 2 個 ＋ 30"), "6 面ダイス 2 個 ＋ 30");

  // Each refusal leaves the old constant of 15, stored as 1500, and the question stays open. An
  // empty line is not taken as 0 here, unlike in the experience editor.
  for (const char* refused : {"31", "", "0.5"}) {
    Edited e(13, 1500, keyedAfterPick("#").key("6").key("2").line(refused));
    EXPECT_EQ(e.at(13), 1500) << refused;
    EXPECT_EQ(e.rig.shown(11, 21, "基本定数はいくつにしますか ?"), "基本定数はいくつにしますか ?");
  }
  Edited zero(13, 1500, keyedAfterPick("#").key("6").key("2").line("0"));
  EXPECT_EQ(zero.at(13), 0);

  // The dice are answered by a click in the box of 2, and the question for the constant then
  // appears on row 7 instead of row 21, with its numbers drawn as boxes.
  Edited clicked(13, 1500, keyedAfterPick("#").key("6").click(232, 420));
  EXPECT_EQ(clicked.at(12), 6200);
  EXPECT_EQ(clicked.rig.shown(11, 7, "基本定数はいくつにしますか ?"), "基本定数はいくつにしますか ?");
  EXPECT_TRUE(clicked.rig.hasGraphicText("484 241 1x1 13  30"));

  struct Click {
    int x, y;
    std::optional<int> faces;
  };
  for (const Click& c : std::vector<Click>{{152, 420, 0}, {184, 420, 0}, {185, 420, std::nullopt},
                                           {191, 420, std::nullopt}, {192, 420, 1}, {544, 420, 9},
                                           {545, 420, std::nullopt}, {200, 413, std::nullopt}}) {
    Edited e(12, 7745, test::pickedFirst().key("#").click(c.x, c.y));
    // A hit replaces the thousands digit, so box 9 gives 9745. A miss leaves the 7, which none of
    // the hits would store.
    EXPECT_EQ(e.at(12), c.faces ? 745 + 1000 * *c.faces : 7745) << c.x << "," << c.y;
  }
  Edited shown(12, 0, keyedAfterPick("#"));
  EXPECT_TRUE(shown.rig.hasGraphicText("144 414 2x1 13  0"));
  EXPECT_EQ(shown.rig.shown(0, 0, "Monster No   1"), "Monster No   1");
}

TEST(MonsterIntelligence, TheScaleAndItsStoredDigits) {
  // The hundreds digit does not follow the scale: 1 is stored as 5, 5 as 0 and 9 as 4.
  EXPECT_EQ(Edited(20, 13203, keyedAfterPick("%", {"1"})).at(20), 13503);
  EXPECT_EQ(Edited(20, 13203, keyedAfterPick("%", {"9"})).at(20), 13403);
  EXPECT_EQ(Edited(20, 13203, keyedAfterPick("%", {"5"})).at(20), 13003);
  // A stored digit of 9 has no place on the scale, and the prompt gives 5 as the current value.
  Edited offScale(20, 900, keyedAfterPick("%"));
  EXPECT_EQ(offScale.rig.shown(25, 9, "現在は  5"), "現在は  5");
  EXPECT_EQ(offScale.rig.shown(29, 6, "Input 1 - 9"), "Input 1 - 9");
}

TEST(MonsterPictures, TypedNumbersWithinTheirRanges) {
  const auto edited = [](const char* key, double cell, std::initializer_list<const char*> lines) {
    auto e = std::make_unique<MonsterRig>(keyedAfterPick(key, lines));
    e->t().SystemSettings(60) = 1;
    e->t().MonsterTable(0, 19) = cell;
    e->edit();
    return e;
  };
  EXPECT_EQ(edited("!", 1207, {"460"})->t().MonsterTable(0, 19), 46007);
  // 461 is above the range and -0.5 is refused rather than taken as 0; 12.9 loses its fraction.
  // The identified picture fills the digits above the last two, so 3407 becomes 1207 and the 07
  // for the other picture stays.
  EXPECT_EQ(edited("!", 3407, {"461", "-0.5", "12.9"})->t().MonsterTable(0, 19), 1207);
  EXPECT_EQ(edited("!", 3407, {"461", "-0.5"})->t().MonsterTable(0, 19), 3407);
  EXPECT_EQ(edited("!", 1207, {""})->t().MonsterTable(0, 19), 7);
  EXPECT_EQ(edited("?", 1205, {"99"})->t().MonsterTable(0, 19), 1299);
  auto asked = edited("!", 0, {});
  EXPECT_EQ(asked->shown(23, 23, "0 - 460     表示しない場合は 0        （現在は 0 )"),
            "0 - 460     表示しない場合は 0        （現在は 0 )");
  EXPECT_EQ(asked->shown(19, 22, "何番のグラフィックを表示しますか ?"), "何番のグラフィックを表示しますか ?");
}

TEST(MonsterPattern, RowsColumnsAndKeys) {
  struct Case {
    int x, y;
    std::optional<int> pattern;
  };
  // Rows start at y 88, 36 apart, and only their first 20 pixels answer. The columns cover x 52 to
  // 227, 228 to 428 and 429 to 604 and begin with patterns 1, 11 and 20. Only the first has a
  // tenth row, so (228, 420) picks nothing.
  const std::vector<Case> cases{
      {100, 87, std::nullopt}, {100, 88, 1},           {100, 107, 1},          {100, 108, std::nullopt},
      {100, 123, std::nullopt}, {100, 124, 2},         {51, 95, std::nullopt}, {52, 95, 1},
      {204, 95, 1},            {227, 95, 1},           {228, 95, 11},          {428, 95, 11},
      {429, 95, 20},           {604, 95, 20},          {605, 95, std::nullopt}, {100, 420, 10},
      {227, 420, 10},          {228, 420, std::nullopt}, {300, 400, std::nullopt}, {244, 95, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(patternAt(c.x, c.y), c.pattern) << c.x << "," << c.y;
  struct Key {
    const char* key;
    std::optional<int> pattern;
  };
  // Letters carry on after 9: A is 10 and S is 10 + 18 = 28, the last pattern.
  for (const Key& k : std::vector<Key>{{"a", 10}, {"A", 10}, {"s", 28}, {"S", 28}, {"1", 1}, {"9", 9},
                                      {"t", std::nullopt}, {"0", std::nullopt}, {"Up", std::nullopt}}) {
    EXPECT_EQ(patternOfKey(k.key), k.pattern) << k.key;
  }
  // The last two digits hold the pattern less one, so 28 is stored as 27.
  EXPECT_EQ(Edited(20, 11203, keyedAfterPick("Q").key("S")).at(20), 11227);
}

TEST(MonsterPattern, TheScreenListsEveryPatternsWeights) {
  MonsterRig e(keyedAfterPick("Q"));
  // The second set goes into table row 10, which is pattern 11 and is listed under the letter B.
  const int weights[][3] = {{2, 2, 2}, {4, 2, 0}};
  for (int w = 0; w < 3; ++w) {
    e.t().AttackPatternTable(0, w) = weights[0][w];
    e.t().AttackPatternTable(10, w) = weights[1][w];
  }
  e.edit();
  EXPECT_EQ(e.shown(12, 1, "モンスターの攻撃パターンはどれにしますか ?"), "モンスターの攻撃パターンはどれにしますか ?");
  EXPECT_EQ(e.shown(67, 1, "2 : 2 : 2"), "2 : 2 : 2");
  EXPECT_EQ(e.shown(5, 5, "1    2  :  2  :  2"), "1    2  :  2  :  2");
  EXPECT_EQ(e.shown(30, 5, "B    4  :  2  :  0"), "B    4  :  2  :  0");
  EXPECT_EQ(e.shown(5, 23, "A    0  :  3  :  3          （特殊攻撃 　ブレス・ゲイズ・仲間を呼ぶ）"),
            "A    0  :  3  :  3          （特殊攻撃 　ブレス・ゲイズ・仲間を呼ぶ）");
  EXPECT_TRUE(e.hasGraphicText("68 54 1x1 13 直接  呪文  特殊   　    直接  呪文  特殊   　    直接  呪文  特殊"));
}

}  // namespace
}  // namespace tarno::editor::monster
