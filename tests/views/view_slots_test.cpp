#include "data/editor_parameter_block.hpp"
#include "views/view_slots.hpp"

#include <gtest/gtest.h>


#include "core/random.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "support/floor_builder.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::views {
namespace {

namespace fl = data::floor;
using test::Edge;
using test::FloorBuilder;

class ViewSlotsTest : public tarno::test::FreshTables {
 protected:
  void place(int x, int y, int facing) { data::party::setPlace(t, {1, facing, x, y}); }
  int value(int slot) const { return int(double(t.ViewSlots(slot))); }
  int mark(int slot) const { return int(double(t.ViewSlots(slot + kMarkOffset))); }

  FloorBuilder floor{t};
};

TEST_F(ViewSlotsTest, DecodesEveryCodeByTheDirectionOfView) {
  // Rows: code, then the view looking north, east, south, west.
  const int rows[][5] = {
      {0, 2, 2, 2, 2},  {1, 3, 3, 3, 3},  {2, 0, 0, 0, 0},  {3, 1, 1, 1, 1},  {4, 3, 0, 3, 3},
      {5, 3, 3, 3, 0},  {6, 0, 3, 3, 3},  {7, 3, 3, 0, 3},  {8, 3, 2, 3, 3},  {9, 3, 3, 3, 2},
      {10, 2, 3, 3, 3}, {11, 3, 3, 2, 3}, {12, 3, 1, 3, 3}, {13, 3, 3, 3, 1}, {14, 1, 3, 3, 3},
      {15, 3, 3, 1, 3}, {16, 2, 2, 2, 2}, {17, 3, 3, 3, 3}, {99, 3, 3, 3, 3}, {1206, 0, 3, 3, 3},
  };
  for (const auto& r : rows)
    for (int direction = 0; direction < 4; ++direction)
      EXPECT_EQ(viewValueOf(r[0], direction), r[direction + 1]) << "code " << r[0] << " looking " << direction;
}

TEST_F(ViewSlotsTest, FindsEachSlotsEdgeAcrossTheWrap) {
  struct Case {
    int x, y, facing, slot;
    int edgeX, edgeY, layer;  // where the slot's edge is stored
  };
  const Case cases[] = {
      {19, 19, 0, 0, 19, 0, 2}, {19, 7, 1, 0, 0, 7, 1}, {0, 4, 0, 3, 0, 4, 1},
      {5, 5, 1, 7, 7, 4, 1},    {0, 4, 0, 1, 19, 5, 2},  {5, 5, 0, 19, 6, 8, 1},
  };
  for (const Case& c : cases) {
    floor.clear();
    t.FloorMap(c.edgeX, c.edgeY, c.layer) = fl::kWall;
    place(c.x, c.y, c.facing);
    askSlot(t, c.slot);
    EXPECT_EQ(value(c.slot), kWallSeen) << c.x << "," << c.y << " facing " << c.facing << " slot " << c.slot;
    EXPECT_EQ(int(double(t.ParameterBlock(data::pb::kViewSlotAsked))), c.slot);
  }
}

TEST_F(ViewSlotsTest, OneSidedDoorShowsOnlyInItsDirection) {
  floor.wall(3, 3, Edge::kNorth, fl::kOneWayDoorNorth);
  place(3, 3, 0);
  askSlot(t, 0);
  EXPECT_EQ(value(0), kDoorSeen);
  place(3, 4, 2);
  askSlot(t, 0);
  EXPECT_EQ(value(0), kWallSeen);
  place(2, 4, 1);  // the same edge as the right side wall of the square ahead, looking south
  askSlot(t, 9);
  EXPECT_EQ(value(9), kWallSeen);
}

TEST_F(ViewSlotsTest, MarksDarkZonesByLightKindAndReach) {
  // The square beyond slot 0 (party on (5, 5) facing north) is (5, 6); the
  // square beyond slot 8 is (4, 6), and beyond slot 1 too.
  struct Case {
    int first, second;
    int bound, timed, viewMode;
    int slot, mark;
  };
  const Case cases[] = {
      {0, 6, 0, 0, 0, 0, 6},          // second setting alone darkens
      {6, 0, 0, 0, 0, 0, 6},          // first setting alone darkens
      {0, 6, 21, 0, 0, 0, 30},        // nature 2 reach 1 lights depth 0
      {0, 6, 21, 0, 0, 8, 6},         // ... but not depth 1
      {0, 6, 21, 0, 0, 1, 30},        // the same square, seen as beyond slot 1, is lit
      {0, 6, 31, 0, 0, 0, 6},         // nature 3 never lights
      {0, 6, 11, 0, 0, 0, 6},         // nature 1 never lights
      {0, 6, 20, 0, 0, 0, 6},         // reach 0 lights nothing
      {0, 6, 0, 23999, 0, 8, 30},     // timed nature 2 reach 3
      {0, 6, 0, 33999, 0, 0, 6},      // timed nature 3
      {0, 6, 0, 41999, 0, 0, 30},     // timed nature 4
      {0, 6, 0, 19999, 0, 0, 6},      // timed nature 1
      {0, 6, 24, 0, 99, 0, 6},        // dark areas shown regardless of light
      {30, 6, 0, 0, 0, 0, 30},        // a first code of 30 reads as lit: not dark
      {19, 0, 0, 0, 0, 0, 19},        // a lit or plain square keeps its first code
  };
  for (const Case& c : cases) {
    floor.clear().event(5, 6, c.first).event(5, 6, c.second, {}, fl::kSecondSetting);
    floor.event(4, 6, c.first).event(4, 6, c.second, {}, fl::kSecondSetting);
    place(5, 5, 0);
    t.PartyState(data::party::element::kLight) = c.bound;
    t.PartyState(data::party::element::kTimedLight) = c.timed;
    t.ParameterBlock(data::pb::kViewMode) = c.viewMode;
    askSlot(t, c.slot);
    EXPECT_EQ(mark(c.slot), c.mark) << c.first << "/" << c.second << " light " << c.bound << "/" << c.timed
                                    << " mode " << c.viewMode << " slot " << c.slot;
  }
}

TEST_F(ViewSlotsTest, AskingWritesOnlyTheSlotAsked) {
  for (int e = 0; e < 40; ++e) t.ViewSlots(e) = 50;
  place(5, 5, 0);
  askSlot(t, 7);
  for (int e = 0; e < 40; ++e) {
    if (e != 7 && e != 27) {
      EXPECT_EQ(int(double(t.ViewSlots(e))), 50) << e;
    }
  }
  askEditorSlot(t, 12);
  EXPECT_EQ(int(double(t.ViewSlots(32))), 50);
}

TEST_F(ViewSlotsTest, OwnEdgeReadsThePartySquaresFourSides) {
  floor.wall(6, 6, Edge::kNorth, fl::kDoor)
      .wall(6, 6, Edge::kEast, fl::kHiddenDoor)
      .wall(6, 6, Edge::kSouth, fl::kOneWayClearWallSouth)
      .wall(6, 6, Edge::kWest, fl::kOneWayClearWallEast);
  place(6, 6, 0);
  EXPECT_EQ(ownEdgeView(t, 0), kDoorSeen);
  EXPECT_EQ(ownEdgeView(t, 1), kHiddenDoorSeen);
  EXPECT_EQ(ownEdgeView(t, 2), kOpenSeen);
  EXPECT_EQ(ownEdgeView(t, 3), kWallSeen);
}

TEST_F(ViewSlotsTest, EditorSlotsMatchThePartysSlotsEverywhere) {
  Random random(20240611);
  for (int x = 0; x < data::kFloorSide; ++x)
    for (int y = 0; y < data::kFloorSide; ++y) {
      floor.wall(x, y, Edge::kWest, int(random.next() * 18)).wall(x, y, Edge::kSouth, int(random.next() * 18));
      if (random.next() < 0.2f) floor.event(x, y, fl::kDarkness);
    }
  t.PartyState(data::party::element::kLight) = 23;
  for (int x = 0; x < data::kFloorSide; ++x)
    for (int y = 0; y < data::kFloorSide; ++y)
      for (int facing = 0; facing < 4; ++facing) {
        place(x, y, facing);
        t.EditorParameterBlock(data::epb::kViewerX) = x;
        t.EditorParameterBlock(data::epb::kViewerY) = y;
        t.EditorParameterBlock(data::epb::kViewerFacing) = facing;
        for (int slot = 0; slot < kViewSlotCount; ++slot) {
          askSlot(t, slot);
          const int party = value(slot), marked = mark(slot);
          t.ViewSlots(slot) = 50;
          askEditorSlot(t, slot);
          ASSERT_EQ(value(slot), party) << x << "," << y << " facing " << facing << " slot " << slot;
          ASSERT_EQ(mark(slot), marked);
        }
      }
}

}  // namespace
}  // namespace tarno::views
