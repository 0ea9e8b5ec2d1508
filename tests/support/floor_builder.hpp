/// Builds test floors in `FloorMap` square by square: walls and doors on any
/// side of a square, events with their parameters, room marks. Also mirrors a
/// whole floor west to east, for tests that compare a view with its mirror.
#pragma once

#include <array>

#include "data/fields/floor.hpp"
#include "data/tables.hpp"

namespace tarno::test {

/// A side of a square, numbered like the facings (0 north ... 3 west).
enum class Edge : int { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

/// Writes into the tables' current floor. Each call returns the builder, so a
/// floor reads as one chain:
///   FloorBuilder(t).wall(3, 4, Edge::kWest).door(3, 4, Edge::kNorth).room(3, 4);
class FloorBuilder {
 public:
  explicit FloorBuilder(data::Tables& tables) : t_(tables) {}

  /// Every layer of every square back to 0: open floor everywhere.
  FloorBuilder& clear();
  /// The edge on `side` of (x, y), stored where the floor keeps it (the north
  /// edge as the south edge of the square above, the east edge as the west
  /// edge of the square to the right, wrapping). Its other digits are kept.
  FloorBuilder& wall(int x, int y, Edge side, int code = data::floor::kWall);
  FloorBuilder& door(int x, int y, Edge side) { return wall(x, y, side, data::floor::kDoor); }
  FloorBuilder& hiddenDoor(int x, int y, Edge side) { return wall(x, y, side, data::floor::kHiddenDoor); }
  /// Walls on all four sides of (x, y).
  FloorBuilder& enclose(int x, int y);
  /// Walls on every edge of the floor.
  FloorBuilder& allWalls();
  /// An event with its four parameters in one of the square's settings; the
  /// walls stored in the same layers keep their codes.
  FloorBuilder& event(int x, int y, int code, std::array<int, 4> parameters = {},
                      int setting = data::floor::kFirstSetting);
  FloorBuilder& room(int x, int y, data::floor::RoomMark mark = data::floor::RoomMark::kRoom);

 private:
  data::Tables& t_;
};

/// The code that an edge's mirror image holds: the eastward and westward
/// one-sided codes trade places, every other code stays.
int mirroredWallCode(int code);
/// The facing seen in a west-east mirror: east and west trade places.
int mirroredFacing(int facing);
/// Replaces the floor by its mirror image about the north-south axis: square
/// (x, y) moves to (19 − x, y) with its events and parameters, every edge
/// moves with it and one-sided codes turn to face the mirrored way.
void mirrorFloor(data::Tables& t);

}  // namespace tarno::test
