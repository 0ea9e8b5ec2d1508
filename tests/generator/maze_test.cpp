// The walker's step across the wrapping floor, its look at the squares
// beside it and the survey of the room template around it.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "generator/maze.hpp"
#include "maze_rig.hpp"

namespace tarno::generator {
namespace {

namespace fl = data::floor;

// A square stores its own west and south edges, so a step north or east writes on the square
// entered and a step south or west on the square left. From 7,8 going north the edge is the south
// wall of 7,9; going south it is the south wall of 7,8.
struct StepCase {
  Square from;
  int heading;
  Square to;
  EdgeRef edge;  ///< where the crossed edge is stored
};

class StepAcrossTheFloor : public testing::TestWithParam<StepCase> {};

TEST_P(StepAcrossTheFloor, CarvesTheEdgeBetweenTheTwoSquaresAndKeepsItsHundreds) {
  const StepCase c = GetParam();
  MazeRig rig;
  // Replaces the rig's plain wall before the step, so that the 702 expected below shows both that
  // the last digit went from wall to door and that the 7 in front survived.
  rig.tables->FloorMap(c.edge.square.x, c.edge.square.y, c.edge.layer) = 701;  // a wall keeping a 7
  rig.placeWalker(c.from.x, c.from.y, c.heading);

  takeStep(rig.maze, kDoorStep);

  EXPECT_EQ(rig.maze.walker(), c.to);
  EXPECT_EQ(rig.maze.WalkDir, c.heading);
  EXPECT_EQ(rig.value(c.edge), 702);
  EXPECT_EQ(rig.maze.visit(c.to), kEnteredByDoor);
  EXPECT_EQ(rig.maze.StepCount, 1);
  // The square left keeps everything but the edge crossed.
  const int otherLayer = c.edge.layer == fl::layer::kWestWall ? fl::layer::kSouthWall : fl::layer::kWestWall;
  // Looks at the layer that was not crossed: going south from 7,8 the south wall of 7,8 is the new
  // door, so its west wall is the one compared.
  EXPECT_EQ(rig.value(c.from, otherLayer), fl::kWall);
}

// The first four cases cross the border between 19 and 0, one for each heading, and the last two
// stay inside. Heading and start square make up the test name, so no two cases may share both.
INSTANTIATE_TEST_SUITE_P(
    Maze, StepAcrossTheFloor,
    testing::Values(StepCase{{3, 19}, kNorth, {3, 0}, {{3, 0}, fl::layer::kSouthWall}},
                    StepCase{{19, 4}, kEast, {0, 4}, {{0, 4}, fl::layer::kWestWall}},
                    StepCase{{3, 0}, kSouth, {3, 19}, {{3, 0}, fl::layer::kSouthWall}},
                    StepCase{{0, 4}, kWest, {19, 4}, {{0, 4}, fl::layer::kWestWall}},
                    StepCase{{7, 8}, kNorth, {7, 9}, {{7, 9}, fl::layer::kSouthWall}},
                    StepCase{{7, 8}, kSouth, {7, 7}, {{7, 8}, fl::layer::kSouthWall}}),
    [](const testing::TestParamInfo<StepCase>& info) { return walkerName(info.param.from, info.param.heading); });

TEST(MazeStep, AStepNorthAndTheStepBackWriteTheSameEdge) {
  MazeRig rig;
  rig.placeWalker(5, 5, kNorth);
  takeStep(rig.maze, kPlainStep);
  // Setting the heading is enough to turn back, because the first step has already moved the
  // walker to 5,6.
  rig.maze.WalkDir = kSouth;
  takeStep(rig.maze, kDoorStep);
  EXPECT_EQ(rig.value({5, 6}, fl::layer::kSouthWall), fl::kDoor);
  // Would fail if the step south wrote to the square it enters instead of the one it leaves.
  EXPECT_EQ(rig.value({5, 5}, fl::layer::kSouthWall), fl::kWall);
  EXPECT_EQ(rig.maze.StepCount, 2);
}

TEST(MazeStep, AJoiningStepIntoTheStairsKeepsTheirEventAndMarksTheSquareJoined) {
  MazeRig rig;
  rig.tables->FloorMap(4, 6, fl::layer::kEvent) = 723;  // a guardian square
  rig.tables->FloorMap(4, 6, fl::layer::kSouthWall) = 4200;
  // The square counts as touched before the step, unlike 10,11 in the next test, which loses its
  // event code. The step then replaces this mark with kJoined.
  rig.maze.VisitGrid(4, 6) = kRoomCell;
  rig.placeWalker(4, 5, kNorth);

  takeStep(rig.maze, kJoiningStep);

  EXPECT_EQ(rig.value({4, 6}, fl::layer::kEvent), 723);
  // The edge was open (last digit 0) and still becomes a door, with the 42 in front unchanged.
  EXPECT_EQ(rig.value({4, 6}, fl::layer::kSouthWall), 4202);
  EXPECT_EQ(rig.maze.VisitGrid(4, 6), kJoined);
}

TEST(MazeStep, AnUntouchedSquareLosesItsEventCodeButNotItsHundreds) {
  MazeRig rig;
  rig.tables->FloorMap(10, 11, fl::layer::kEvent) = 503;
  rig.placeWalker(10, 10, kNorth);
  takeStep(rig.maze, kPlainStep);
  EXPECT_EQ(rig.value({10, 11}, fl::layer::kEvent), 500);
  EXPECT_EQ(rig.maze.VisitGrid(10, 11), kWalked);
}

struct LookCase {
  Square walker;
  int heading;
  Square ahead, right, left;
};

class LookAround : public testing::TestWithParam<LookCase> {};

// Each of the four marks is put on each of the three squares in turn, twelve looks per case, so
// any mark other than kUntouched has to block.
TEST_P(LookAround, FlagsExactlyTheTouchedSquare) {
  const LookCase c = GetParam();
  for (int mark : {kWalked, kJoined, kRoomCell, kEnteredByDoor}) {
    for (const Square& touched : {c.ahead, c.right, c.left}) {
      // A new rig for each look, since a mark left from the previous round would raise a second
      // flag.
      MazeRig rig;
      rig.placeWalker(c.walker.x, c.walker.y, c.heading);
      rig.maze.visit(touched) = mark;
      rig.maze.visit(neighbour(c.walker, turned(c.heading, 2))) = kWalked;  // behind: never looked at
      const LookAhead look = lookAround(rig.maze);
      // The three squares of a case differ, so exactly one of these comparisons is true in each
      // round.
      EXPECT_EQ(look.aheadBlocked, touched == c.ahead);
      EXPECT_EQ(look.rightBlocked, touched == c.right);
      EXPECT_EQ(look.leftBlocked, touched == c.left);
    }
  }
}

// The squares follow from the heading by quarter turns. Facing south on 0,0, ahead is 0,19, right
// is west and wraps to 19,0, and left is east at 1,0.
INSTANTIATE_TEST_SUITE_P(Maze, LookAround,
                         testing::Values(LookCase{{19, 5}, kEast, {0, 5}, {19, 4}, {19, 6}},
                                         LookCase{{4, 0}, kEast, {5, 0}, {4, 19}, {4, 1}},
                                         LookCase{{0, 0}, kSouth, {0, 19}, {19, 0}, {1, 0}},
                                         LookCase{{19, 19}, kEast, {0, 19}, {19, 18}, {19, 0}},
                                         LookCase{{8, 8}, kWest, {7, 8}, {8, 9}, {8, 7}}),
                         [](const testing::TestParamInfo<LookCase>& info) {
                           return walkerName(info.param.walker, info.param.heading);
                         });

// Cells are numbered relative to the heading: 1 to 5 run from the walker's right, over the square
// ahead (3), to its left, and 6 to 14 lie around those.
struct SurveyCase {
  Square walker;
  int heading;
  std::vector<std::pair<int, Square>> cells;
};

class SurveyTheTemplate : public testing::TestWithParam<SurveyCase> {};

TEST_P(SurveyTheTemplate, FindsEachCellAcrossTheWrap) {
  const SurveyCase c = GetParam();
  MazeRig rig;
  rig.placeWalker(c.walker.x, c.walker.y, c.heading);
  surveyRoom(rig.maze);
  for (const auto& [cell, square] : c.cells) EXPECT_EQ(rig.maze.scanCell(cell), square) << "cell " << cell;
}

// Two cases list all fourteen cells and the others pick some. In the last, cell 9 is two ahead and
// one to the right; facing west from 10,10 that gives x = 10 - 2 and y = 10 + 1, so 8,11.
INSTANTIATE_TEST_SUITE_P(
    Maze, SurveyTheTemplate,
    testing::Values(SurveyCase{{19, 19}, kNorth, {{1, {0, 19}}, {3, {19, 0}}, {7, {1, 19}}, {9, {0, 1}}, {6, {0, 18}}}},
                    SurveyCase{{0, 0}, kWest, {{10, {18, 0}}, {13, {0, 18}}, {14, {1, 19}}, {6, {1, 1}}, {3, {19, 0}}}},
                    SurveyCase{{19, 0}, kEast, {{3, {0, 0}}, {10, {1, 0}}, {7, {19, 18}}, {6, {18, 19}}}},
                    SurveyCase{{0, 0},
                               kNorth,
                               {{1, {1, 0}},
                                {2, {1, 1}},
                                {3, {0, 1}},
                                {4, {19, 1}},
                                {5, {19, 0}},
                                {6, {1, 19}},
                                {7, {2, 0}},
                                {8, {2, 1}},
                                {9, {1, 2}},
                                {10, {0, 2}},
                                {11, {19, 2}},
                                {12, {18, 1}},
                                {13, {18, 0}},
                                {14, {19, 19}}}},
                    SurveyCase{{19, 19},
                               kEast,
                               {{1, {19, 18}},
                                {2, {0, 18}},
                                {3, {0, 19}},
                                {4, {0, 0}},
                                {5, {19, 0}},
                                {6, {18, 18}},
                                {7, {19, 17}},
                                {8, {0, 17}},
                                {9, {1, 18}},
                                {10, {1, 19}},
                                {11, {1, 0}},
                                {12, {0, 1}},
                                {13, {19, 1}},
                                {14, {18, 0}}}},
                    SurveyCase{{10, 10}, kWest, {{9, {8, 11}}}}),
    [](const testing::TestParamInfo<SurveyCase>& info) { return walkerName(info.param.walker, info.param.heading); });

TEST(SurveyTheTemplate, GivesFourteenOtherSquaresEverywhereAndCopiesTheirMarks) {
  MazeRig rig;
  for (int x = 0; x < kSide; ++x) {
    // Squares next to each other get different marks, also across the wrap: 0,0 has 0, 1,0 has 7 %
    // 6 = 1 and 0,1 has 3. A mark copied from the square beside the right one therefore shows up.
    for (int y = 0; y < kSide; ++y) rig.maze.VisitGrid(x, y) = (x * 7 + y * 3) % 6;
  }
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      for (int heading = 0; heading < kHeadings; ++heading) {
        rig.placeWalker(x, y, heading);
        surveyRoom(rig.maze);
        // Starts with the walker's own square, so the insert below fails for a cell that lands on
        // the walker as well as for one that repeats an earlier cell.
        std::set<std::pair<int, int>> seen{{x, y}};
        for (int cell = 1; cell <= kTemplateCells; ++cell) {
          const Square s = rig.maze.scanCell(cell);
          EXPECT_TRUE(seen.insert({s.x, s.y}).second);
          EXPECT_EQ(rig.maze.ScanMarks(cell), rig.maze.visit(s));
        }
        // The survey's cells 3, 1 and 5 are the look's ahead, right and left.
        const LookAhead look = lookAround(rig.maze);
        // Ties the two functions together: both must turn the heading and wrap in the same way, or
        // the carver would see different squares in a look and in a survey.
        EXPECT_EQ(look.aheadBlocked, rig.maze.ScanMarks(3) != kUntouched);
        EXPECT_EQ(look.rightBlocked, rig.maze.ScanMarks(1) != kUntouched);
        EXPECT_EQ(look.leftBlocked, rig.maze.ScanMarks(5) != kUntouched);
      }
    }
  }
}

}  // namespace
}  // namespace tarno::generator
