// Rooms behind a door step: the three shapes in every heading, the exits and
// their doors across the wrap, and the draws of the room attempt.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "generator/rooms.hpp"
#include "maze_rig.hpp"

namespace tarno::generator {
namespace {

namespace fl = data::floor;

// Template cells count from 1, which leaves 0 free for the walker's square.
constexpr int kWalkerCell = 0;  // the door square in the tables below

/// An edge value as named by a room: the west or south edge of the square of
/// a template cell (kWalkerCell for the door square).
struct NamedEdge {
  int layer;
  int cell;
  auto operator<=>(const NamedEdge&) const = default;
};
constexpr int W = fl::layer::kWestWall;
constexpr int S = fl::layer::kSouthWall;

/// The inner edges of the rooms, by heading, and the shapes they belong to.
struct InnerEdge {
  std::set<RoomShape> shapes;
  // Indexed by heading, in the order north, east, south, west.
  std::array<NamedEdge, kHeadings> byHeading;
};
const std::vector<InnerEdge>& innerEdges() {
  using enum RoomShape;
  // The same edge changes its owner as the room turns. Between walker and cell 1: facing north,
  // cell 1 lies east, so it is cell 1's west wall; facing east, cell 1 lies south, so it is the
  // walker's own south wall. Wide has seven such edges, Right and Left four each, and walker-3 is
  // in all of them.
  static const std::vector<InnerEdge> edges{
      {{Wide, Right}, {{{W, 1}, {S, kWalkerCell}, {W, kWalkerCell}, {S, 1}}}},        // walker-1
      {{Wide, Right, Left}, {{{S, 3}, {W, 3}, {S, kWalkerCell}, {W, kWalkerCell}}}},  // walker-3
      {{Wide, Left}, {{{W, kWalkerCell}, {S, 5}, {W, 5}, {S, kWalkerCell}}}},         // walker-5
      {{Wide, Right}, {{{S, 2}, {W, 2}, {S, 1}, {W, 1}}}},                            // 1-2
      {{Wide, Right}, {{{W, 2}, {S, 3}, {W, 3}, {S, 2}}}},                            // 2-3
      {{Wide, Left}, {{{W, 3}, {S, 4}, {W, 4}, {S, 3}}}},                             // 3-4
      {{Wide, Left}, {{{S, 4}, {W, 4}, {S, 5}, {W, 5}}}},                             // 4-5
  };
  return edges;
}

// Needs surveyRoom to have run for the present position and heading, and the walker not to have
// moved since, because cell 0 follows the walker.
Square squareOf(const Maze& m, int cell) { return cell == kWalkerCell ? m.walker() : m.scanCell(cell); }

/// Every value of layers 1 and 2 that differs from the walled floor.
std::set<std::tuple<int, int, int>> changedEdges(const data::Tables& t) {
  std::set<std::tuple<int, int, int>> changed;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      for (int layer : {W, S}) {
        // Matches only a floor filled with 301, as the shape test prepares it; on the rig's
        // default floor the result would mean nothing.
        if (t.FloorMap(x, y, layer) != 301) changed.insert({x, y, layer});
      }
    }
  }
  return changed;
}

class RoomShapes : public testing::TestWithParam<std::tuple<RoomShape, int, Square>> {};

// Indexed by the shape's integer value, with an unused empty name at 0, so the order has to follow
// the enum.
const std::string kShapeNames[] = {"", "Wide", "Right", "Left"};

std::string roomShapeName(const testing::TestParamInfo<std::tuple<RoomShape, int, Square>>& info) {
  const auto [shape, heading, walker] = info.param;
  return kShapeNames[int(shape)] + walkerName(walker, heading);
}

TEST_P(RoomShapes, OpenExactlyTheInnerEdgesAndKeepTheirHundreds) {
  const auto [shape, heading, walker] = GetParam();
  MazeRig rig;
  rig.tables->FloorMap.fill(0);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      rig.tables->FloorMap(x, y, W) = 301;
      rig.tables->FloorMap(x, y, S) = 301;
    }
  }
  rig.placeWalker(walker.x, walker.y, heading);
  rig.maze.visit(walker) = kEnteredByDoor;
  // The expected edges and marks below are looked up through the cells found here, so the survey
  // comes after the walker is placed.
  surveyRoom(rig.maze);

  buildRoom(rig.maze, shape);

  std::set<std::tuple<int, int, int>> expected;
  for (const InnerEdge& e : innerEdges()) {
    if (!e.shapes.contains(shape)) continue;
    const NamedEdge named = e.byHeading[std::size_t(heading)];
    const Square s = squareOf(rig.maze, named.cell);
    expected.insert({s.x, s.y, named.layer});
  }
  // Comparing whole sets catches an edge opened by mistake, such as an outer wall, as well as one
  // left closed.
  EXPECT_EQ(changedEdges(*rig.tables), expected);
  // Checks the table itself: if two entries named the same stored edge, the set would come out
  // smaller than seven or four.
  EXPECT_EQ(expected.size(), shape == RoomShape::Wide ? 7u : 4u);
  for (const auto& [x, y, layer] : expected) EXPECT_EQ(rig.tables->FloorMap(x, y, layer), 300);

  // The door square keeps its mark, the shape's cells become room cells, the rest stay.
  const std::map<RoomShape, std::set<int>> cells{
      {RoomShape::Wide, {1, 2, 3, 4, 5}}, {RoomShape::Right, {1, 2, 3}}, {RoomShape::Left, {3, 4, 5}}};
  EXPECT_EQ(rig.maze.visit(walker), kEnteredByDoor);
  for (int cell = 1; cell <= kTemplateCells; ++cell) {
    // Runs over all fourteen cells, so the squares around the room, 6 to 14, are shown to stay
    // untouched too.
    EXPECT_EQ(rig.maze.visit(rig.maze.scanCell(cell)), cells.at(shape).contains(cell) ? kRoomCell : kUntouched);
  }
}

// Forty-eight cases: three shapes, four headings and four squares, of which two are corners that
// wrap both ways and 19,7 wraps in x alone.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomShapes,
                         testing::Combine(testing::Values(RoomShape::Wide, RoomShape::Right, RoomShape::Left),
                                          testing::Values(kNorth, kEast, kSouth, kWest),
                                          testing::Values(Square{10, 10}, Square{19, 19}, Square{0, 0},
                                                          Square{19, 7})),
                         roomShapeName);

// Spells out the squares by hand, independent of the edge table above. Facing north from 19,7 the
// cells 1 to 5 are 0,7, 0,8, 19,8, 18,8 and 18,7.
TEST(RoomShapes, AWideRoomAcrossTheEdgeOfTheFloor) {
  MazeRig rig;
  rig.placeWalker(19, 7, kNorth);
  rig.tables->FloorMap(19, 7, S) = fl::kDoor;  // the door the walker came through
  surveyRoom(rig.maze);
  buildRoom(rig.maze, RoomShape::Wide);
  for (const Square& s : {Square{0, 7}, Square{0, 8}, Square{19, 8}, Square{18, 8}, Square{18, 7}}) {
    EXPECT_EQ(rig.maze.visit(s), kRoomCell);
  }
  for (const Square& s : {Square{0, 7}, Square{0, 8}, Square{19, 8}, Square{19, 7}}) EXPECT_EQ(rig.value(s, W), 0);
  for (const Square& s : {Square{0, 8}, Square{19, 8}, Square{18, 8}}) EXPECT_EQ(rig.value(s, S), 0);
  // The entrance is on the outer side of the room, behind the walker, so building must leave it
  // alone.
  EXPECT_EQ(rig.value({19, 7}, S), fl::kDoor);
}

struct ExitCase {
  Square walker;
  int heading;
  RoomShape shape;
  // A template cell outside the shape, so for the two smaller rooms it can also be one of 1 to 5.
  int exitCell;
  Square exit;
  // The direction from the room to the exit, not the old heading: cell 6 of a room facing north is
  // left to the south.
  int newHeading;
  EdgeRef door;
};

class RoomExits : public testing::TestWithParam<ExitCase> {};

TEST_P(RoomExits, LeadOutThroughADoorBetweenTheRoomAndTheExit) {
  const ExitCase c = GetParam();
  MazeRig rig;
  rig.tables->FloorMap(c.door.square.x, c.door.square.y, c.door.layer) = 301;
  rig.placeWalker(c.walker.x, c.walker.y, c.heading);
  rig.maze.visit(c.walker) = kEnteredByDoor;
  // A nonzero count, so that both a reset and an increment would show. Going out through the door
  // does not count as a step, while takeStep does.
  rig.maze.StepCount = 12;
  surveyRoom(rig.maze);
  buildRoom(rig.maze, c.shape);
  // Copied after the room is built, so the comparison at the end sees just what leaving changes.
  const auto before = rig.tables->FloorMap;

  leaveRoomThrough(rig.maze, c.exitCell);

  EXPECT_EQ(rig.maze.walker(), c.exit);
  EXPECT_EQ(rig.maze.WalkDir, c.newHeading);
  EXPECT_EQ(rig.value(c.door), 302);
  EXPECT_EQ(rig.maze.visit(c.exit), kWalked);
  EXPECT_EQ(rig.maze.StepCount, 12);
  int changed = 0;
  auto b = rig.tables->FloorMap.begin();
  for (const Single& a : before) changed += a != *b++;
  EXPECT_EQ(changed, 1);  // the door, and no event code
}

// In the first case the right-hand room leaves cell 5, to the walker's left, outside. The way out
// of 0,9 goes west to 19,9, and the door is on the west wall of 0,9, the door square itself.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomExits,
    testing::Values(
        // Doors on the door square's own edges, across the wrap.
        ExitCase{{0, 9}, kNorth, RoomShape::Right, 5, {19, 9}, kWest, {{0, 9}, W}},
        ExitCase{{5, 0}, kWest, RoomShape::Right, 5, {5, 19}, kSouth, {{5, 0}, S}},
        ExitCase{{7, 0}, kEast, RoomShape::Left, 1, {7, 19}, kSouth, {{7, 0}, S}},
        ExitCase{{0, 4}, kSouth, RoomShape::Left, 1, {19, 4}, kWest, {{0, 4}, W}},
        // Doors on the exit square's edges and the room squares'.
        ExitCase{{10, 10}, kNorth, RoomShape::Wide, 9, {11, 12}, kNorth, {{11, 12}, S}},
        ExitCase{{10, 10}, kNorth, RoomShape::Wide, 6, {11, 9}, kSouth, {{11, 10}, S}},
        ExitCase{{10, 10}, kEast, RoomShape::Wide, 14, {9, 11}, kWest, {{10, 11}, W}},
        ExitCase{{5, 5}, kNorth, RoomShape::Wide, 9, {6, 7}, kNorth, {{6, 7}, S}},
        ExitCase{{19, 19}, kEast, RoomShape::Wide, 10, {1, 19}, kEast, {{1, 19}, W}},
        ExitCase{{0, 0}, kSouth, RoomShape::Wide, 6, {19, 1}, kNorth, {{19, 1}, S}},
        ExitCase{{19, 0}, kNorth, RoomShape::Wide, 13, {17, 0}, kWest, {{18, 0}, W}},
        ExitCase{{10, 10}, kWest, RoomShape::Right, 4, {9, 9}, kSouth, {{9, 10}, S}},
        ExitCase{{4, 0}, kEast, RoomShape::Left, 1, {4, 19}, kSouth, {{4, 0}, S}},
        ExitCase{{0, 9}, kSouth, RoomShape::Left, 1, {19, 9}, kWest, {{0, 9}, W}},
        ExitCase{{10, 10}, kNorth, RoomShape::Left, 2, {11, 11}, kEast, {{11, 11}, W}}),
    [](const testing::TestParamInfo<ExitCase>& info) {
      const ExitCase& c = info.param;
      // The exit cell has to be in the name, because 10,10 facing north with a wide room appears
      // with both cell 9 and cell 6.
      return kShapeNames[int(c.shape)] + walkerName(c.walker, c.heading) + "ByCell" + std::to_string(c.exitCell);
    });

TEST(RoomAttempt, AFilledSquareAheadMeansNoRoomWithoutADraw) {
  MazeRig rig(7);
  rig.placeWalker(5, 5, kNorth);
  // This is cell 3, which belongs to all three shapes, so no room can fit.
  rig.maze.VisitGrid(5, 6) = kWalked;
  EXPECT_EQ(attachRoom(rig.maze), RoomOutcome::NoRoom);
  // The check itself takes a value from the generator, so it can be made once and only after the
  // attempt.
  EXPECT_TRUE(tookDraws(rig.random, 7, 0));
  EXPECT_EQ(rig.maze.walker(), (Square{5, 5}));
}

TEST(RoomAttempt, NoShapeThatFitsMeansNoRoomAfterThreeDraws) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    MazeRig rig(seed);
    rig.placeWalker(5, 5, kNorth);
    rig.maze.VisitGrid(6, 5) = kWalked;  // cell 1: no wide or right room
    rig.maze.VisitGrid(4, 6) = kWalked;  // cell 4: no left room
    EXPECT_EQ(attachRoom(rig.maze), RoomOutcome::NoRoom);
    EXPECT_TRUE(tookDraws(rig.random, seed, 3));
    // All three shapes open this edge between the walker and cell 3, so a wall here means nothing
    // was built.
    EXPECT_EQ(rig.value({5, 6}, S), fl::kWall);
  }
}

TEST(RoomAttempt, ARoomWithoutAFreeNeighbourEndsTheWalkOnAnotherRoomSquare) {
  // Only the right-hand room fits, and every square around it is taken.
  const std::set<std::pair<int, int>> roomCells{{6, 5}, {6, 6}, {5, 6}};
  // Seeds that give no room are skipped, and the count proves at the end that some seed did reach
  // the checks.
  int ended = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    MazeRig rig(seed);
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) rig.maze.VisitGrid(x, y) = kWalked;
    }
    for (const auto& [x, y] : roomCells) rig.maze.VisitGrid(x, y) = kUntouched;
    rig.placeWalker(5, 5, kNorth);
    rig.maze.VisitGrid(5, 5) = kEnteredByDoor;

    const RoomOutcome outcome = attachRoom(rig.maze);
    if (outcome == RoomOutcome::NoRoom) continue;
    ASSERT_EQ(outcome, RoomOutcome::NoExit);
    ++ended;
    // The walker's start, 5,5, is not in the set, so staying on the door square would fail.
    EXPECT_TRUE(roomCells.contains({rig.maze.WalkX, rig.maze.WalkY}));
    EXPECT_EQ(rig.maze.WalkDir, kNorth);
    EXPECT_EQ(rig.maze.visit(rig.maze.walker()), kRoomCell);
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        // The floor begins without doors, so one found anywhere would have been written by the
        // attempt.
        EXPECT_NE(rig.tables->FloorMap(x, y, W), fl::kDoor);
        EXPECT_NE(rig.tables->FloorMap(x, y, S), fl::kDoor);
      }
    }
  }
  EXPECT_GT(ended, 0);
}

TEST(RoomAttempt, ARoomWithAFreeNeighbourIsLeftOntoIt) {
  int left = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    MazeRig rig(seed);
    rig.placeWalker(5, 5, kNorth);
    rig.maze.VisitGrid(5, 5) = kEnteredByDoor;
    rig.maze.VisitGrid(5, 4) = kWalked;  // behind: never an exit
    const RoomOutcome outcome = attachRoom(rig.maze);
    if (outcome == RoomOutcome::NoRoom) continue;
    // With the rest of the floor untouched, a room that was built has a way out, so NoExit would
    // be wrong here.
    ASSERT_EQ(outcome, RoomOutcome::Left);
    ++left;
    // Tells the exit from the room's own squares, which carry kRoomCell.
    EXPECT_EQ(rig.maze.visit(rig.maze.walker()), kWalked);
    // 5,4 is directly behind the walker and is none of the fourteen cells; 6 and 14 are the
    // squares on either side of it.
    EXPECT_NE(rig.maze.walker(), (Square{5, 4}));
  }
  EXPECT_GT(left, 0);
}

}  // namespace
}  // namespace tarno::generator
