#include "generator/floor_finish.hpp"

#include <array>

namespace tarno::generator {
namespace {

namespace fl = data::floor;

constexpr int kWallRounds = 20;
constexpr int kEventRounds = 10;
constexpr int kPitBelow = 2;      ///< the pit's threshold lies this far below the difficulty
constexpr int kMonsterAbove = 2;  ///< and the monster square's this far above it
constexpr int kMapMonsterThreshold = 2;

bool isRoomStatus(int visit) { return visit == kRoomCell || visit == kEnteredByDoor; }

/// Draws a random square; its event becomes `code` when it has none.
void placeOnFreeSquare(Maze& m, int code) {
  const Square s = m.drawSquare();
  if (lowCode(m.tables, s, fl::layer::kEvent) == fl::kPlainFloor) setLowCode(m.tables, s, fl::layer::kEvent, code);
}

/// One test of an event round: a draw, and a square when 10r ≤ threshold.
void tryEvent(Maze& m, int threshold, int code) {
  if (10 * m.draw() <= threshold) placeOnFreeSquare(m, code);
}

/// Whether a room square touches a corridor (or an untouched square) through
/// an open edge, its neighbours taken west, east, south, north.
bool opensOntoCorridor(const Maze& m, Square s) {
  for (int heading : {kWest, kEast, kSouth, kNorth}) {
    if (m.visit(neighbour(s, heading)) < kRoomCell && edgeCode(m.tables, edgeOfStep(s, heading)) == fl::kOpen) {
      return true;
    }
  }
  return false;
}

}  // namespace

void addDoorsAndClearWalls(Maze& m) {
  for (int round = 1; round <= kWallRounds; ++round) {
    const int layer = round % 2 + 1;  // odd rounds south edges, even rounds west edges
    for (int code : {fl::kDoor, fl::kClearWall}) {
      const Square s = m.drawSquare();
      if (lowCode(m.tables, s, layer) == fl::kWall) setLowCode(m.tables, s, layer, code);
    }
  }
}

void scatterEvents(Maze& m, int difficulty) {
  for (int round = 0; round < kEventRounds; ++round) {
    tryEvent(m, difficulty, fl::kRotatingFloor);
    tryEvent(m, difficulty - kPitBelow, fl::kPit);
    tryEvent(m, difficulty + kMonsterAbove, fl::kRandomMonster);
  }
}

void scatterMonsterSquares(Maze& m) {
  for (int round = 0; round < kEventRounds; ++round) tryEvent(m, kMapMonsterThreshold, fl::kRandomMonster);
}

void markRooms(Maze& m) {
  // A square that loses its status counts at once for the squares after it;
  // passes repeat until one changes nothing.
  for (bool changed = true; changed;) {
    changed = false;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const Square s{x, y};
        if (isRoomStatus(m.visit(s)) && opensOntoCorridor(m, s)) {
          m.visit(s) = kWalked;
          changed = true;
        }
      }
    }
  }
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (isRoomStatus(m.VisitGrid(x, y))) setLowCode(m.tables, {x, y}, fl::layer::kRoomMark, int(fl::RoomMark::kRoom));
    }
  }
}

}  // namespace tarno::generator
