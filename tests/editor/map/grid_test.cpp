// The grid's edge marks, their border copies and drawing order, and the
// panel's clearing.

#include <gtest/gtest.h>

#include <vector>

#include "editor/map/grid.hpp"
#include "map_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::DrawOp;
using test::MapRig;

// The part of a drawing operation the tests compare: its kind, both corners and its colour.
struct Mark {
  DrawOp::Kind kind;
  int x1, y1, x2, y2, colour;
  // Lets whole vectors be compared, so that an expectation covers the number and the order of the
  // marks as well as their places.
  bool operator==(const Mark&) const = default;
};

// Keeps the order of the log, on which the erase-then-draw checks rest.
std::vector<Mark> marksOf(const std::vector<DrawOp>& ops) {
  std::vector<Mark> marks;
  for (const DrawOp& op : ops) marks.push_back({op.kind, op.x1, op.y1, op.x2, op.y2, op.colour});
  return marks;
}

constexpr auto L = DrawOp::Kind::Line;
constexpr auto B = DrawOp::Kind::Box;
constexpr auto F = DrawOp::Kind::FilledBox;

// Each case draws one edge on a fresh rig and expects two erasing operations followed by exactly
// the marks of its code. Code 0 draws nothing after the erase. Codes without a shape of their own
// still give the plain line: in colour 15 on the west edge (6, 57), in colour 7 on the south edge
// (4, 99).
TEST(EdgeMark, EveryCodeOnBothEdgesErasesThenDrawsItsMark) {
  // Square (3, 4): origin (48, 306); the hundreds of the layer do not count.
  struct Case {
    Edge edge;
    int code;
    // What follows the erase, in drawing order.
    std::vector<Mark> mark;
  };
  // A square starts at x = 16 * gx and y = 18 * (21 - gy), rows counting upwards: 16 * 3 = 48 and
  // 18 * 17 = 306.
  const int l = 48, t = 306;
  const std::vector<Case> cases{
      {Edge::West, 0, {}},
      {Edge::West, 1, {{L, l + 19, t, l + 19, t + 17, 15}}},
      {Edge::West, 2, {{L, l + 19, t, l + 19, t + 17, 15}, {B, l + 17, t + 4, l + 21, t + 13, 15}}},
      {Edge::West, 3, {{L, l + 19, t, l + 19, t + 17, 15}, {B, l + 18, t + 4, l + 20, t + 13, 15}}},
      {Edge::West, 4, {{L, l + 19, t, l + 19, t + 17, 15}, {B, l + 17, t + 4, l + 19, t + 13, 15}}},
      {Edge::West, 5, {{L, l + 19, t, l + 19, t + 17, 15}, {B, l + 19, t + 4, l + 21, t + 13, 15}}},
      {Edge::West, 8, {{L, l + 19, t + 4, l + 19, t + 13, 15}, {B, l + 17, t + 6, l + 18, t + 11, 15}}},
      {Edge::West, 9, {{L, l + 19, t + 4, l + 19, t + 13, 15}, {B, l + 20, t + 6, l + 21, t + 11, 15}}},
      {Edge::West, 12, {{L, l + 19, t, l + 19, t + 17, 15}, {B, l + 18, t + 4, l + 19, t + 13, 15}}},
      {Edge::West, 13, {{L, l + 19, t, l + 19, t + 17, 15}, {B, l + 19, t + 4, l + 20, t + 13, 15}}},
      {Edge::West, 16,
       {{L, l + 19, t + 1, l + 19, t + 4, 15}, {L, l + 19, t + 7, l + 19, t + 10, 15}, {L, l + 19, t + 13, l + 19, t + 16, 15}}},
      {Edge::West, 6, {{L, l + 19, t, l + 19, t + 17, 15}}},
      {Edge::West, 57, {{L, l + 19, t, l + 19, t + 17, 15}}},
      {Edge::South, 0, {}},
      {Edge::South, 1, {{L, l + 20, t + 17, l + 36, t + 17, 15}}},
      {Edge::South, 2, {{L, l + 20, t + 17, l + 36, t + 17, 15}, {B, l + 23, t + 15, l + 31, t + 19, 15}}},
      {Edge::South, 3, {{L, l + 20, t + 17, l + 36, t + 17, 15}, {B, l + 23, t + 16, l + 31, t + 18, 15}}},
      {Edge::South, 6, {{L, l + 20, t + 17, l + 36, t + 17, 15}, {B, l + 23, t + 17, l + 31, t + 19, 15}}},
      {Edge::South, 7, {{L, l + 20, t + 17, l + 36, t + 17, 15}, {B, l + 23, t + 15, l + 31, t + 17, 15}}},
      {Edge::South, 10, {{L, l + 23, t + 17, l + 31, t + 17, 15}, {B, l + 25, t + 18, l + 29, t + 19, 15}}},
      {Edge::South, 11, {{L, l + 23, t + 17, l + 31, t + 17, 15}, {B, l + 25, t + 15, l + 29, t + 16, 15}}},
      {Edge::South, 14, {{L, l + 20, t + 17, l + 36, t + 17, 15}, {B, l + 23, t + 17, l + 31, t + 18, 15}}},
      {Edge::South, 15, {{L, l + 20, t + 17, l + 36, t + 17, 15}, {B, l + 23, t + 16, l + 31, t + 17, 15}}},
      {Edge::South, 16,
       {{L, l + 20, t + 17, l + 23, t + 17, 15}, {L, l + 26, t + 17, l + 29, t + 17, 15}, {L, l + 32, t + 17, l + 35, t + 17, 15}}},
      {Edge::South, 4, {{L, l + 20, t + 17, l + 36, t + 17, 7}}},
      {Edge::South, 99, {{L, l + 20, t + 17, l + 36, t + 17, 7}}},
  };
  for (const Case& c : cases) {
    MapRig m;
    // The edge's number is also the index of its layer. The 1200 puts 12 into the hundreds, so a
    // drawing that took the whole value for the code would miss every case.
    m.tables->FloorMap(3, 4, static_cast<int>(c.edge)) = 1200 + c.code;
    // Taken just before the call, so that whatever the rig drew earlier stays out of the
    // comparison.
    const std::size_t from = m.screen().drawLog().size();
    edgeMark(m.ctx, 3, 4, c.edge);
    std::vector<Mark> marks = marksOf(m.opsSince(from));
    // An ASSERT, because the iterators begin() + 2 below would run past the end of a shorter
    // vector.
    ASSERT_GE(marks.size(), 2u);
    // The box covers the widest door shape and the line the full wall, both in colour 0. For the
    // west edge that is the box from (65, 309) to (69, 320) and the line at x 67 from y 306 to
    // 323.
    const std::vector<Mark> erase = c.edge == Edge::West
                                        ? std::vector<Mark>{{F, l + 17, t + 3, l + 21, t + 14, 0}, {L, l + 19, t, l + 19, t + 17, 0}}
                                        : std::vector<Mark>{{F, l + 23, t + 15, l + 31, t + 19, 0}, {L, l + 20, t + 17, l + 36, t + 17, 0}};
    EXPECT_EQ(std::vector<Mark>(marks.begin(), marks.begin() + 2), erase) << c.code;
    // Compared up to the end of the log, so one operation too many fails as well.
    EXPECT_EQ(std::vector<Mark>(marks.begin() + 2, marks.end()), c.mark) << static_cast<int>(c.edge) << " " << c.code;
  }
}

// The map wraps round, so a mark on an outer edge has to appear at both borders. One wall and one
// door are set, the whole grid is drawn, and both places of each are looked for in the log.
TEST(GridDraw, BorderCopiesShowTheWrappedEdgesAndSouthEdgesComeLast) {
  MapRig m;
  m.tables->FloorMap(0, 5, 1) = 1;  // a wall on the west edge of (0, 5)
  m.tables->FloorMap(7, 0, 2) = 2;  // a door on the south edge of (7, 0)
  gridDraw(m.ctx, m.state());
  const std::vector<DrawOp>& log = m.screen().drawLog();
  // Finds a mark anywhere in the log, whatever its position; the order is checked separately
  // below.
  auto drawn = [&](Mark want) {
    for (const DrawOp& op : log) {
      if (Mark{op.kind, op.x1, op.y1, op.x2, op.y2, op.colour} == want) return true;
    }
    return false;
  };
  // Row 5's wall at the left border and again at the right border (gx 20).
  EXPECT_TRUE(drawn({L, 19, 288, 19, 305, 15}));
  // 16 * 20 + 19 = 339: the same offset of 19 as at the left border, twenty squares further on.
  EXPECT_TRUE(drawn({L, 339, 288, 339, 305, 15}));
  // Column 7's door at the bottom border and again at the top (gy 20).
  EXPECT_TRUE(drawn({B, 7 * 16 + 23, 378 + 15, 7 * 16 + 31, 378 + 19, 15}));
  // Row 20 starts at 18 * (21 - 20) = 18, where row 0 starts at 18 * 21 = 378.
  EXPECT_TRUE(drawn({B, 7 * 16 + 23, 18 + 15, 7 * 16 + 31, 18 + 19, 15}));
  // Every west edge is drawn before the first south edge's erase.
  std::size_t lastWest = 0, firstSouth = log.size();
  // Vertical lines stand for west edges and horizontal ones for south edges. lastWest moves on
  // with each vertical line; firstSouth is set once, while it still holds its starting value
  // log.size().
  for (std::size_t i = 0; i < log.size(); ++i) {
    const DrawOp& op = log[i];
    if (op.kind == L && op.x1 == op.x2) lastWest = i;
    if (op.kind == L && op.y1 == op.y2 && firstSouth == log.size()) firstSouth = i;
  }
  EXPECT_LT(lastWest, firstSouth);
  // Only the start of the row is compared, cut to the title's length in bytes, as what follows on
  // that row is not at issue here.
  EXPECT_EQ(m.at(0, 0).substr(0, std::string("地下 2階").size()), "地下 2階");
  EXPECT_EQ(m.at(0, 22), "   0 1 2 3 4 5 6 7 8 910111213141516171819");
  // Text rows count down while map rows count up: map row 19 stands on text row 21 - 19 = 2.
  EXPECT_EQ(m.at(0, 2), "19");
  EXPECT_EQ(m.screen().colour(), 7);
}

// The screen is filled with 'x' and the grid drawn over it, so after the clearing each 'x' left
// marks a column that panelClear does not touch.
TEST(PanelClear, KeepsTheGridTheNumbersTheTitleAndColumns42To44) {
  MapRig m;
  gridDraw(m.ctx, m.state());
  platform::Screen& s = m.screen();
  for (int row = 0; row < 24; ++row) {
    s.locate(0, row);
    s.print(std::string(row == 23 ? 80 : 79, 'x'));
  }
  // Puts the title and the numbers back over the filling. Cells that gridDraw does not write keep
  // their 'x', such as columns 0 and 1 of row 22.
  gridDraw(m.ctx, m.state());
  m.state().cursorX = 4;
  m.state().cursorY = 2;
  // A colour other than the 7 that gridDraw leaves, so that the check below shows the caller's
  // colour kept.
  s.setColour(3);
  const std::size_t from = s.drawLog().size();
  panelClear(m.ctx, m.state());
  EXPECT_EQ(s.colour(), 3);
  // The fifth operation blanks a small box in the cursor's square (4, 2), which starts at x 64 and
  // y 18 * 19 = 342: the box begins 24 to the right and 6 below.
  EXPECT_EQ(marksOf(m.opsSince(from)).at(4), (Mark{F, 88, 348, 94, 354, 0}));
  // The title takes 8 columns and seven 'x' follow, so on row 0 the clearing starts at column 15
  // and takes columns 42 to 44 too.
  EXPECT_EQ(m.at(0, 0), "地下 2階xxxxxxx");
  // The row number in columns 0 and 1 stays, the 40 columns of the squares are blank, and columns
  // 42 to 44 keep their filling.
  EXPECT_EQ(m.at(0, 5), "16" + std::string(40, ' ') + "xxx");
  EXPECT_EQ(m.at(0, 22), "xx 0 1 2 3 4 5 6 7 8 910111213141516171819xxx");
  // The bottom row was filled with 80 characters to show that its last column is left alone.
  EXPECT_EQ(m.at(0, 23), std::string(79, ' ') + "x");
}

}  // namespace
}  // namespace tarno::editor::map
