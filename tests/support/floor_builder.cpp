/*
 * Writes walls, events and room marks into the floor map through the floor field functions, and
 * mirrors a whole floor. A square stores its west and south edges, so its north and east edges are
 * written to neighbours. Coordinates wrap at the floor's sides before they reach the map.
 */
#include "support/floor_builder.hpp"

#include "data/digits.hpp"

namespace tarno::test {
namespace fl = data::floor;
namespace {

constexpr int kSide = data::kFloorSide;
// The remainder of a negative number is negative in C++, hence the added side: on a floor of 20,
// -1 gives (-1 + 20) % 20 = 19.
int wrap(int v) { return (v % kSide + kSide) % kSide; }

}  // namespace

FloorBuilder& FloorBuilder::clear() {
  t_.FloorMap.fill(0);
  return *this;
}

FloorBuilder& FloorBuilder::wall(int x, int y, Edge side, int code) {
  x = wrap(x);
  y = wrap(y);
  switch (side) {
    // On the top row, y = 19, the square above is wrap(20) = 0, so the edge is stored on the
    // bottom row.
    case Edge::kNorth: fl::setSouthWall(t_, x, wrap(y + 1), code); break;
    case Edge::kEast: fl::setWestWall(t_, wrap(x + 1), y, code); break;
    case Edge::kSouth: fl::setSouthWall(t_, x, y, code); break;
    case Edge::kWest: fl::setWestWall(t_, x, y, code); break;
  }
  return *this;
}

FloorBuilder& FloorBuilder::enclose(int x, int y) {
  for (Edge e : {Edge::kNorth, Edge::kEast, Edge::kSouth, Edge::kWest}) wall(x, y, e);
  return *this;
}

FloorBuilder& FloorBuilder::allWalls() {
  // West and south edges are enough: the other two sides of a square are the west and south edges
  // of its neighbours.
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) wall(x, y, Edge::kWest).wall(x, y, Edge::kSouth);
  return *this;
}

FloorBuilder& FloorBuilder::event(int x, int y, int code, std::array<int, 4> parameters, int setting) {
  x = wrap(x);
  y = wrap(y);
  fl::placeEvent(t_, x, y, setting, code, parameters[0]);
  // Starts at 1 because placeEvent has already been given parameter 0.
  for (int j = 1; j < fl::kParameterCount; ++j) fl::setParameter(t_, x, y, setting, j, parameters[std::size_t(j)]);
  return *this;
}

FloorBuilder& FloorBuilder::room(int x, int y, fl::RoomMark mark) {
  fl::setRoomMark(t_, wrap(x), wrap(y), mark);
  return *this;
}

int mirroredWallCode(int code) {
  switch (code) {
    case fl::kOneWayDoorEast: return fl::kOneWayDoorWest;
    case fl::kOneWayDoorWest: return fl::kOneWayDoorEast;
    case fl::kOneWayClearWallEast: return fl::kOneWayClearWallWest;
    case fl::kOneWayClearWallWest: return fl::kOneWayClearWallEast;
    case fl::kOneWayHiddenDoorEast: return fl::kOneWayHiddenDoorWest;
    case fl::kOneWayHiddenDoorWest: return fl::kOneWayHiddenDoorEast;
    default: return code;
  }
}

// East is 1 and gives 3, west is 3 and gives 1; north gives 4 % 4 = 0, and south stays 2.
int mirroredFacing(int facing) { return (4 - facing) % 4; }

void mirrorFloor(data::Tables& t) {
  // Reading goes through the old map because the loop overwrites its sources: column 19 takes from
  // column 0, which was replaced first.
  const auto old = t.FloorMap;
  for (int x = 0; x < kSide; ++x) {
    const int from = kSide - 1 - x;
    for (int y = 0; y < kSide; ++y) {
      for (int l = 0; l < data::kFloorLayers; ++l) t.FloorMap(x, y, l) = old(from, y, l);
      // The west edge of the mirrored square was the east edge of the square it
      // came from; the hundreds of layer 1 stay with the square itself.
      const int westCode = data::digits::pair(old(wrap(from + 1), y, fl::layer::kWestWall), 0);
      // Comes after the layers are copied, which would otherwise overwrite it. For x = 3 the
      // square comes from 16, and its west code from the west edge of 17.
      fl::setWestWall(t, x, y, mirroredWallCode(westCode));
      // A south edge moves with its square, so just its code is mirrored.
      fl::setSouthWall(t, x, y, mirroredWallCode(fl::southWall(t, x, y)));
    }
  }
}

}  // namespace tarno::test
