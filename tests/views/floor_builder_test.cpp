/*
 * Builds floors with FloorBuilder on fresh tables and reads them back through the floor accessors,
 * checking where each wall is stored and how mirroring changes it. A square stores its west and
 * south walls; its east and north walls belong to the neighbour, wrapping round the 20 by 20
 * floor.
 */
#include "support/floor_builder.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "data/fields/floor.hpp"

namespace tarno::test {
namespace {

namespace fl = data::floor;

TEST(FloorBuilderTest, StoresEachSideWhereTheFloorKeepsIt) {
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  FloorBuilder(t)
      .event(0, 0, fl::kAntiMagic, {1, 2})
      .wall(0, 0, Edge::kWest, fl::kDoor)
      .wall(19, 19, Edge::kNorth, fl::kHiddenDoor)
      .wall(19, 3, Edge::kEast)
      .room(2, 2);
  EXPECT_EQ(fl::westWall(t, 0, 0), fl::kDoor);
  EXPECT_EQ(fl::parameter(t, 0, 0, 0, 1), 2);  // the wall kept the marker level beside it
  EXPECT_EQ(fl::southWall(t, 19, 0), fl::kHiddenDoor);
  EXPECT_EQ(fl::westWall(t, 0, 3), fl::kWall);
  EXPECT_EQ(fl::roomMark(t, 2, 2), fl::RoomMark::kRoom);
}

TEST(FloorBuilderTest, MirrorMovesSquaresAndTurnsOneSidedCodes) {
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  FloorBuilder(t)
      .event(3, 4, fl::kSwamp, {5, 2})
      .wall(3, 4, Edge::kEast, fl::kOneWayDoorEast)
      .wall(3, 4, Edge::kWest, fl::kOneWayClearWallNorth)
      .wall(3, 4, Edge::kSouth, fl::kOneWayHiddenDoorWest);
  const auto original = t.FloorMap;
  mirrorFloor(t);
  // Column x becomes 19 - x, so 3 goes to 16.
  EXPECT_EQ(fl::eventCode(t, 16, 4, 0), fl::kSwamp);
  EXPECT_EQ(fl::parameter(t, 16, 4, 0, 1), 2);
  // The old east wall is now on side 3, the west, so its one-way code turns too; a code pointing
  // north stays.
  EXPECT_EQ(fl::edgeWall(t, 16, 4, 3), fl::kOneWayDoorWest);
  EXPECT_EQ(fl::edgeWall(t, 16, 4, 1), fl::kOneWayClearWallNorth);
  EXPECT_EQ(fl::southWall(t, 16, 4), fl::kOneWayHiddenDoorEast);
  mirrorFloor(t);
  EXPECT_EQ(t.FloorMap, original);
}

}  // namespace
}  // namespace tarno::test
