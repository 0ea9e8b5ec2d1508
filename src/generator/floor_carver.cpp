/*
 * Carves one floor per call as a small state machine: a first walk from the up stairs, further
 * walks from random untouched squares, then the finishing passes. The steps share the maze's
 * walker, heading, visit grid and counters, and each returns the step to run next. RestartCount
 * tells the first walk (0) from the later ones, and only the first sets the stairs or the
 * guardian. The end of that walk is kept for the next call, so floors have to be carved in rising
 * order from index 0.
 */
#include "generator/floor_carver.hpp"

#include "core/flow.hpp"
#include "data/digits.hpp"
#include "generator/floor_finish.hpp"
#include "generator/rooms.hpp"

namespace tarno::generator {
namespace {

namespace fl = data::floor;

constexpr int kShortestFirstWalk = 80;
constexpr int kRestartAttempts = 100;
constexpr int kBaseRoomChance = 12;
constexpr int kRoomChancePerDifficulty = 2;
constexpr int kMonsterRowsPerFloor = 8;
/// Chances of the walk, each one draw: turn when 10r is above kTurnChance,
/// turn left rather than right when 10r is above kLeftChance.
constexpr double kTurnChance = 6;
constexpr double kLeftChance = 5;

/// A value whose low two digits stay and whose hundreds become `high`.
double withHundreds(double value, int high) { return data::digits::withFrom(value, data::digits::kAbove100, high); }

}  // namespace

// For the generator the chance grows from 12 at difficulty 0 to 2 × 9 + 12 = 30 at difficulty 9.
int roomChance(const CarveRules& rules) {
  return rules.carving == Carving::Generator ? kRoomChancePerDifficulty * rules.difficulty + kBaseRoomChance
                                             : kBaseRoomChance;
}

// Takes the floor number counted from 1 and gives a row counted from 0: floor 1 owns rows 0-7 and
// gives 7, floor 30 gives 239.
int guardianMonsterRow(int depth) { return kMonsterRowsPerFloor * depth - 1; }

FloorCarver::FloorCarver(data::Tables& tables, Random& random, CarveRules rules)
    : maze_(tables, random), rules_(rules) {}

void FloorCarver::carve(int floorIndex, int lastFloorIndex) {
  floorIndex_ = floorIndex;
  lastFloorIndex_ = lastFloorIndex;
  // Forgets the stairs of an earlier dungeon, so one carver can start over.
  if (floorIndex == 0) nextStart_ = {0, 0};
  drive(Step::FloorStart, Step::Done, [this](Step step) {
    switch (step) {
      case Step::FloorStart: return beginFloor();
      case Step::WalkLoop: return walkCycle();
      case Step::WalkEnd: return endWalk();
      case Step::WalkRestart: return restartWalk();
      case Step::Finish: return finishFloor();
      case Step::Done: break;
    }
    return Step::Done;
  });
}

FloorCarver::Step FloorCarver::beginFloor() {
  Maze& m = maze_;
  data::Tables& t = m.tables;
  m.StepCount = 0;
  // The first floor always heads north and takes no draw here; the other floors spend one.
  m.WalkDir = floorIndex_ == 0 ? kNorth : m.drawBelow(kHeadings);
  // nextStart_ changes only when down stairs are placed, so a floor begun again after a short walk
  // keeps its up stairs where they were.
  m.moveTo(nextStart_);
  // Every square walled on its west and south sides, without events; the
  // second settings are the generator's to clear (the map editor's caller
  // has cleared them).
  const int layers = rules_.carving == Carving::Generator ? data::kFloorLayers : fl::kLayersPerSetting;
  const Single nothing(0), wall(fl::kWall);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      for (int layer = 0; layer < layers; ++layer) t.FloorMap(x, y, layer) = nothing;
      t.FloorMap(x, y, fl::layer::kWestWall) = wall;
      t.FloorMap(x, y, fl::layer::kSouthWall) = wall;
    }
  }
  m.VisitGrid.fill(kUntouched);
  t.FloorSettings.fill(0);

  // The up stairs keep their own square in the hundreds of their edges.
  const Square up = m.walker();
  t.FloorMap(up.x, up.y, fl::layer::kEvent) = fl::kUpStairs;
  m.visit(up) = kWalked;
  t.FloorMap(up.x, up.y, fl::layer::kWestWall) = withHundreds(fl::kWall, up.x);
  t.FloorMap(up.x, up.y, fl::layer::kSouthWall) = withHundreds(fl::kWall, up.y);
  // Needs no look-around, since every other square is still untouched.
  takeStep(m, kPlainStep);
  m.RestartCount = 0;
  return Step::WalkLoop;
}

FloorCarver::Step FloorCarver::walkCycle() {
  Maze& m = maze_;
  const LookAhead look = lookAround(m);
  // Past this test at least one of the three ways is free, which the choice of side below relies
  // on.
  if (look.aheadBlocked && look.rightBlocked && look.leftBlocked) return Step::WalkEnd;
  // The draw is taken whenever the square ahead is free, whatever the sides hold.
  const bool turn = look.aheadBlocked || (10 * m.draw() > kTurnChance && (!look.leftBlocked || !look.rightBlocked));
  if (turn) {
    // With the right side blocked the left one must be free, so no draw is taken. With the right
    // side free the draw is spent even if the left is blocked, and the walk then turns right.
    const bool left = look.rightBlocked || (10 * m.draw() > kLeftChance && !look.leftBlocked);
    // Three quarter turns one way equal one the other way, so 3 means left and 1 right.
    m.WalkDir = turned(m.WalkDir, left ? 3 : 1);
  }
  // At a chance of 12, a draw of 0.12 or less makes a door step and anything above it a plain
  // step.
  if (100 * m.draw() > roomChance(rules_)) {
    takeStep(m, kPlainStep);
    return Step::WalkLoop;
  }
  takeStep(m, kDoorStep);
  return attachRoom(m) == RoomOutcome::NoExit ? Step::WalkEnd : Step::WalkLoop;
}

FloorCarver::Step FloorCarver::endWalk() {
  Maze& m = maze_;
  // A later walk ends with a joining step, whatever its length, and never places stairs.
  if (m.RestartCount > 0) {
    takeStep(m, kJoiningStep);
    return Step::WalkRestart;
  }
  // 80 steps are enough, 79 are not. The new attempt goes on with fresh draws, so it need not
  // repeat the short walk.
  if (m.StepCount < kShortestFirstWalk) return Step::FloorStart;
  if (floorIndex_ == lastFloorIndex_) {
    placeDeepestSquare();
  } else {
    placeDownStairs();
  }
  return Step::WalkRestart;
}

void FloorCarver::placeDeepestSquare() {
  if (rules_.carving != Carving::Generator) return;
  data::Tables& t = maze_.tables;
  const Square s = maze_.walker();
  // The row goes into the hundreds of the event: with a last index of 9 the depth is 10, the row
  // 79, and the square holds 7900 plus the event code.
  t.FloorMap(s.x, s.y, fl::layer::kEvent) = withHundreds(kGuardianEvent, guardianMonsterRow(lastFloorIndex_ + 1));
  Single& west = t.FloorMap(s.x, s.y, fl::layer::kWestWall);
  west = withHundreds(west, kGuardianFirstItem);
  Single& south = t.FloorMap(s.x, s.y, fl::layer::kSouthWall);
  south = withHundreds(south, kGuardianSecondItem);
}

void FloorCarver::placeDownStairs() {
  data::Tables& t = maze_.tables;
  const Square s = maze_.walker();
  t.FloorMap(s.x, s.y, fl::layer::kEvent) = fl::kDownStairs;
  // The walk may have opened this edge, so its present low digits are kept and only the hundreds
  // replaced. Stairs at (7, 12) put 700 on the west edge and 1200 on the south edge.
  Single& west = t.FloorMap(s.x, s.y, fl::layer::kWestWall);
  west = withHundreds(west, s.x);
  Single& south = t.FloorMap(s.x, s.y, fl::layer::kSouthWall);
  south = withHundreds(south, s.y);
  nextStart_ = s;
}

FloorCarver::Step FloorCarver::restartWalk() {
  Maze& m = maze_;
  // Counts before trying, so attempts 1 to 100 run and the 101st call finishes the floor. It also
  // makes the count non-zero before any later walk can reach endWalk.
  if (++m.RestartCount > kRestartAttempts) return Step::Finish;
  const Square s = m.drawSquare();
  m.moveTo(s);
  // A square already visited uses up its attempt, but no heading is drawn for it.
  if (m.visit(s) != kUntouched) return Step::WalkRestart;
  m.visit(s) = kWalked;
  m.WalkDir = m.drawBelow(kHeadings);
  return Step::WalkLoop;
}

FloorCarver::Step FloorCarver::finishFloor() {
  addDoorsAndClearWalls(maze_);
  // Events go only onto squares that have none, so stairs and guardian must be in place by now.
  if (rules_.carving == Carving::Generator) {
    scatterEvents(maze_, rules_.difficulty);
  } else {
    scatterMonsterSquares(maze_);
  }
  // Comes last and takes no draws. It reads the edge codes as the walks and the door pass left
  // them.
  markRooms(maze_);
  return Step::Done;
}

}  // namespace tarno::generator
