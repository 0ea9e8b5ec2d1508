// The floor-event mode and its dialogs, driven in process: keys and clicks
// in, the square's eight layers and the screen out.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/steps.hpp"
#include "event_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::EventRig;
using test::expectEach;
using test::firstSetting;
using test::kFilled;
using test::Layers;

TEST(EventMode, DrawsTheLegendTheSwitchAndTheButtons) {
  // With an empty script the mode draws its screen and stops at the first wait for input.
  EventRig r{Script()};
  r.play();
  EXPECT_EQ(r.at(47, 0), "   単なる床               (Z Key)");
  EXPECT_EQ(r.at(47, 2), "D  下り階段               (D Key)");
  EXPECT_EQ(r.at(47, 22), "N  泥沼                   (N Key)");
  EXPECT_TRUE(r.hasGraphic("376 414 1x1 13 R  岩　                   (R Key)"));
  EXPECT_EQ(r.at(1, 23), "修正終了(SAVE) (Q Key) 他の項目の変更 (O Key)");
  std::string current, other;
  // The switch is written downwards, one character to a row. Each of these characters takes three
  // bytes in UTF-8, so `substr(0, 3)` picks exactly one.
  for (int row = 3; row <= 9; ++row) current += r.at(44, row).substr(0, 3);
  for (int row = 13; row <= 19; ++row) other += r.at(44, row).substr(0, 3);
  EXPECT_EQ(current, "現在は１を設定");
  EXPECT_EQ(other, "２を設定に変更");
}

TEST(EventMode, TheSwitchChangesTheSettingOnlyFromTheOtherHalf) {
  EventRig once(Script().click(358, 300));
  once.play();
  EXPECT_EQ(once.state().editSetting, 1);
  // After the change the upper half carries the offer to change back, where it named the current
  // setting before.
  std::string upper;
  for (int row = 3; row <= 9; ++row) upper += once.at(44, row).substr(0, 3);
  EXPECT_EQ(upper, "１を設定に変更");

  // The second click hits the half that is already current and must not toggle back. The Y that
  // follows proves it: 6 lands in layer 4 and the first setting's layers keep their values.
  EventRig twice(Script().click(358, 300).click(358, 300).key("y"));
  twice.play();
  EXPECT_EQ(twice.state().editSetting, 1);
  EXPECT_EQ(twice.layers(), (Layers{410, 101, 202, 301, 6, 0, 0, 0}));

  EventRig back(Script().click(358, 300).click(358, 100));
  back.play();
  EXPECT_EQ(back.state().editSetting, 0);
}

TEST(EventMode, KindsStoredAtOnceClearTheExtrasOfTheEditedSettingOnly) {
  // Most of these kinds store their code and set all three extras to 0. Rock asks one more
  // question and keeps 1, 2 and 3; its answer 3 becomes 2 in the hundreds, hence 201. The legend
  // takes clicks from x 392 to 582 in rows 18 pixels high, so y 17 is row 0 and y 240 is row 13.
  // The numbers after the layers are the floors of the scenario, the edited floor and the edited
  // setting.
  expectEach({
      {"Z", Script().key("Z"), firstSetting(0, 0, 0, 0)},
      {"y", Script().key("y"), firstSetting(6, 0, 0, 0)},
      {"L", Script().key("L"), firstSetting(39, 0, 0, 0)},
      {"x", Script().key("x"), firstSetting(21, 0, 0, 0)},
      {"Z in setting 2", Script().key("z"), {410, 101, 202, 301, 0, 0, 0, 0}, 3, 2, 1},
      {"row 13 is Y", Script().click(480, 240), firstSetting(6, 0, 0, 0)},
      {"y 17 is row 0", Script().click(480, 17), firstSetting(0, 0, 0, 0)},
      {"x 391 is beside the legend", Script().click(391, 240), kFilled},
      {"x 583 is beside the legend", Script().click(583, 240), kFilled},
      {"a click on the grid only moves", Script().click(100, 200), kFilled},
      {"digits mean nothing", Script().key("5").key("0"), kFilled},
      {"rock keeps the extras", Script().key("R").key("3"), firstSetting(201, 1, 2, 3)},
  });
}

TEST(EventMode, KeysAndClicksSayHowTheEventWasChosen) {
  EventRig key(Script().key("y"));
  key.play();
  EXPECT_EQ(key.state().chosenByKey, 1);
  EventRig click(Script().key("y").click(480, 240));
  click.play();
  EXPECT_EQ(click.state().chosenByKey, 0);
  // This click falls on the bottom line and leaves the mode. It chooses no event, so the note of
  // the last choice by key has to survive it.
  EventRig other(Script().key("y").click(250, 420));
  EXPECT_EQ(other.runMap(MapStep::EventMode), std::nullopt);
  EXPECT_EQ(other.state().chosenByKey, 1);
}

TEST(EventMode, TheDownStairsAreRefusedOnTheDeepestFloor) {
  for (const Script& s : {Script().key("d"), Script().click(480, 45)}) {
    // The arguments are the number of floors and the edited floor, so here there is no floor
    // below. The refusal leaves the square as it was and the legend standing.
    EventRig deepest(s, 3, 3);
    deepest.play();
    EXPECT_EQ(deepest.layers(), kFilled);
    EXPECT_EQ(deepest.at(47, 1), "U  登り階段               (U Key)");
  }
  // One floor higher the same key is accepted and the legend gives way to the question about the
  // arrival.
  EventRig above(Script().key("d"), 3, 2);
  above.play();
  EXPECT_EQ(above.at(47, 1), "次の階ではどこへ現れますか ?");
}

TEST(EventMode, AChangedLetterShowsAloneOverTheDoorsAroundIt) {
  // The square (0, 1) holds a monster between doors on every side.
  const auto doors = [](data::Tables& t) {
    // A square holds only two of its sides, in layers 1 and 2. The other two doors belong to the
    // neighbours, the one to the right through its layer 1 and the one above through its layer 2.
    t.FloorMap(0, 1, 1) = 2;
    t.FloorMap(0, 1, 2) = 2;
    t.FloorMap(1, 1, 1) = 2;
    t.FloorMap(0, 2, 2) = 3;
    // The second setting gets an event as well, so its mark stands beside the letter that changes
    // and must survive the redrawing.
    t.FloorMap(0, 1, 4) = 20;
  };
  // Each character is one key, so "R1" is rock followed by the answer to its question.
  for (const char* keys : {"Y", "R1", "Z"}) {
    Script script;
    for (const char* k = keys; *k != 0; ++k) script.key(std::string(1, *k));
    EventRig edited(script);
    doors(*edited.tables);
    gridDraw(edited.ctx, edited.state());
    edited.play();

    // The second rig gets the edited square's final layers and is drawn once from scratch. If the
    // edit left pixels of the old letter behind or damaged a door, the two pictures differ.
    EventRig fresh{Script()};
    doors(*fresh.tables);
    for (int layer = 0; layer < 8; ++layer) fresh.tables->FloorMap(0, 1, layer) = edited.tables->FloorMap(0, 1, layer);
    gridDraw(fresh.ctx, fresh.state());
    fresh.play();
    // The grid's pixels, below the information line and left of the panel.
    const platform::Image& a = edited.screen().composed();
    const platform::Image& b = fresh.screen().composed();
    int differing = 0;
    for (int y = 36; y < 414; ++y) {
      for (int x = 0; x < 346; ++x) differing += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << keys;
  }
}

TEST(SignDialogs, TrapsSpinnersAndTheSignAheadStoreTheirCodes) {
  // The answer about the sign is stored one lower in the hundreds: answer 2 to a pit, code 3,
  // gives 103, and answer 3 to mist, code 28, gives 228. The trap keys 1 to 4 store codes 3, 26,
  // 27 and 28. These dialogs leave the extras 1, 2 and 3 alone. In the cases with two clicks, the
  // first falls between buttons and must choose nothing, or the later input would answer the wrong
  // question.
  expectEach({
      {"pit, maze display only", Script().key("P").key("1").key("2"), firstSetting(103, 1, 2, 3)},
      {"poison mist, also overlaid", Script().key("p").key("4").key("3"), firstSetting(228, 1, 2, 3)},
      {"spinner, never", Script().key("T").key("1"), firstSetting(4, 1, 2, 3)},
      {"keys 0 and 5 are ignored", Script().key("P").key("0").key("5").key("2").key("1"), firstSetting(26, 1, 2, 3)},
      {"between the trap buttons", Script().key("P").click(430, 279).click(430, 246).key("1"),
       firstSetting(3, 1, 2, 3)},
      {"between the question's buttons", Script().key("P").key("3").click(500, 315).click(500, 282),
       firstSetting(27, 1, 2, 3)},
      {"the question's top border", Script().key("T").click(500, 282), firstSetting(4, 1, 2, 3)},
      {"the question's last button", Script().key("T").click(592, 384), firstSetting(204, 1, 2, 3)},
  });
  EventRig shown(Script().key("P").key("1"));
  shown.play();
  EXPECT_EQ(shown.at(47, 11), "迷宮内で一歩先の床または天井に");
  EXPECT_EQ(shown.at(47, 12), "トラップ等の存在を表示しますか ?");
  EXPECT_EQ(shown.at(47, 18), "2  迷宮表示優先時のみ表示");
}

TEST(SignDialogs, AntiMagicAndAlarmKeepTheSignInTheFirstExtra) {
  // Here the hundreds are needed for something else, so the sign moves to the first extra, again
  // one below the answer, and the other two are cleared. For A the hundreds tell this square (1)
  // from the whole floor (0). For the alarm they hold the entry less one: entry 5 gives 436 and a
  // sign answer of 2 gives 1.
  expectEach({
      {"this square only", Script().key("A").key("1").key("1"), firstSetting(105, 0, 0, 0)},
      {"the whole floor by click", Script().key("a").click(480, 150).key("2"), firstSetting(5, 1, 0, 0)},
      {"y 134 is the first", Script().key("A").click(480, 134).key("1"), firstSetting(105, 0, 0, 0)},
      {"y 135 is the second", Script().key("A").click(480, 135).key("1"), firstSetting(5, 0, 0, 0)},
      {"x 570 is beside", Script().key("A").click(570, 120).key("2").key("3"), firstSetting(5, 2, 0, 0)},
      {"alarm by key", Script().key("K").key("5").key("2"), firstSetting(436, 1, 0, 0)},
      {"alarm between buttons, then entry 5", Script().key("k").click(500, 133).click(500, 250).key("1"),
       firstSetting(436, 0, 0, 0)},
      {"alarm keys 0 and 6", Script().key("K").key("0").key("6").key("2").key("3"), firstSetting(136, 2, 0, 0)},
  });
}

TEST(Destinations, StairsAskTheArrivalAndTheSign) {
  // On floor 1 the up stairs lead out, so no arrival is asked and the single key 3 already answers
  // the sign. Elsewhere the order is north, east, sign: keys 3, h and 3 store east 17, north 3 and
  // sign 2, giving 207, 17, 3.
  expectEach({
      {"up stairs on floor 1", Script().key("U").key("3"), firstSetting(207, 0, 0, 0), 3, 1},
      {"up stairs on floor 2", Script().key("U").key("3").key("h").key("3"), firstSetting(207, 17, 3, 0)},
      {"up stairs on floor 5", Script().key("u").key("3").key("H").key("3"), firstSetting(207, 17, 3, 0), 9, 5},
      {"down stairs by clicks", Script().key("D").click(400, 150).click(600, 400).key("1"), firstSetting(8, 19, 0, 0)},
  });
}

// Letters go on after 9, so C is 12 and J is 19, in either case, and O is taken as 0. K is past
// the last row and is ignored. The grid of buttons begins at x 384; x 383 and y 421 lie outside
// it.
TEST(Destinations, TheCoordinateQuestionTakesItsKeysAndButtons) {
  struct Case {
    Script answer;
    int north;
  };
  const std::vector<Case> cases{
      {Script().key("U").key("O"), 0},          {Script().key("U").key("j"), 19},
      {Script().key("U").key("K").key("C"), 12}, {Script().key("U").click(400, 305), 12},
      {Script().key("U").click(384, 125), 0},   {Script().key("U").click(383, 125).click(435, 130).key("1"), 1},
      {Script().key("U").click(450, 421).key("2"), 2},
  };
  for (const Case& c : cases) {
    EventRig r(c.answer);
    r.play();
    // Every script ends at the north answer, so this also shows that the coordinate is stored at
    // once and does not wait for the east one. The 2 is the layer's own low digits, which must be
    // kept.
    EXPECT_EQ(r.layers()[2], 100 * c.north + 2) << c.north;
  }
}

TEST(Destinations, WarpsAndChutesGoToAFloorOrTheTown) {
  // Floors past 9 are letters too: o is 24 and u is 30. The floor goes into the hundreds, so floor
  // 24 with code 9 is 2409. A floor the scenario lacks is ignored, as with A when there are 9.
  // Going to a floor clears the last extra, while going to the town leaves its 3.
  expectEach({
      {"warp to floor 2", Script().key("W").key("2").key("5").key("7"), firstSetting(209, 7, 5, 0)},
      {"chute to the town", Script().key("S").key("0"), firstSetting(18, 0, 0, 3)},
      {"chute to the town by click", Script().key("s").click(637, 90), firstSetting(18, 0, 0, 3)},
      {"floor 24 of 30", Script().key("W").key("o").key("0").key("0"), firstSetting(2409, 0, 0, 0), 30},
      {"floor 30 of 30", Script().key("W").key("u").key("1").key("1"), firstSetting(3009, 1, 1, 0), 30},
      {"no floor 10 of 9", Script().key("W").key("A").key("9").key("1").key("1"), firstSetting(909, 1, 1, 0), 9},
      {"between two floor buttons", Script().key("W").click(410, 140).click(363, 170).key("1").key("1"),
       firstSetting(109, 1, 1, 0)},
  });
  EventRig shown(Script().key("W"));
  shown.play();
  EXPECT_EQ(shown.at(47, 1), "ワープ先を指定してください");
  EXPECT_EQ(shown.at(47, 2), "地下何階に出現しますか ?");
  EXPECT_TRUE(shown.hasGraphic("432 77 2x2 13 街へ戻る"));
}

// A plain warp to a floor clears the last extra, but for a conditional warp that extra holds the
// condition's value, so it has to survive both destinations.
TEST(Destinations, AConditionalWarpKeepsItsConditionWhereverItLeads) {
  for (const Script& s : {Script().key("0"), Script().key("1").key("1").key("1")}) {
    EventRig r(s);
    r.setLayers({data::floor::kWarpWithoutItem, 101, 202, 4501, 0, 0, 0, 0});
    // Only the destination step is run, on a square prepared by hand, so no earlier dialog can
    // have written the 45 again.
    r.runMap(MapStep::DestinationFloor);
    EXPECT_EQ(r.layers()[3], 4501);
  }
}

TEST(EventMode, TheInformationLineDescribesWhatADialogStored) {
  struct Case {
    Script input;
    // Counted in screen columns from the left edge of row 1.
    int column;
    std::string words;
  };
  const std::vector<Case> cases{
      {Script().key("P").key("1").key("2"), 10, "落とし穴    迷宮表示優先時のみ"},
      {Script().key("U").key("3").key("h").key("3"), 8, "北へ 3 "},
      {Script().key("U").key("3").key("h").key("3"), 18, "東へ 17 "},
      {Script().key("U").key("3").key("h").key("3"), 29, "重ね合わせ時も"},
      {Script().key("W").key("2").key("5").key("7"), 2, " 2 階"},
      {Script().key("W").key("2").key("5").key("7"), 14, "北へ 5 "},
      {Script().key("E").key("1").key("3"), 2, " 1 階  -  3 階"},
      {Script().key("K").key("5").key("2"), 2, "透明および浮遊以外は不意打ち"},
      {Script().key("K").key("5").key("2"), 31, "迷宮表示優先時"},
      {Script().key("A").key("1").key("1"), 2, "その地点のみ"},
      {Script().key("A").key("1").key("1"), 18, "表示しない"},
      {Script().key("N").line("0").key("3"), 2, " 0 "},
      {Script().key("N").line("0").key("3"), 10, "重ね合わせ時も表示"},
      {Script().key("V").line("200").key("F").key("3").key("1"), 2, " 200   (C8G.BMP)"},
      {Script().key("V").line("200").key("F").key("3").key("1"), 20, "289X289"},
      {Script().key("V").line("200").key("F").key("3").key("1"), 29, "西と北と東"},
      {Script().key("J").key("4").key("K").key("0"), 2, "最高 20 レベ ル    街へ戻る"},
      {Script().key("C").key("1").key("1").line("ようこそ").key("1").key("1"), 2, "ようこそ"},
      {Script().key("C").key("1").key("1").line("ようこそ").key("1").key("1"), 31, "全方向"},
      {Script().key("I").click(60, 27).key("n").key("1").line("12345"), 2, "   12345   確定名"},
  };
  for (const Case& c : cases) {
    EventRig r(c.input);
    r.play();
    // A full-width character takes two columns on screen and two bytes in Shift-JIS, so in that
    // encoding a column is also a byte offset. In UTF-8 it would be three bytes and the cut would
    // miss.
    const std::string shown = sjis::fromUtf8(r.row(1));
    const std::string words = sjis::fromUtf8(c.words);
    EXPECT_EQ(sjis::toUtf8(shown.substr(std::size_t(c.column), words.size())), c.words) << r.row(1);
  }
}

TEST(Elevator, TheFirstGridLeavesAFloorForTheSecond) {
  struct Case {
    int floors, editFloor, first;
  };
  // The first grid offers floors up to the edited one, but at most one fewer than the scenario
  // has, because the second grid needs a higher floor: floor 30 of 30 gives 29, and a scenario of
  // one floor gives 0.
  const std::vector<Case> cases{{30, 1, 1}, {30, 12, 12}, {30, 30, 29}, {20, 12, 12}, {3, 3, 2}, {3, 2, 2}, {1, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(elevatorFirstFloors(c.floors, c.editFloor), c.first) << c.floors << " " << c.editFloor;
}

TEST(Elevator, KeysAndClicksTakeTheFloorsOffered) {
  // The lower floor goes into the hundreds above code 2 and the upper one into the first extra: 1
  // and 3 give 102, 3. A floor that is not offered is ignored, so the first 3 does nothing on the
  // first grid and the 5 does nothing after 12. With a single floor nothing can be chosen and the
  // square stays as it was.
  expectEach({
      {"floor 2 of 3", Script().key("E").key("3").key("1").key("3"), firstSetting(102, 3, 0, 0)},
      {"by clicks on borders", Script().key("e").click(404, 100).click(363, 130).click(519, 100),
       firstSetting(102, 3, 0, 0)},
      {"floor 30 of 30", Script().key("E").key("t").key("U"), firstSetting(2902, 30, 0, 0), 30, 30},
      {"floor 12 of 20 from 12", Script().key("E").key("c").key("5").key("d"), firstSetting(1202, 13, 0, 0), 20, 12},
      {"one floor", Script().key("E").key("1"), kFilled, 1, 1},
  });
  // On floor 2 of 3 the first grid has buttons for 1 and 2 and none for 3.
  EventRig shown(Script().key("E"), 3, 2);
  shown.play();
  EXPECT_EQ(shown.at(47, 2), "地下何階から  ?");
  EXPECT_TRUE(shown.hasGraphic("360 87 2x2 13  1"));
  EXPECT_TRUE(shown.hasGraphic("418 87 2x2 13  2"));
  EXPECT_FALSE(shown.hasGraphic("476 87 2x2 13  3"));
}

TEST(MonsterSquares, AMonsterAndItsPrizesAreChosenByClick) {
  // Monsters are stored counting from 0 and items from 1: the fifth row gives 4, so 410, while the
  // third item row gives 3. Lists run 20 to a column and 120 to a page, so the second column
  // starts at item 21 and the second page at monster row 120 or item 121. The click at 40, 400
  // means none and ends the prizes; three prizes end them without it. Codes 29 and 30 keep the
  // condition's item in the last extra and ask for it after the prizes.
  expectEach({
      {"one prize, then none", Script().key("M").click(60, 80).click(60, 45).click(40, 400),
       firstSetting(410, 3, 0, 0)},
      {"none at once", Script().key("H").click(60, 80).click(40, 400), firstSetting(415, 0, 0, 0)},
      {"three prizes", Script().key("M").click(60, 80).click(60, 45).click(60, 9).click(166, 9),
       firstSetting(410, 3, 1, 21)},
      {"a page turned", Script().key("M").click(500, 400).click(60, 9).click(500, 400).click(60, 9).click(40, 400),
       firstSetting(12010, 121, 0, 0)},
      {"monster 360", Script().key("M").click(500, 400).click(500, 400).click(600, 350).click(40, 400),
       firstSetting(35910, 0, 0, 0)},
      {"a gap, then a right edge", Script().key("M").click(110, 80).click(109, 80).click(40, 400),
       firstSetting(410, 0, 0, 0)},
      {"reappearing", Script().key("B").key("1").click(60, 80).click(40, 400), firstSetting(420, 0, 0, 0)},
      {"without an item", Script().key("B").key("3").click(60, 80).click(60, 45).click(60, 9),
       firstSetting(429, 3, 0, 1)},
      {"with an item, no prize", Script().key("B").click(300, 300).click(60, 80).click(40, 400).click(40, 400).click(60, 27),
       firstSetting(430, 0, 0, 2)},
  });
}

TEST(MonsterSquares, TheOnceOnlyRuleIsRefusedWhileTheFloorHoldsIt) {
  EventRig refused(Script().key("B").key("2"));
  // Another square of the floor already holds code 23 in the edited setting.
  refused.tables->FloorMap(5, 5, 0) = 23;
  std::vector<std::string> paused;
  // The refusal is on screen only during a pause and is wiped afterwards, so it has to be read
  // from inside the pause. Short pauses are left out by the limit of 1000 ms.
  refused.ctx.io.setPauseObserver([&](int ms) {
    if (ms >= 1000) paused.push_back(std::to_string(ms) + " " + refused.at(19, 20) + "/" + refused.at(17, 21));
  });
  refused.play();
  EXPECT_EQ(paused, (std::vector<std::string>{"1000 シナリオに一度しか出現しないモンスターは/ひとつの階に一箇所しか設定できません"}));
  EXPECT_EQ(refused.at(19, 20), "");
  EXPECT_EQ(refused.layers(), kFilled);

  // The refusal returns to the choice of kinds, so the next key can still take the reappearing
  // monster.
  EventRig cleared(Script().key("B").key("2").key("1").click(60, 9).click(40, 400));
  cleared.tables->FloorMap(5, 5, 0) = 23;
  cleared.play();
  EXPECT_EQ(cleared.layers(), firstSetting(20, 0, 0, 0));

  EventRig second(Script().key("B").key("2").click(60, 9).click(40, 400));
  // Layer 4 belongs to the second setting. The rule looks at the edited setting alone, so this
  // square does not stand in the way.
  second.tables->FloorMap(5, 5, 4) = 23;
  second.play();
  EXPECT_EQ(second.layers(), firstSetting(23, 0, 0, 0));
}

TEST(MonsterSquares, TheCurrentLineNamesOnlyRowsTheTablesHave) {
  struct Case {
    const char* what;
    Script input;
    Layers square;
    std::string line;
  };
  // The row is read from the hundreds of whatever the square holds, even if another kind of event
  // wrote it. 35911 gives 359, the last monster row. 36011 gives 360, which exists for items but
  // not for monsters. Items go up to 360, so 36000 in the last layer is named and 36100 is not. A
  // value below 100 counts as not set.
  const std::vector<Case> cases{
      {"monster row 359", Script().key("M"), {35911, 0, 0, 0, 0, 0, 0, 0}, "現在は最後"},
      {"item 360 read as a monster row", Script().key("M"), {36011, 0, 0, 0, 0, 0, 0, 0}, "現在は未設定"},
      {"below 100", Script().key("M"), {10, 0, 0, 0, 0, 0, 0, 0}, "現在は未設定"},
      {"condition item 360", Script().key("B").key("4").click(60, 9).click(60, 9), {0, 0, 0, 36000, 0, 0, 0, 0},
       "現在は最後の品"},
      {"condition item 361", Script().key("B").key("4").click(60, 9).click(60, 9), {0, 0, 0, 36100, 0, 0, 0, 0},
       "現在は未設定"},
  };
  for (const Case& c : cases) {
    EventRig r(c.input);
    r.tables->MonsterNames(359, 0) = sjis::fromUtf8("最後");
    r.tables->ItemNames(360, 0) = sjis::fromUtf8("最後の品");
    r.setLayers(c.square);
    r.play();
    EXPECT_EQ(r.at(20, 22).substr(0, c.line.size()), c.line) << c.what;
    // The blank after the expected text makes sure that nothing longer was printed, which the
    // comparison of the beginning alone would let pass.
    EXPECT_EQ(r.at(20, 22).substr(c.line.size(), 1), " ") << c.what;
  }
}

TEST(SwampDialog, TheFallIsTypedOrClickedAndStoredRotated) {
  struct Case {
    const char* what;
    Script input;
    Layers after;
  };
  // The percentage is stored less 2, wrapping round 101 values, in the hundreds above code 17. So
  // 2 is stored as 0, giving 17; 12 as 10, giving 1017; 0 as 99, giving 9917; and 1 as 100, giving
  // 10017. A fraction is cut off before this, and 101 is refused. The sign goes into the first
  // extra, one below the answer.
  const std::vector<Case> cases{
      {"0 % typed", Script().key("N").line("0").key("3"), firstSetting(9917, 2, 2, 3)},
      {"1 % typed", Script().key("n").line("1").key("1"), firstSetting(10017, 0, 2, 3)},
      {"2 % typed", Script().key("N").line("2").key("1"), firstSetting(17, 0, 2, 3)},
      {"100 % typed", Script().key("N").line("100").key("2"), firstSetting(9817, 1, 2, 3)},
      {"a fraction counts down", Script().key("N").line("12.7").key("1"), firstSetting(1017, 0, 2, 3)},
      {"101 is asked again", Script().key("N").line("101").line("50").key("1"), firstSetting(4817, 0, 2, 3)},
      {"clicked on the grid", Script().click(480, 400).click(31, 214).key("1"), firstSetting(9917, 0, 2, 3)},
  };
  for (const Case& c : cases) {
    EventRig r(c.input);
    r.play();
    EXPECT_EQ(r.layers(), c.after) << c.what;
  }
}

TEST(SwampDialog, ThePresentFallIsShownFromWhateverTheSquareHolds) {
  struct Case {
    int event;
    std::string line;
  };
  // Reading back adds 2 to the hundreds and takes off 101 once if the sum is over 100: 99 gives
  // 101 and shows 0, and 98 gives 100. The hundreds of another event are read the same way, so
  // 30010 gives 302 and shows 201, because the 101 is not taken off a second time.
  const std::vector<Case> cases{{9917, "現在は  0  ％"}, {10017, "現在は  1  ％"}, {17, "現在は  2  ％"},
                                {9817, "現在は  100  ％"}, {0, "現在は  2  ％"}, {30010, "現在は  201  ％"}};
  for (const Case& c : cases) {
    EventRig r(Script().key("N"));
    r.setLayers({c.event, 0, 0, 0, 0, 0, 0, 0});
    r.play();
    EXPECT_EQ(r.at(21, 9), c.line) << c.event;
    // `rfind` with position 0 can match only at the start, so this tests that the row begins with
    // the question and ignores what follows.
    EXPECT_EQ(r.at(9, 7).rfind("逃走成功率はどのくらい低下しますか ?", 0), 0u);
  }
}

}  // namespace
}  // namespace tarno::editor::map
