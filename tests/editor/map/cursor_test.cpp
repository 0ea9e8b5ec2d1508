// The grid cursor's moves and the event letters the squares show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/floor.hpp"
#include "editor/map/cell_marks.hpp"
#include "editor/map/cursor.hpp"
#include "map_rig.hpp"
#include "platform/keys.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::MapRig;

TEST(CursorKey, DirectionKeysWrapAtTheFloorsEdges) {
  struct Case {
    int x, y;
    Script input;
    int wantX, wantY;
  };
  // Key codes 28 to 31 do the same as 6, 4, 8 and 2. Row 0 is the bottom of the floor, so 8 raises
  // y and wraps from 19 to 0. The full-width digit and a letter move nothing.
  const std::vector<Case> cases{
      {19, 7, Script().key("6"), 0, 7},          {19, 7, Script().keyCode(28), 0, 7},
      {0, 7, Script().key("4"), 19, 7},          {0, 7, Script().keyCode(29), 19, 7},
      {3, 19, Script().key("8"), 3, 0},          {3, 19, Script().keyCode(30), 3, 0},
      {3, 0, Script().key("2"), 3, 19},          {3, 0, Script().keyCode(31), 3, 19},
      {3, 3, Script().key("６"), 3, 3},          {3, 3, Script().key("k"), 3, 3},
  };
  for (const Case& c : cases) {
    MapRig m(c.input);
    m.state().cursorX = c.x;
    m.state().cursorY = c.y;
    const ui::Input input = cursorKey(m.ctx, m.state());
    EXPECT_FALSE(input.clicked);
    EXPECT_EQ(m.state().cursorX, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(m.state().cursorY, c.wantY) << c.x << "," << c.y;
  }
}

// The squares are 16 pixels wide and 18 high, and y is counted from the bottom. Pixel 34 is still
// column 0 and 35 is column 1; pixel row 53 is y 19 and 54 is y 18. The border pixels 18, 339, 36
// and 396 belong to no square.
TEST(CursorKey, AClickStrictlyInsideTheGridMovesTheCursorAndStaysAClick) {
  struct Case {
    int px, py;
    bool moves;
    int x, y;
  };
  const std::vector<Case> cases{
      {18, 200, false, 0, 0}, {339, 200, false, 0, 0}, {100, 36, false, 0, 0}, {100, 396, false, 0, 0},
      {19, 37, true, 0, 19},  {338, 395, true, 19, 0}, {34, 53, true, 0, 19},  {35, 54, true, 1, 18},
  };
  for (const Case& c : cases) {
    MapRig m(Script().click(c.px, c.py));
    // The cursor starts away from every expected square, so a click that moves nothing is told
    // apart from one that lands on 0, 0.
    m.state().cursorX = 5;
    m.state().cursorY = 5;
    EXPECT_TRUE(cursorKey(m.ctx, m.state()).clicked);
    EXPECT_EQ(m.state().cursorX, c.moves ? c.x : 5) << c.px << "," << c.py;
    EXPECT_EQ(m.state().cursorY, c.moves ? c.y : 5) << c.px << "," << c.py;
    // The pixel position has to follow the square: column 19 gives 16 * 19 + 24 = 328.
    EXPECT_EQ(m.state().cursorPixelX(), 16 * m.state().cursorX + 24);
  }
}

TEST(CursorErase, RestoresTheSquareByTheMode) {
  MapRig m(Script().key("6"));
  // The square gets both a room value and an event code, so what is drawn after the cursor leaves
  // depends on the mode alone: the room mode puts back "+" and no event letter.
  m.tables->FloorMap(0, 0, 3) = 501;
  m.tables->FloorMap(0, 0, 0) = 7;
  m.state().editMode = kRoomMode;
  m.state().inspectorMode = kRoomCoordinates;
  cursorKey(m.ctx, m.state());
  EXPECT_EQ(m.at(3, 21), "+");
  EXPECT_EQ(m.at(9, 0), " 0  1");
  EXPECT_TRUE(m.graphicTexts().empty());

  // In the event mode the same move puts back the letter of code 7 instead.
  MapRig e(Script().key("6"));
  e.tables->FloorMap(0, 0, 0) = 7;
  e.state().editMode = kEventMode;
  cursorKey(e.ctx, e.state());
  EXPECT_EQ(e.graphicTexts(), std::vector<std::string>{"20 378 1x1 13 U"});
}

TEST(CursorDraw, NoMarkWhileThePreviewStands) {
  MapRig m;
  m.state().wallPreviewOn = 1;
  // The log already holds what the rig drew, so only operations added after this point are
  // counted.
  const std::size_t from = m.screen().drawLog().size();
  cursorDraw(m.ctx, m.state());
  EXPECT_TRUE(m.opsSince(from).empty());
  m.state().wallPreviewOn = 0;
  cursorDraw(m.ctx, m.state());
  ASSERT_EQ(m.opsSince(from).size(), 1u);
  EXPECT_EQ(m.opsSince(from)[0].colour, 11);
}

TEST(CellMarks, LettersByTheCodeInTheLowTwoDigits) {
  struct Case {
    float value;
    std::string shown;  ///< "" for nothing
  };
  // Hundreds are ignored: 105 counts as 5 and 2513 as 13, while 300 counts as 0 and shows nothing.
  // 42 is the last code with a letter of its own here; 43, 99 and a negative value show "!".
  const std::vector<Case> cases{{105, "13 A"}, {300, ""},    {2513, "13 G"}, {-105, "7 !"},
                                {43, "7 !"},   {99, "7 !"},  {42, "13 V"},   {6, "13 ?"}};
  for (const Case& c : cases) {
    MapRig m;
    // Both settings get the same value, so one call has to draw two marks, 8 pixels apart.
    m.tables->FloorMap(2, 3, 0) = c.value;
    m.tables->FloorMap(2, 3, 4) = c.value;
    cellMarks(m.ctx, m.state(), 2, 3);
    std::vector<std::string> want;
    if (!c.shown.empty()) {
      want.push_back("52 324 1x1 " + c.shown);
      // The second setting's letters are drawn in colour 9 instead of 13. The "!" keeps colour 7
      // in both, so its text is taken over whole.
      const std::string second = c.shown == "13 A" || c.shown == "13 G" || c.shown == "13 V" || c.shown == "13 ?"
                                     ? "9" + c.shown.substr(2)
                                     : c.shown;
      want.push_back("60 324 1x1 " + second);
    }
    EXPECT_EQ(m.graphicTexts(), want) << c.value;
  }
}

TEST(CellMark, BlanksOnlyTheEditedSettingsCell) {
  MapRig m;
  m.state().editSetting = 1;
  // An empty event in the edited setting draws no letter, which leaves the blanking box as the
  // single operation. It starts at x 60, the second setting's half, so the first setting's letter
  // is untouched.
  m.tables->FloorMap(2, 3, 4) = 0;
  const std::size_t from = m.screen().drawLog().size();
  cellMark(m.ctx, m.state(), 2, 3);
  const std::vector<platform::DrawOp> ops = m.opsSince(from);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, platform::DrawOp::Kind::FilledBox);
  EXPECT_EQ(ops[0].x1, 60);
  EXPECT_EQ(ops[0].y1, 325);
  EXPECT_EQ(ops[0].x2, 66);
  EXPECT_EQ(ops[0].y2, 340);
}

}  // namespace
}  // namespace tarno::editor::map
