/*
 * Checks the three-dimensional corridor picture by setting up a small floor and a party in the
 * tables, drawing once and comparing the shapes in the screen's log. The fixture's draw() is the
 * usual way in: it stores the mode and the test-play value, clears the screen, draws and returns
 * the shapes in drawing order. Most cases change one light, status or wall and look at whether the
 * farther row, the dark fill or a single shape comes or goes. The last two compare pixels instead,
 * one against a mirrored floor and one against a stored picture.
 */
#include "views/corridor_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "support/floor_builder.hpp"
#include "support/golden.hpp"
#include "views/map_test_rig.hpp"

namespace tarno::views {
namespace {

using test::Edge;
using test::FloorBuilder;
namespace fl = data::floor;
namespace pt = data::party;

// Indices into ParameterBlock. The modes used here are 0 and 99 for the editor's previews and 1
// and 2 for the party's own view.
constexpr int kMode = 41;
constexpr int kTestPlay = 42;

// A shape is written as its kind, two corners and a colour. The fills lie one pixel inside the
// frame, so clearing or darkening the panel leaves the border standing.
const std::string kFrame = "box 351,98-639,292 c15";
const std::string kCleared = "fill 352,99-638,291 c0";
const std::string kDarkened = "fill 352,99-638,291 c1";

/// A corridor running north from (5, 5): walls on both sides of (5, 5) to
/// (5, 8), a door across its north end at (5, 7). One member (roster row 0),
/// fit, of a race without dark vision, at (5, 5) facing north.
class CorridorViewTest : public ::testing::Test, protected test::ViewRig {
 protected:
  CorridorViewTest() {
    FloorBuilder b(t);
    b.clear();
    for (int y = 5; y <= 8; ++y) b.wall(5, y, Edge::kWest).wall(5, y, Edge::kEast);
    b.door(5, 7, Edge::kNorth);
    t.PartyState(pt::element::kMemberCount) = 1;
    // Party slots hold the roster row plus one: 1 here means row 0 of CharacterTable, and a 4 in
    // later cases means row 3.
    t.PartyState(1) = 1;
    t.CharacterTable(0, 0) = 1;
    pt::setPlace(t, {.floor = 1, .facing = pt::kNorth, .x = 5, .y = 5});
    // The editor keeps a place of its own. It is set to the party's square, so that previews and
    // party views can be compared with the same lists.
    t.EditorParameterBlock(11) = 5;
    t.EditorParameterBlock(12) = 5;
    t.EditorParameterBlock(13) = 0;
  }

  std::vector<std::string> draw(int mode, int testPlay = 0) {
    t.ParameterBlock(kMode) = mode;
    t.ParameterBlock(kTestPlay) = testPlay;
    screen.clear();
    drawCorridorView(screen, t);
    // The drawing may change the mode while it works, as long as it puts it back.
    EXPECT_EQ(double(t.ParameterBlock(kMode)), mode) << "the caller's mode comes back";
    return test::shapes(screen);
  }

  static bool has(const std::vector<std::string>& drawn, const std::string& shape) {
    for (const auto& s : drawn)
      if (s == shape) return true;
    return false;
  }
};

// The order counts, since whole lists are compared. The openings are centred on (495, 195) and
// halve with each row: 72 pixels to each side at x 423 and 567, then 36 at 459 and 531.
const std::vector<std::string> kNearRows = {
    kFrame,
    kCleared,
    // slots 3 and 4: the side walls of the viewer's square
    "line 423,123-423,267 c15", "line 398,98-423,123 c15", "line 398,292-423,267 c15",
    "line 567,123-567,267 c15", "line 567,123-592,98 c15", "line 567,267-592,292 c15",
    // slots 8 and 9: the side walls of the square ahead
    "line 423,123-423,267 c15", "line 459,159-459,231 c15", "line 423,123-459,159 c15", "line 423,267-459,231 c15",
    "line 531,159-531,231 c15", "line 567,123-567,267 c15", "line 531,159-567,123 c15", "line 531,231-567,267 c15",
};
// The next opening reaches 18 pixels to each side, x 477 to 513. The door stands 6 pixels in from
// the left, right and top of the wall and shares its bottom line.
const std::vector<std::string> kRowTwo = {
    // slots 13 and 14, then slot 10 with its door
    "line 459,159-459,231 c15", "line 477,177-477,213 c15", "line 459,159-477,177 c15", "line 459,231-477,213 c15",
    "line 531,159-531,231 c15", "line 513,177-513,213 c15", "line 513,177-531,159 c15", "line 513,213-531,231 c15",
    "box 477,177-513,213 c15", "box 483,183-507,213 c15",
};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(CorridorViewTest, ThePreviewDrawsTheCorridorAsFarAsItsGates) {
  // There is no light and no dark vision in the fixture, so the second row shows that a preview
  // does not ask for either.
  EXPECT_EQ(draw(0), joined(kNearRows, kRowTwo));
  EXPECT_EQ(draw(99), joined(kNearRows, kRowTwo));
}

TEST_F(CorridorViewTest, ThePartySeesBeyondTheFirstRowOnlyWithLightOrDarkVision) {
  struct Case {
    const char* name;
    double light, timedLight, race;
    bool rowTwo;
  };
  // The last digit of a light is its reach and the digit before it the kind: 21 reaches one row,
  // 22 two. A timed light has them in its ten thousands and thousands, so 22999 is also kind 2
  // with reach 2.
  const std::vector<Case> cases = {
      {"no light", 0, 0, 0, false},
      {"light of reach 1", 21, 0, 0, false},
      {"light of reach 2", 22, 0, 0, true},
      {"timed light of reach 2", 0, 22999, 0, true},
      {"dark vision 1", 0, 0, 1, true},
  };
  t.RaceTable(1, 9) = 1;
  for (const Case& c : cases) {
    t.PartyState(pt::element::kLight) = c.light;
    t.PartyState(pt::element::kTimedLight) = c.timedLight;
    // The race is kept in the thousands of this field, so 1000 is race 1, whose dark vision was
    // set above.
    t.CharacterTable(0, 1) = c.race * 1000;
    EXPECT_EQ(draw(1), c.rowTwo ? joined(kNearRows, kRowTwo) : kNearRows) << c.name;
  }
}

TEST_F(CorridorViewTest, DarkVisionCountsOnlyForFitMembers) {
  t.RaceTable(1, 9) = 2;
  t.CharacterTable(0, 1) = 1000;
  // A status of 1001 still counts as fit and 11 does not, so the test is not simply whether the
  // value equals 1.
  t.CharacterTable(0, 0) = 1001;
  EXPECT_EQ(draw(1), joined(kNearRows, kRowTwo));
  t.CharacterTable(0, 0) = 11;
  EXPECT_EQ(draw(1), kNearRows);
}

TEST_F(CorridorViewTest, AnUnfitCasterLosesHisEffectsBeforeTheReachCounts) {
  t.PartyState(0) = 2;
  t.PartyState(2) = 4;
  t.CharacterTable(3, 0) = 101;  // paralysed
  t.CharacterTable(0, 8) = 2;
  t.CharacterTable(3, 8) = 2;
  // The thousands name the caster's roster row: 3022 is a light of kind 2 and reach 2 cast by row
  // 3, who is paralysed. Were it counted before it ended, the second row would show. The timed
  // light that remains reaches one row.
  t.PartyState(pt::element::kLight) = 3022;
  t.PartyState(pt::element::kAcEffect) = 3002;
  t.PartyState(pt::element::kIdentification) = 3003;
  t.PartyState(pt::element::kTimedLight) = 11050;
  EXPECT_EQ(draw(2), kNearRows);
  EXPECT_EQ(double(t.PartyState(pt::element::kLight)), 0);
  EXPECT_EQ(double(t.PartyState(pt::element::kAcEffect)), 0);
  EXPECT_EQ(double(t.PartyState(pt::element::kIdentification)), 0);
  EXPECT_EQ(double(t.PartyState(pt::element::kTimedLight)), 11050) << "the timed light has no caster";
  EXPECT_EQ(double(t.CharacterTable(0, 8)), 0);
  EXPECT_EQ(double(t.CharacterTable(3, 8)), 0);
}

TEST_F(CorridorViewTest, AnUnfitFirstMemberEndsNoEffectThatIsNotInForce) {
  t.PartyState(0) = 2;
  t.PartyState(1) = 1;
  t.PartyState(2) = 2;
  t.CharacterTable(0, 0) = 20000;  // roster row 0 is dead
  t.CharacterTable(1, 0) = 1;
  t.CharacterTable(1, 8) = 3;
  // An effect of 0 would read as cast by row 0, who is dead here. The drawing must see that
  // nothing is in force before it looks for a caster, or it would wipe the bonus of row 1.
  t.PartyState(pt::element::kAcEffect) = 0;
  draw(2);
  EXPECT_EQ(double(t.CharacterTable(1, 8)), 3) << "no protection is in force, so nobody's bonus is touched";
  t.PartyState(pt::element::kLight) = 22;  // cast by row 0
  draw(2);
  EXPECT_EQ(double(t.PartyState(pt::element::kLight)), 0);
}

TEST_F(CorridorViewTest, TheEditorsPreviewLeavesThePartyAsItWas) {
  t.PartyState(pt::element::kAcEffect) = 3002;
  t.CharacterTable(3, 0) = 20000;
  t.PartyState(0) = 2;
  t.PartyState(2) = 4;
  // Moves the editor's place away from the party's, so that a preview which left its own place in
  // the party's state would be noticed.
  t.EditorParameterBlock(11) = 12;
  draw(99);
  EXPECT_EQ(pt::place(t), (pt::Place{.floor = 1, .facing = pt::kNorth, .x = 5, .y = 5}));
  EXPECT_EQ(double(t.PartyState(pt::element::kAcEffect)), 3002);
}

TEST_F(CorridorViewTest, ADarkSquareDarkensThePanelByMode) {
  FloorBuilder(t).event(5, 5, fl::kDarkness);
  // On a dark square the fill is the last shape. No wall is drawn, not even those of the square
  // itself.
  EXPECT_EQ(draw(1), (std::vector<std::string>{kFrame, kCleared, kDarkened}));
  EXPECT_EQ(draw(99), (std::vector<std::string>{kFrame, kCleared, kDarkened}));
  EXPECT_FALSE(has(draw(0), kDarkened));
  t.PartyState(pt::element::kLight) = 21;
  EXPECT_FALSE(has(draw(1), kDarkened)) << "a light of kind 2 sees into darkness";
  // The light goes out first, so that the next check rests on the timed light alone. Its 20000 is
  // kind 2 with reach 0, which shows that the kind decides here.
  t.PartyState(pt::element::kLight) = 0;
  t.PartyState(pt::element::kTimedLight) = 20000;
  EXPECT_FALSE(has(draw(1), kDarkened));
}

TEST_F(CorridorViewTest, ASquareDarkOnlyInItsSecondSettingNeverDarkensThePanel) {
  FloorBuilder(t).event(5, 5, fl::kDarkness, {}, fl::kSecondSetting);
  EXPECT_FALSE(has(draw(1), kDarkened));
}

TEST_F(CorridorViewTest, TestPlayShowsThePartysViewAndItsCaptions) {
  FloorBuilder(t).event(5, 6, fl::kDarkness);  // the square ahead
  // Mode 0 alone would ignore darkness, as an earlier case shows. The test-play value 3 switches
  // to the party's view, and the fill lies one pixel inside the opening from 423 to 567.
  const auto drawn = draw(0, 3);
  EXPECT_TRUE(has(drawn, "fill 424,124-566,266 c1")) << "darkness counts in test play";
  EXPECT_EQ(screen.rowUtf8(0), std::string(9, ' ') + "テストプレイ");
  EXPECT_EQ(screen.rowUtf8(4), std::string(56, ' ') + "３キーで３Ｄ表示に戻る");
  draw(0, 1);
  EXPECT_EQ(screen.rowUtf8(0), "") << "no captions in the editor after a test play";
}

TEST_F(CorridorViewTest, AHiddenDoorIsADoorOnlyUnderAHiddenDoorLight) {
  FloorBuilder(t).hiddenDoor(5, 7, Edge::kNorth);
  // Both lights have reach 2 and differ only in kind, 2 against 3, so the door's inner box depends
  // on the kind and not on the distance.
  t.PartyState(pt::element::kTimedLight) = 22999;
  EXPECT_FALSE(has(draw(1), "box 483,183-507,213 c15"));
  t.PartyState(pt::element::kTimedLight) = 32999;
  EXPECT_TRUE(has(draw(1), "box 483,183-507,213 c15"));
}

TEST_F(CorridorViewTest, AWallBesideTheSquareAheadShowsByItsSightRoutes) {
  // Open to the left of the viewer and ahead: the front wall of the square
  // ahead-left is seen whole, or only its outer part once the square ahead is closed.
  FloorBuilder b(t);
  b.clear().wall(4, 6, Edge::kNorth);
  auto drawn = draw(0);
  EXPECT_TRUE(has(drawn, "box 387,159-459,231 c15"));
  // Closes the route through the square ahead. What is left is the view through the square to the
  // left, which shows only the outer half of the wall, x 387 to 423 of 387 to 459.
  b.wall(5, 6, Edge::kWest);
  drawn = draw(0);
  EXPECT_FALSE(has(drawn, "box 387,159-459,231 c15"));
  EXPECT_TRUE(has(drawn, "line 387,159-423,159 c15"));
  // The wall at the viewer's left closes the other route as well, and the outer half goes too.
  b.wall(5, 5, Edge::kWest).wall(5, 5, Edge::kNorth, fl::kOpen);
  drawn = draw(0);
  EXPECT_FALSE(has(drawn, "line 387,159-423,159 c15"));
}

/// Walls and darkness only: the door lines of the deeper side slots are
/// drawn where they are one pixel off their mirror image.
TEST_F(CorridorViewTest, AMirroredFloorDrawsTheMirrorImage) {
  // A fixed seed gives the same floor on each run, so a failing square can be looked at again.
  Random random(11);
  FloorBuilder b(t);
  b.clear();
  for (int x = 0; x < data::kFloorSide; ++x)
    for (int y = 0; y < data::kFloorSide; ++y) {
      const auto edge = [&] { return random.next() < 0.5f ? 0 : fl::kWall; };
      // Setting only west and south for each square visits an edge between two squares once, so no
      // later draw replaces an earlier one.
      b.wall(x, y, Edge::kWest, edge()).wall(x, y, Edge::kSouth, edge());
      if (random.next() < 0.2f) b.event(x, y, fl::kDarkness);
    }
  t.PartyState(pt::element::kTimedLight) = 33999;
  // The copy is taken after the floor and the light are set, so the two differ only by the
  // mirroring that follows.
  auto mirrorTables = std::make_unique<data::Tables>(t);
  data::Tables& mirror = *mirrorTables;
  test::mirrorFloor(mirror);
  platform::Screen mirrorScreen{platform::Font::standard()};
  for (int x = 0; x < data::kFloorSide; ++x)
    for (int y = 0; y < data::kFloorSide; ++y)
      for (int facing = 0; facing < 4; ++facing) {
        pt::setPlace(t, {.floor = 1, .facing = facing, .x = x, .y = y});
        // The mirrored viewer stands at kFloorSide - 1 - x in the same row, with the facing
        // mirrored as well.
        pt::setPlace(mirror, {.floor = 1, .facing = test::mirroredFacing(facing), .x = data::kFloorSide - 1 - x, .y = y});
        for (data::Tables* tables : {&t, &mirror}) tables->ParameterBlock(kMode) = 2;
        screen.clear();
        mirrorScreen.clear();
        drawCorridorView(screen, t);
        drawCorridorView(mirrorScreen, mirror);
        // Stops at the first place that differs. Carrying on could repeat the same fault for many
        // squares and facings.
        ASSERT_TRUE(test::mirrorsPixels(screen, mirrorScreen, 351, 98, 639, 292))
            << x << "," << y << " facing " << facing;
      }
}

TEST_F(CorridorViewTest, GoldenCorridorWithDarknessAndDoors) {
  FloorBuilder b(t);
  b.clear().wall(5, 5, Edge::kWest).door(5, 6, Edge::kWest).wall(5, 6, Edge::kEast);
  b.wall(6, 7, Edge::kNorth).door(4, 7, Edge::kNorth).wall(5, 8, Edge::kEast).wall(5, 9, Edge::kNorth);
  b.event(6, 5, fl::kDarkness).event(4, 8, fl::kDarkness);
  // Reach 3 without kind 2, so the picture goes deep while the light does not see into the dark
  // squares.
  t.PartyState(pt::element::kTimedLight) = 13999;
  draw(2);
  test::expectMatchesGolden(screen.composed(), "corridor_view");
}

}  // namespace
}  // namespace tarno::views
