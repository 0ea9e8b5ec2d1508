/*
 * Checks the first-person dungeon view by building a floor, placing a party and comparing what
 * draw3dView logs with expected shapes. The same tests follow what a draw does to the tables:
 * which view slots it asks for and which spell effects it ends. Most tests go through draw, which
 * returns the shapes in drawing order, so expected lists depend on order too. The mirror test
 * instead compares sorted shapes of two floors, and the last test compares whole composed pictures
 * with stored ones.
 */
#include "data/parameter_block.hpp"
#include "views/view3d.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "support/floor_builder.hpp"
#include "support/golden.hpp"
#include "views/map_test_rig.hpp"
#include "views/view_slots.hpp"

namespace tarno::views {
namespace {

namespace fl = data::floor;
namespace pe = data::party::element;
using test::Edge;
using test::FloorBuilder;
using Lines = std::vector<std::string>;

std::string line(int x1, int y1, int x2, int y2) { return test::shapeLine("line", x1, y1, x2, y2, 15); }
std::string box(int x1, int y1, int x2, int y2) { return test::shapeLine("box", x1, y1, x2, y2, 15); }

// Takes the left list by value, so the shared constants stay unchanged when rows are joined. Order
// and duplicates are kept, and both count in the comparison.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The corridor below, drawn row by row.
const Lines kOwnSquare{
    line(32, 21, 32, 409),   line(176, 71, 176, 359), line(126, 21, 176, 71),  line(126, 409, 176, 359),
    line(608, 21, 608, 409), line(464, 71, 464, 359), line(464, 71, 514, 21),  line(464, 359, 514, 409),
};
// The near edges of a row repeat the far edges of the row before it: x 176 and 464 are drawn for
// the own square and again here. The joined lists hold such lines twice on purpose.
const Lines kFirstRow{
    line(176, 71, 176, 359),  line(248, 143, 248, 287), line(176, 71, 248, 143),  line(176, 359, 248, 287),
    line(392, 143, 392, 287), line(464, 71, 464, 359),  line(392, 143, 464, 71),  line(392, 287, 464, 359),
};
const Lines kSecondRow{
    line(248, 143, 248, 287), line(284, 179, 284, 251), line(248, 143, 284, 179), line(248, 287, 284, 251),
    line(257, 167, 257, 278), line(275, 185, 275, 260), line(257, 167, 275, 185),  // the door
    line(392, 143, 392, 287), line(356, 179, 356, 251), line(356, 179, 392, 143), line(356, 251, 392, 287),
};
// The closing wall is one box between the far edges of the two side walls, x 302 and 338.
const Lines kThirdRow{
    line(284, 179, 284, 251), line(302, 197, 302, 233), line(284, 179, 302, 197), line(284, 251, 302, 233),
    line(338, 197, 338, 233), line(356, 179, 356, 251), line(338, 197, 356, 179), line(338, 233, 356, 251),
    box(302, 197, 338, 233),
};

class View3dTest : public ::testing::Test {
 protected:
  View3dTest() {
    // One name for all four directions keeps the printed words alike when the mirror test swaps
    // facings.
    for (int f = 0; f < 4; ++f) t.DirectionNames(f) = "N";
  }

  /// A member in roster row `row` of race `race` with dark vision `vision`.
  void addMember(int row, int race, int vision, int condition = data::adventurers::condition::kFit) {
    // The new member goes behind those already counted. Its party cell holds the roster row plus
    // one, so row 0 is stored as 1.
    const int n = int(double(t.PartyState(pe::kMemberCount))) + 1;
    t.PartyState(pe::kMemberCount) = n;
    t.PartyState(pe::kFirstMember + n - 1) = row + 1;
    t.CharacterTable(row, data::adventurers::field::kCondition) = condition;
    data::adventurers::setRace(t, row, race);
    // Vision belongs to the race, not the member: adding a second member of the same race
    // overwrites the vision of the first.
    t.RaceTable(race, 9) = vision;
  }

  /// A corridor running north from the party on (5, 5): its own square and
  /// the three ahead walled on both sides, a door in the left wall two ahead,
  /// and a wall closing it three ahead.
  void buildCorridor() {
    for (int y = 5; y <= 8; ++y) floor.wall(5, y, Edge::kWest).wall(5, y, Edge::kEast);
    floor.door(5, 7, Edge::kWest).wall(5, 8, Edge::kNorth);
    data::party::setPlace(t, {1, 0, 5, 5});
  }

  Lines draw() {
    screen.clear();
    draw3dView(screen, t);
    return test::shapes(screen);
  }

  // The rig has to stay the first member, since the references and the floor builder below are
  // initialised from it.
  test::ViewRig rig;
  data::Tables& t = rig.t;
  platform::Screen& screen = rig.screen;
  FloorBuilder floor{t};
};

TEST_F(View3dTest, CorridorShowsAsFarAsLightOrDarkVisionReaches) {
  buildCorridor();
  struct Case {
    const char* name;
    int timedLight;
    int vision;
    Lines expected;
  };
  // A timed light reads as nature, reach, then three digits of remaining time: 12999 is nature 1,
  // reach 2, 999 left. Dark vision without light sees one row further than its number, so vision 1
  // draws the same picture as reach 2.
  const Case cases[] = {
      {"reach 1", 11999, 0, kOwnSquare + kFirstRow},
      {"reach 2", 12999, 0, kOwnSquare + kFirstRow + kSecondRow},
      {"reach 3", 13999, 0, kOwnSquare + kFirstRow + kSecondRow + kThirdRow},
      {"dark vision 1", 0, 1, kOwnSquare + kFirstRow + kSecondRow},
      {"dark vision 2", 0, 2, kOwnSquare + kFirstRow + kSecondRow + kThirdRow},
  };
  for (const Case& c : cases) {
    // Resetting the count makes row 0 the first member again; otherwise each case would add it to
    // the party once more.
    t.PartyState(pe::kMemberCount) = 0;
    addMember(0, 1, c.vision);
    t.PartyState(pe::kTimedLight) = c.timedLight;
    EXPECT_EQ(draw(), c.expected) << c.name;
  }
}

TEST_F(View3dTest, ShortSightAsksForNoSlotBeyondTheFirstRow) {
  buildCorridor();
  addMember(0, 1, 0);
  t.PartyState(pe::kLight) = 11;  // cast by row 0, reach 1
  // 50 is a filler that this draw does not write, so a cell still holding 50 was not asked for. It
  // covers the 20 slot values and their 20 marks.
  for (int e = 0; e < 40; ++e) t.ViewSlots(e) = 50;
  draw();
  for (int slot = 0; slot < 10; ++slot) EXPECT_NE(int(double(t.ViewSlots(slot))), 50) << slot;
  for (int slot = 10; slot < 20; ++slot) {
    EXPECT_EQ(int(double(t.ViewSlots(slot))), 50) << slot;
    EXPECT_EQ(int(double(t.ViewSlots(slot + kMarkOffset))), 50) << slot;
  }
  // The cell keeps the number of the last slot asked, which here is 7, not the highest one asked.
  EXPECT_EQ(int(double(t.ParameterBlock(viewpb::kSlotAsked))), 7);
}

TEST_F(View3dTest, FarthestFrontsBesideTheWayAreAskedOnlyWhenSeen) {
  buildCorridor();
  addMember(0, 1, 2);
  for (int e = 0; e < 40; ++e) t.ViewSlots(e) = 50;
  draw();
  // Vision 2 reaches the third row, so its slots come into play. The corridor's side walls hide
  // the fronts to the left and right there, and those two stay at 50.
  for (int slot : {15, 18, 19}) EXPECT_NE(int(double(t.ViewSlots(slot))), 50) << slot;
  for (int slot : {16, 17}) EXPECT_EQ(int(double(t.ViewSlots(slot))), 50) << slot;
}

TEST_F(View3dTest, HiddenDoorAheadShowsOnlyUnderALightThatRevealsIt) {
  floor.hiddenDoor(5, 5, Edge::kNorth);
  data::party::setPlace(t, {1, 0, 5, 5});
  addMember(0, 1, 0);
  // The door stands 48 pixels inside the wall box on the left, right and top, and shares its
  // bottom edge at y 359.
  const std::string door = box(224, 119, 416, 359);
  const Lines hidden = draw();
  EXPECT_EQ(std::find(hidden.begin(), hidden.end(), door), hidden.end());
  // 31999 is nature 3 with reach 1; nature 3 is the kind that reveals hidden doors.
  t.PartyState(pe::kTimedLight) = 31999;
  const Lines revealed = draw();
  EXPECT_NE(std::find(revealed.begin(), revealed.end(), box(176, 71, 464, 359)), revealed.end());
  EXPECT_NE(std::find(revealed.begin(), revealed.end(), door), revealed.end());
}

TEST_F(View3dTest, DarkSquareAheadIsFilledAndEndsTheView) {
  floor.event(5, 6, fl::kDarkness);
  data::party::setPlace(t, {1, 0, 5, 5});
  addMember(0, 1, 2);
  // Vision 2 would reach three rows, yet the fill is the only shape: dark vision does not see into
  // the dark square or past it. The fill lies one pixel inside the front's outline of 176,71 to
  // 464,359.
  EXPECT_EQ(draw(), Lines{test::shapeLine("fill", 177, 72, 463, 358, 1)});
}

TEST_F(View3dTest, NeighbourFrontSeenOnlyFromTheCentreShowsItsRightPart) {
  // The party's left side is walled, the square ahead open to its left; the
  // front of that left neighbour is a hidden door and the light reveals it.
  floor.wall(5, 5, Edge::kWest).wall(5, 5, Edge::kEast).wall(5, 6, Edge::kEast).hiddenDoor(4, 6, Edge::kNorth);
  floor.wall(5, 6, Edge::kNorth);
  data::party::setPlace(t, {1, 0, 5, 5});
  addMember(0, 1, 0);
  t.PartyState(pe::kTimedLight) = 31999;
  const Lines drawn = draw();
  // A front one square ahead is 144 pixels wide, 248 to 392 for the middle one, so the left
  // neighbour's would start at x 104. The party's own left wall covers everything up to 176, and
  // the lines are cut there. The door is inset by 24, which puts its right post at 224 and its top
  // at 167.
  for (const std::string& s : {line(176, 143, 248, 143), line(176, 287, 248, 287), line(248, 143, 248, 287),
                               line(176, 167, 224, 167), line(224, 167, 224, 287)})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), s), drawn.end()) << s;
}

TEST_F(View3dTest, MarkersAnnounceEventsAheadByLevelAndDisplayMode) {
  const std::string floorMarker = "text 315,310 ? c13", ceilingMarker = "text 315,95 ? c13";
  struct Case {
    int first, second, layer1, screenDisplay;
    Lines expected;
  };
  // The hundreds digit is the level and the rest the event: 108 is event 8 at level 1, announced
  // in mode 2 but not in mode 0. 208 is level 2, announced in mode 0 but not in mode 1.
  const Case cases[] = {
      {108, 0, 0, 2, {floorMarker}},
      {108, 0, 0, 0, {}},
      {208, 0, 0, 0, {floorMarker}},
      {208, 0, 0, 1, {}},
      {203, 207, 0, 0, {floorMarker, ceilingMarker}},
      {105, 0, 0, 2, {}},                // the anti-magic scope is no marker level
      {105, 0, 200, 0, {floorMarker}},   // its level is held beside the west wall
      {219, 0, 0, 2, {}},                // messages are never announced
  };
  for (const Case& c : cases) {
    floor.clear();
    // Raw cells are written so that a level can be combined freely with a code: layers 0 and 4
    // hold the two event settings, layer 1 the west wall.
    t.FloorMap(5, 6, 0) = c.first;
    t.FloorMap(5, 6, 4) = c.second;
    t.FloorMap(5, 6, 1) = c.layer1;
    t.ParameterBlock(data::pb::kScreenDisplayMode) = c.screenDisplay;
    data::party::setPlace(t, {1, 0, 5, 5});
    Lines markers;
    for (const std::string& s : draw())
      if (s.starts_with("text")) markers.push_back(s);
    EXPECT_EQ(markers, c.expected) << c.first << "/" << c.second << "/" << c.layer1 << " mode " << c.screenDisplay;
  }
}

TEST_F(View3dTest, UnfitCasterEndsItsEffects) {
  addMember(0, 1, 0);
  addMember(3, 2, 0, 11);  // asleep
  // The thousands digit names the caster's roster row: 3024 is row 3, nature 2, reach 4. The timed
  // light has no such digit and ends here together with the bound one.
  t.PartyState(pe::kLight) = 3024;
  t.PartyState(pe::kTimedLight) = 24100;
  t.PartyState(pe::kAcEffect) = 3002;
  t.PartyState(pe::kIdentification) = 3001;
  t.CharacterTable(0, data::adventurers::field::kAcBonus) = 2;
  draw();
  for (int e : {pe::kLight, pe::kTimedLight, pe::kAcEffect, pe::kIdentification})
    EXPECT_EQ(int(double(t.PartyState(e))), 0) << e;
  // The bonus sat on row 0, not on the caster, so ending the protection has to clear the other
  // members as well.
  EXPECT_EQ(int(double(t.CharacterTable(0, data::adventurers::field::kAcBonus))), 0);
}

TEST_F(View3dTest, FitAndPoisonedCasterKeepsItsEffects) {
  addMember(2, 1, 1, 1001);
  // 2021 was cast by row 2, whose condition 1001 has to count as fit although it is not a plain
  // single-digit condition.
  t.PartyState(pe::kLight) = 2021;
  draw();
  EXPECT_EQ(int(double(t.PartyState(pe::kLight))), 2021);
}

// An empty effect element names nobody: an unfit adventurer in roster row 0
// ends no timed light and clears no member's own protection bonus.
TEST_F(View3dTest, UnfitRowZeroEndsOnlyEffectsInForce) {
  addMember(0, 1, 0, data::adventurers::condition::kDead);
  addMember(1, 1, 0);
  t.PartyState(pe::kTimedLight) = 22100;
  t.CharacterTable(1, data::adventurers::field::kAcBonus) = 3;
  draw();
  EXPECT_EQ(int(double(t.PartyState(pe::kTimedLight))), 22100);
  EXPECT_EQ(int(double(t.CharacterTable(1, data::adventurers::field::kAcBonus))), 3);

  // 4 divided by 1000 gives row 0, and because the cell is not zero the effect is in force. The
  // dead row 0 now ends it, and the bonus of row 1 goes too.
  t.PartyState(pe::kAcEffect) = 4;  // cast by row 0
  draw();
  EXPECT_EQ(int(double(t.PartyState(pe::kAcEffect))), 0);
  EXPECT_EQ(int(double(t.CharacterTable(1, data::adventurers::field::kAcBonus))), 0);
}

/// A shape with its x mirrored about 320, ends and corners in a fixed order.
std::string mirrored(const platform::DrawOp& op) {
  using K = platform::DrawOp::Kind;
  // Mirroring swaps left and right, so points are sorted to make drawing direction irrelevant.
  // Lines keep their true ends, because corner ranges would make a rising and a falling diagonal
  // equal.
  std::vector<std::pair<int, int>> points;
  if (op.kind == K::Polygon)
    for (const auto& p : op.points) points.push_back({640 - p.x, p.y});
  else if (op.kind == K::Line)
    points = {{640 - op.x1, op.y1}, {640 - op.x2, op.y2}};
  else  // boxes: their corner ranges
    points = {{std::min(640 - op.x1, 640 - op.x2), std::min(op.y1, op.y2)},
              {std::max(640 - op.x1, 640 - op.x2), std::max(op.y1, op.y2)}};
  std::sort(points.begin(), points.end());
  std::string s = std::to_string(int(op.kind)) + " c" + std::to_string(op.colour);
  for (const auto& [x, y] : points) s += " " + std::to_string(x) + "," + std::to_string(y);
  return s;
}

/// The same with x as drawn, so that mirroring twice compares like with like.
std::string normalised(platform::DrawOp op) {
  // Flipping x here and again in mirrored gives 640 - (640 - x) = x, so both pictures pass through
  // the same sorting and formatting.
  op.x1 = 640 - op.x1;
  op.x2 = 640 - op.x2;
  for (auto& p : op.points) p.x = 640 - p.x;
  return mirrored(op);
}

struct Picture {
  std::vector<std::string> shapes, words;
};

// Shapes are sorted because the mirrored view may draw its left and right sides in the opposite
// order. Words keep their drawing order and are not mirrored, so text has to stand at the same
// place in both views.
Picture picture(const platform::Screen& screen, bool mirror) {
  using K = platform::DrawOp::Kind;
  Picture p;
  for (const auto& op : screen.drawLog()) {
    if (op.kind == K::Line || op.kind == K::Box || op.kind == K::FilledBox || op.kind == K::Polygon)
      p.shapes.push_back(mirror ? mirrored(op) : normalised(op));
    else
      p.words.push_back(test::describe(op) + (op.kind == K::Print ? op.text : ""));
  }
  std::sort(p.shapes.begin(), p.shapes.end());
  return p;
}

TEST_F(View3dTest, MirrorFloorDrawsTheMirrorPicture) {
  // The fixed seed makes the floor the same on each run, so a reported square and facing can be
  // reproduced.
  Random random(7);
  const int codes = fl::kWallCodeCount;
  for (int x = 0; x < data::kFloorSide; ++x)
    for (int y = 0; y < data::kFloorSide; ++y) {
      // Mostly open, so that the view reaches far.
      const auto edge = [&] { return random.next() < 0.5f ? 0 : int(random.next() * codes); };
      floor.wall(x, y, Edge::kWest, edge()).wall(x, y, Edge::kSouth, edge());
      if (random.next() < 0.15f) floor.event(x, y, fl::kDarkness, {}, random.next() < 0.5f ? 0 : 1);
      if (random.next() < 0.1f) floor.event(x, y, fl::kPit, {2});
    }
  const auto mirrorTables = std::make_unique<data::Tables>();
  data::Tables& mirror = *mirrorTables;
  // The map is copied only once it is complete, then mirrored in place; later changes to either
  // floor would break the pairing.
  mirror.FloorMap = t.FloorMap;
  test::mirrorFloor(mirror);
  platform::Screen mirrorScreen{platform::Font::standard()};
  for (int f = 0; f < 4; ++f) mirror.DirectionNames(f) = "N";

  const int lights[] = {11999, 23999, 42999, 31999};
  int compared = 0;
  for (int x = 0; x < data::kFloorSide; ++x)
    for (int y = 0; y < data::kFloorSide; ++y)
      for (int facing = 0; facing < 4; ++facing) {
        // The four facings of one square have four consecutive indices, so each square is seen
        // under all four lights.
        const int light = lights[(x + y + facing) % 4];
        t.PartyState(pe::kTimedLight) = light;
        mirror.PartyState(pe::kTimedLight) = light;
        data::party::setPlace(t, {1, facing, x, y});
        // Only x and the facing change: column 0 pairs with the last column, while y stays the
        // same.
        data::party::setPlace(mirror, {1, test::mirroredFacing(facing), data::kFloorSide - 1 - x, y});
        screen.clear();
        mirrorScreen.clear();
        draw3dView(screen, t);
        draw3dView(mirrorScreen, mirror);
        const Picture a = picture(screen, false), b = picture(mirrorScreen, true);
        ASSERT_EQ(a.shapes, b.shapes) << x << "," << y << " facing " << facing;
        ASSERT_EQ(a.words, b.words) << x << "," << y << " facing " << facing;
        compared += int(a.shapes.size());
      }
  // Guards against passing on two empty pictures, which would compare equal everywhere.
  EXPECT_GT(compared, 0);
}

TEST_F(View3dTest, GoldenPictures) {
  buildCorridor();
  // Has to follow buildCorridor, since it reopens one of the walls built there. The opening, the
  // pit and the dark square bring more than the plain corridor into the pictures.
  floor.event(4, 7, fl::kDarkness).wall(5, 6, Edge::kWest, fl::kOpen).event(5, 6, fl::kPit, {2});
  struct Case {
    const char* name;
    int timedLight;
  };
  // The middle case uses nature 2, which lights dark squares within its reach; the other two use
  // nature 1, which does not.
  for (const Case& c : {Case{"view3d_reach1", 11999}, Case{"view3d_reach2_lit", 22999}, Case{"view3d_reach3", 13999}}) {
    t.PartyState(pe::kTimedLight) = c.timedLight;
    draw();
    test::expectMatchesGolden(screen.composed(), c.name);
  }
}

}  // namespace
}  // namespace tarno::views
