// Finishing a carved floor: the doors and transparent walls, the events by
// difficulty, and which rooms keep their room marks.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "generator/floor_finish.hpp"
#include "maze_rig.hpp"

namespace tarno::generator {
namespace {

namespace fl = data::floor;
constexpr int W = fl::layer::kWestWall;
constexpr int S = fl::layer::kSouthWall;

/// How many values of a layer end in `code`.
int countCodes(const data::Tables& t, int layer, int code) {
  // Only the low code is compared, so the hundreds do not matter: 701 and 901 both count as code
  // 1.
  int n = 0;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) n += lowCode(t, {x, y}, layer) == code;
  }
  return n;
}

TEST(DoorsAndClearWalls, TenOfEachAtMostOnEachLayerAndTheHundredsStay) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    MazeRig rig(seed);
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        // The hundreds differ by layer, 7 to the west and 9 to the south, over the same wall code.
        // A write that replaced a whole value, or took its hundreds from the other layer, would
        // show up below.
        rig.tables->FloorMap(x, y, W) = 701;
        rig.tables->FloorMap(x, y, S) = 901;
      }
    }
    addDoorsAndClearWalls(rig.maze);
    for (int layer : {W, S}) {
      // Ten is a ceiling, not an exact count, because two rounds can draw the same edge. The floor
      // of five doors catches a pass that turns almost nothing.
      EXPECT_LE(countCodes(*rig.tables, layer, fl::kDoor), 10);
      EXPECT_GE(countCodes(*rig.tables, layer, fl::kDoor), 5);
      EXPECT_LE(countCodes(*rig.tables, layer, fl::kClearWall), 10);
      for (int x = 0; x < kSide; ++x) {
        // The integer division drops the code and leaves the hundreds: 701 becomes 7 whatever code
        // now stands in its last two digits.
        for (int y = 0; y < kSide; ++y) EXPECT_EQ(int(rig.tables->FloorMap(x, y, layer)) / 100, layer == W ? 7 : 9);
      }
    }
    // The number of draws is the same for each seed, so it must not depend on which edges the
    // rounds happen to hit.
    EXPECT_TRUE(tookDraws(rig.random, seed, 80));
  }
}

TEST(DoorsAndClearWalls, OddRoundsTurnSouthEdgesAndEvenRoundsWestEdges) {
  // Only south walls: the ten odd rounds find walls, the even rounds open edges.
  MazeRig rig(3);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) rig.tables->FloorMap(x, y, W) = fl::kOpen;
  }
  addDoorsAndClearWalls(rig.maze);
  // With the west layer fully open, an even round has no wall to turn, and the count of open edges
  // must stay complete.
  EXPECT_EQ(countCodes(*rig.tables, W, fl::kOpen), kSide * kSide);
  EXPECT_GT(countCodes(*rig.tables, S, fl::kDoor), 0);

  // The mirror case: the south layer is all doors, so the odd rounds must leave it alone, which
  // also shows that an existing door is not turned into a transparent wall.
  MazeRig other(3);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) other.tables->FloorMap(x, y, S) = fl::kDoor;
  }
  addDoorsAndClearWalls(other.maze);
  EXPECT_EQ(countCodes(*other.tables, S, fl::kDoor), kSide * kSide);
  EXPECT_GT(countCodes(*other.tables, W, fl::kClearWall), 0);
}

/// The events a difficulty scatters over an empty floor, over many floors.
std::map<int, int> eventsAt(int difficulty) {
  std::map<int, int> counts;
  // The tallies are sums over 100 floors, so a bound of 500 in the tests means five a floor. Empty
  // squares are counted too, under code 0.
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    MazeRig rig(seed);
    scatterEvents(rig.maze, difficulty);
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) ++counts[lowCode(*rig.tables, {x, y}, fl::layer::kEvent)];
    }
  }
  return counts;
}

TEST(ScatterEvents, GrowWithTheDifficulty) {
  const std::map<int, int> easy = eventsAt(0);
  // An event that was never scattered has no key in the map, hence count here; at throws on a
  // missing key and so fails the test when an expected event is absent.
  EXPECT_EQ(easy.count(fl::kPit), 0u);
  EXPECT_EQ(easy.count(fl::kRotatingFloor), 0u);  // only a draw of exactly 0
  EXPECT_GT(easy.at(fl::kRandomMonster), 100);     // about two a floor
  EXPECT_LT(easy.at(fl::kRandomMonster), 300);
  EXPECT_EQ(eventsAt(1).count(fl::kPit), 0u);

  const std::map<int, int> hard = eventsAt(9);
  EXPECT_GT(hard.at(fl::kPit), 500);  // about seven a floor
  EXPECT_GT(hard.at(fl::kRotatingFloor), 700);
  EXPECT_GT(hard.at(fl::kRandomMonster), 850);  // a square drawn every round
}

TEST(ScatterEvents, NeverReplaceAnEvent) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    MazeRig rig(seed);
    for (int x = 0; x < kSide; ++x) {
      // No square is left empty, so neither scatter has a place to write. The values carry
      // hundreds as well, and the comparison below is on the whole value, so a change to either
      // part is noticed.
      for (int y = 0; y < kSide; ++y) rig.tables->FloorMap(x, y, fl::layer::kEvent) = x % 2 ? 723 : 1007;
    }
    scatterEvents(rig.maze, 9);
    scatterMonsterSquares(rig.maze);
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) EXPECT_EQ(rig.tables->FloorMap(x, y, fl::layer::kEvent), x % 2 ? 723 : 1007);
    }
  }
}

TEST(ScatterMonsterSquares, OneDrawARoundAndTwoMoreForASquare) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    MazeRig rig(seed);
    scatterMonsterSquares(rig.maze);
    // A second generator with the same seed replays the draws to predict how many the scatter
    // takes. A failed round costs one and a passed round three, so two passes in ten rounds make 8
    // + 6 = 14 draws.
    Random twin(seed);
    int draws = 0, passes = 0;
    for (int round = 0; round < 10; ++round) {
      ++draws;
      if (10 * double(twin.next()) <= 2) {
        ++passes;
        draws += 2;
        // The two values are not needed, but they must be drawn, or the next round's chance would
        // be read from the wrong place in the sequence.
        twin.next();
        twin.next();
      }
    }
    EXPECT_TRUE(tookDraws(rig.random, seed, draws));
    // Two passes may pick the same square, so there can be fewer monster squares than passes.
    EXPECT_LE(countCodes(*rig.tables, fl::layer::kEvent, fl::kRandomMonster), passes);
    // Monster squares and empty squares together fill the layer, which shows that no other code
    // was written.
    EXPECT_EQ(countCodes(*rig.tables, fl::layer::kEvent, fl::kRandomMonster) + countCodes(*rig.tables, fl::layer::kEvent, 0),
              kSide * kSide);
  }
}

/// A small floor plan for the room marks: a row of visit marks from (2, 5)
/// eastwards, every edge a wall unless opened.
struct RoomPlan {
  MazeRig rig;
  // Mark i lands on x = 2 + i, so five marks cover x 2 to 6.
  explicit RoomPlan(const std::vector<int>& marks) {
    for (int i = 0; i < int(marks.size()); ++i) rig.maze.VisitGrid(2 + i, 5) = marks[std::size_t(i)];
  }
  /// Opens (or sets) the edge between (x, y) and its east neighbour.
  RoomPlan& east(int x, int code = fl::kOpen) {
    setEdgeCode(*rig.tables, edgeOfStep({x, 5}, kEast), code);
    return *this;
  }
  // Runs the marking itself, so the edges must be opened before this call. It returns six values,
  // for x 2 to 7.
  std::vector<int> marksFrom2() {
    markRooms(rig.maze);
    std::vector<int> marks;
    for (int x = 2; x < 8; ++x) marks.push_back(lowCode(*rig.tables, {x, 5}, fl::layer::kRoomMark));
    return marks;
  }
};

TEST(RoomMarks, ARoomClosedByDoorsOrTransparentWallsKeepsItsMarks) {
  RoomPlan plan({kWalked, kEnteredByDoor, kRoomCell, kRoomCell, kWalked});
  plan.east(2, fl::kDoor).east(3).east(4).east(5, fl::kClearWall);
  // The door at 2|3 and the transparent wall at 5|6 close the room, so squares 3, 4 and 5 keep
  // their marks.
  EXPECT_EQ(plan.marksFrom2(), (std::vector<int>{0, 1, 1, 1, 0, 0}));
}

TEST(RoomMarks, AnOpenEdgeToACorridorTakesTheWholeRoom) {
  // The corridor touches the room at its east end, the last square scanned.
  RoomPlan plan({kWalked, kEnteredByDoor, kRoomCell, kRoomCell, kWalked});
  plan.east(2, fl::kDoor).east(3).east(4).east(5);
  EXPECT_EQ(plan.marksFrom2(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  // The loss has to travel back from square 5 through the open edges to square 3, and it is also
  // written into the visit grid.
  EXPECT_EQ(plan.rig.maze.VisitGrid(3, 5), kWalked);
}

TEST(RoomMarks, AJoinedSquareIsNoRoomAndOpensItsNeighbours) {
  RoomPlan plan({kRoomCell, kJoined, kRoomCell, kRoomCell});
  plan.east(3).east(4, fl::kDoor);
  // Square 4 is open to the joined square 3 and loses its mark. Square 2 stands behind a wall and
  // square 5 behind a door, so both keep theirs.
  EXPECT_EQ(plan.marksFrom2(), (std::vector<int>{1, 0, 0, 1, 0, 0}));
}

TEST(RoomMarks, ADoorStepSquareWithoutARoomIsARoomOfOneSquareWhenClosed) {
  RoomPlan closed({kWalked, kEnteredByDoor, kWalked});
  closed.east(2, fl::kDoor).east(3, fl::kDoor);
  EXPECT_EQ(closed.marksFrom2(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
  RoomPlan open({kWalked, kEnteredByDoor, kWalked});
  open.east(2, fl::kDoor).east(3);
  EXPECT_EQ(open.marksFrom2(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST(RoomMarks, OpenEdgesAcrossTheWrapCount) {
  MazeRig rig;
  rig.maze.VisitGrid(0, 3) = kRoomCell;
  rig.maze.VisitGrid(0, 4) = kRoomCell;
  rig.maze.VisitGrid(19, 3) = kWalked;
  // The step west from x 0 leads to the corridor at x 19. Square (0, 3) loses its mark through it,
  // and (0, 4) follows through the open edge between them.
  setEdgeCode(*rig.tables, edgeOfStep({0, 3}, kWest), fl::kOpen);
  setEdgeCode(*rig.tables, edgeOfStep({0, 3}, kNorth), fl::kOpen);
  rig.maze.VisitGrid(7, 0) = kRoomCell;
  // An untouched square beyond an open edge opens a room just as a corridor does; here it is
  // reached by stepping south from y 0 to y 19.
  rig.maze.VisitGrid(7, 19) = kUntouched;
  setEdgeCode(*rig.tables, edgeOfStep({7, 0}, kSouth), fl::kOpen);
  // The control square: walls on its four sides, so it must keep its mark.
  rig.maze.VisitGrid(12, 12) = kRoomCell;
  markRooms(rig.maze);
  EXPECT_EQ(lowCode(*rig.tables, {0, 4}, fl::layer::kRoomMark), 0);
  EXPECT_EQ(lowCode(*rig.tables, {0, 3}, fl::layer::kRoomMark), 0);
  EXPECT_EQ(lowCode(*rig.tables, {7, 0}, fl::layer::kRoomMark), 0);
  EXPECT_EQ(lowCode(*rig.tables, {12, 12}, fl::layer::kRoomMark), 1);
}

}  // namespace
}  // namespace tarno::generator
