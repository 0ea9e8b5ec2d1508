// The pickers the editors share, driven through their callers' side: the
// number picker's grid and typed entry, the item and monster list pages and
// the end-item picker.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/editor_parameter_block.hpp"
#include "data/defaults.hpp"
#include "editor/end_item_picker.hpp"
#include "editor/list_pages.hpp"
#include "editor/number_picker.hpp"
#include "editor_rig.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor {
namespace {

using platform::Script;
using test::EditorRig;
namespace pb = data::pb;
namespace epb = data::epb;

/// The number picker over [minimum, maximum] in the mode of `clickFlag`
/// (typed entry at column 41, row 5); its result, or nothing when the
/// script ran out first.
std::optional<int> pick(EditorRig& e, int minimum, int maximum, int clickFlag = 0) {
  data::Tables& t = *e.tables;
  t.EditorParameterBlock(epb::kPickedNumber) = minimum;
  t.EditorParameterBlock(epb::kPickerMaximum) = maximum;
  t.ParameterBlock(pb::kClickFlag) = clickFlag;
  t.ParameterBlock(pb::kClickX) = 41;
  t.ParameterBlock(pb::kClickY) = 5;
  try {
    pickNumber(e.ctx);
  } catch (const platform::ProgramEnd&) {
    return std::nullopt;
  }
  return static_cast<int>(t.EditorParameterBlock(epb::kPickedNumber));
}

bool drawn(EditorRig& e, const std::string& graphicText) {
  const std::vector<std::string> texts = e.graphicTexts();
  return std::find(texts.begin(), texts.end(), graphicText) != texts.end();
}

TEST(NumberPicker, AClickChoosesStrictlyInsideABoxAcrossAndByBandsDown) {
  struct Case {
    int minimum, maximum, x, y;
    std::optional<int> value;  ///< nothing: ignored, the wait goes on
  };
  const std::vector<Case> cases{
      {1, 30, 53, 210, 1},          // just inside box 1
      {1, 30, 52, 210, {}},         // its left outline
      {1, 30, 82, 210, {}},         // its right outline
      {1, 30, 84, 210, {}},         // the gap to box 2
      {1, 30, 30, 210, {}},         // the empty place of 0
      {1, 30, 60, 227, 1},          // under row 0's boxes: still row 0
      {1, 30, 60, 231, 1},
      {1, 30, 60, 232, 18},         // row 1 from here
      {1, 30, 60, 201, {}},         // above the grid
      {1, 30, 540, 250, {}},        // 31: no box drawn
      {0, 100, 571, 406, 100},      // the last row's lowest pixel
      {0, 100, 571, 407, {}},
      {0, 100, 621, 210, 16},       // the last column's rightmost pixel
      {0, 100, 622, 210, {}},
      {7, 7, 270, 210, 7},          // a single box
      {7, 7, 234, 210, {}},
  };
  for (const Case& c : cases) {
    EditorRig e(Script().click(c.x, c.y));
    EXPECT_EQ(pick(e, c.minimum, c.maximum), c.value) << c.x << "," << c.y;
  }
}

TEST(NumberPicker, TheGridIgnoresKeysAndLeavesTheClickFlagForTheNextCall) {
  EditorRig e(Script().key("5").key("1").click(448 + 15, 214));
  EXPECT_EQ(pick(e, 1, 18), 12);
  EXPECT_EQ(e.tables->ParameterBlock(pb::kClickFlag).value(), 1);
  EXPECT_TRUE(drawn(e, "448 205 1x1 13  12"));
  EXPECT_TRUE(drawn(e, "56 205 1x1 13  1"));  // one digit: four pixels to the right
  EXPECT_FALSE(drawn(e, "20 205 1x1 13  0"));
}

TEST(NumberPicker, TheBoxOf100StandsInRow5WithItsLabelMovedLeft) {
  EditorRig e(Script().click(560, 390));
  EXPECT_EQ(pick(e, 0, 100), 100);
  EXPECT_TRUE(drawn(e, "552 385 1x1 13  100"));
}

TEST(NumberPicker, TypedEntryRoundsDownThenTestsTheRange) {
  struct Case {
    int minimum, maximum;
    std::string answer;
    std::optional<int> value;  ///< nothing: asked again
  };
  const std::vector<Case> cases{
      {0, 100, "", 0},       {0, 100, "abc", 0},   {0, 100, "150", {}}, {0, 100, "-1", {}},
      {0, 100, "  42", 42},  {0, 100, "12ab", 12}, {0, 100, "2.5", 2},  {0, 100, "-0.5", {}},
      {0, 100, "1E999", {}}, {1, 30, "", {}},      {1, 30, "30.9", 30},
  };
  for (const Case& c : cases) {
    EditorRig e(Script().line(c.answer));
    EXPECT_EQ(pick(e, c.minimum, c.maximum, 2), c.value) << c.answer;
    EXPECT_EQ(e.tables->ParameterBlock(pb::kClickFlag).value(), 2);
    EXPECT_EQ(e.at(29, 6), "Input " + std::to_string(c.minimum) + " - " + std::to_string(c.maximum));
  }
}

TEST(NumberPicker, PickNumberAtSetsEveryCellOnEachCall) {
  // A typed call after a grid call, and a grid call after a typed one: each
  // sets its own mode whatever the last call left.
  EditorRig e(Script().click(53, 210).line("7"));
  data::Tables& t = *e.tables;
  t.ParameterBlock(pb::kClickFlag) = 2;
  EXPECT_EQ(pickNumberAt(e.ctx, 1, 30, std::nullopt), 1);
  EXPECT_EQ(t.EditorParameterBlock(epb::kPickerMaximum).value(), 30);
  EXPECT_EQ(pickNumberAt(e.ctx, 0, 9, TypedCell{41, 5}), 7);
  EXPECT_EQ(t.ParameterBlock(pb::kClickFlag).value(), 2);
  EXPECT_EQ(t.ParameterBlock(pb::kClickX).value(), 41);
  EXPECT_EQ(t.ParameterBlock(pb::kClickY).value(), 5);
  EXPECT_EQ(e.at(29, 6), "Input 0 - 9");
}

TEST(NumberPicker, GridPlacesAndTheValueAClickFallsIn) {
  const platform::Rect place = gridPlace(18);
  EXPECT_EQ(place.left, 52);
  EXPECT_EQ(place.top, 238);
  EXPECT_EQ(place.right, 82);
  EXPECT_EQ(place.bottom, 262);
  struct Case {
    int x, y, value;
  };
  const Case cases[] = {{53, 232, 18}, {52, 240, -1}, {81, 267, 18}, {17, 202, 0},
                        {17, 201, -1}, {621, 406, 101}, {623, 300, -1}};
  for (const Case& c : cases) EXPECT_EQ(gridValueAt(c.x, c.y), c.value) << c.x << "," << c.y;
}

TEST(TypedNumber, AskNumberGivesTheValueAsTypedAndItsText) {
  EditorRig e(Script().line("12.9").line("3x"));
  EXPECT_DOUBLE_EQ(askNumber(e.ctx, 20, 11, "? "), 12.9);
  EXPECT_EQ(e.screen().cell(22, 11).colour, 7);
  const TypedAnswer answer = askTypedLine(e.ctx, 20, 12, "", 6);
  EXPECT_EQ(answer.text, "3x");
  EXPECT_DOUBLE_EQ(answer.value, 3);
}

}  // namespace
}  // namespace tarno::editor

namespace tarno::editor {
namespace {

/// An editor rig whose tables hold a new scenario's items and monsters,
/// item 1 "Broken Item", monster rows named by their number.
struct ListRig : EditorRig {
  explicit ListRig(Script script = {}) : EditorRig(std::move(script)) {
    data::defaults::setHandMade(*tables, 1);
    for (int row = 0; row < data::kMonsterCount; ++row) tables->MonsterNames(row, 0) = "M" + std::to_string(row);
    tables->ItemNames(121, 0) = "Sword";
  }
};

TEST(ListPages, APageShowsNumbersDownTheColumnsAndTenBytesOfEachName) {
  ListRig e;
  drawListPage(e.ctx, ListKind::Items);
  EXPECT_TRUE(drawn(e, "10 0 1x1 15  1"));
  EXPECT_TRUE(drawn(e, "28 0 1x1 13 Broken Ite"));
  EXPECT_TRUE(drawn(e, "2 162 1x1 15  10"));      // cell 9
  EXPECT_TRUE(drawn(e, "418 342 1x1 15  100"));   // cell 99, row 19 of column 4
  EXPECT_TRUE(drawn(e, "524 342 1x1 15  120"));   // cell 119

  e.tables->ParameterBlock(pb::kListPage) = 2;
  drawListPage(e.ctx, ListKind::Monsters);
  EXPECT_TRUE(drawn(e, "-6 0 1x1 15  241"));
  EXPECT_TRUE(drawn(e, "28 0 1x1 13 M240"));
  EXPECT_TRUE(drawn(e, "558 342 1x1 13 M359"));
}

TEST(ListPages, ACellIsItsBoxWithTheRuleLinesAroundIt) {
  struct Case {
    int x, y;
    std::optional<int> cell;
  };
  const std::vector<Case> cases{{26, 0, 0},  {109, 17, 0},    {110, 5, {}},     {25, 5, {}},
                                {30, 18, 1}, {556, 342, 119}, {639, 359, 119}, {30, 360, {}}};
  for (const Case& c : cases) EXPECT_EQ(listCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

/// The shared paged-list wait with a page button alone and no note, as a
/// page without a way back offers it: keys and clicks off the page and its
/// button wait on; the page turns and is kept by the caller.
TEST(ListPages, TheWaitWithoutAFirstButtonTurnsPagesAndGivesTheCellsNumber) {
  ListRig e(Script().key("1").click(60, 400).click(440, 384).click(580, 425).click(110, 5).click(30, 23));
  const ListPageButtons buttons{std::nullopt,
                                ui::MenuEntry{440, 384, 580, 425, {440, 384, 580, 425, "N"}, 56, 22, "next"}, std::nullopt};
  int page = 0;
  EXPECT_EQ(waitOnListPages(e.ctx, ListKind::Monsters, page, buttons), 242);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(e.tables->ParameterBlock(pb::kListPage).value(), 2);
  EXPECT_TRUE(drawn(e, "28 0 1x1 13 M240"));
  EXPECT_EQ(e.at(0, 23), "");
}

/// The end-item picker in `mode`; its result, or nothing when the script
/// ran out first.
std::optional<int> pickEnd(ListRig& e, int mode) {
  data::Tables& t = *e.tables;
  t.ParameterBlock(pb::kEndItemPick) = mode;
  t.ParameterBlock(pb::kItemOneDimmed) = 1;
  t.ParameterBlock(pb::kListPage) = 2;
  try {
    pickEndItem(e.ctx);
  } catch (const platform::ProgramEnd&) {
    return std::nullopt;
  }
  return static_cast<int>(t.ParameterBlock(pb::kEndItemPick));
}

TEST(EndItemPicker, TypedItemsRunFrom2To360AndZeroTurnsThePage) {
  struct Case {
    std::vector<std::string> answers;
    std::optional<int> item;
    int page;
  };
  const std::vector<Case> cases{
      {{"360"}, 360, 0},         {{"361"}, {}, 0},         {{"1"}, {}, 0},
      {{"00"}, {}, 0},           {{""}, {}, 0},            {{"0", "2.7"}, 2, 1},
      {{"0", "0", "0"}, {}, 0},  {{"0", "0", "150"}, 150, 2},
  };
  for (const Case& c : cases) {
    Script s;
    for (const std::string& a : c.answers) s.line(a);
    ListRig e(s);
    EXPECT_EQ(pickEnd(e, 1), c.item) << c.answers.back();
    EXPECT_EQ(e.tables->ParameterBlock(pb::kListPage).value(), c.page) << c.answers.back();
    EXPECT_EQ(e.at(59, 22).substr(0, 13), "Input 2 - 360");
  }
}

TEST(EndItemPicker, ClicksChooseACellTurnThePageAndReturnTheDimmedItem1) {
  ListRig dimmed(Script().key("5").click(30, 5));
  EXPECT_EQ(pickEnd(dimmed, 0), 1);
  EXPECT_TRUE(drawn(dimmed, "10 0 1x1 5  1"));
  EXPECT_TRUE(drawn(dimmed, "28 0 1x1 5 Broken Ite"));
  EXPECT_EQ(dimmed.at(25, 23), "（キーボード入力はできません）");

  // The page button answers right of its outline too; the gap between two
  // columns and the area under the page do nothing.
  ListRig turned(Script().click(639, 400).click(120, 40).click(300, 370).click(30, 5));
  EXPECT_EQ(pickEnd(turned, 0), 121);
  EXPECT_EQ(turned.tables->ParameterBlock(pb::kListPage).value(), 1);
  EXPECT_TRUE(drawn(turned, "28 0 1x1 13 Sword"));
}

}  // namespace
}  // namespace tarno::editor
