// The walk screen's redraw: the dark square and the lights, the views of
// each display, the party panel's health bars, and the party that can no
// longer act.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "dungeon/walk_parts.hpp"
#include "views/map_test_rig.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;
namespace pb = data::pb;

// Calls redraw directly on a decoded floor with the party at (5, 5), so no keys are needed and the
// returned detour can be checked.
struct RedrawRig : WalkRig {
  explicit RedrawRig(bool dark = false)
      : WalkRig(Script{}, 1, [dark](FloorBuilder& b, int) {
          if (dark) b.event(5, 5, fl::kDarkness);
        }) {
    load::decodeStoredFloor(t, 0);
  }
  Detour draw() { return redraw(w); }
  bool drew(const std::string& shape) { return test::drew(screen(), shape); }
};

TEST(Redraw, ADarkSquarePutsOutALightThatCannotPierceItAndShowsTheDarkness) {
  RedrawRig r(true);
  // The leading digit is the kind of light: 3 here for both the timed and the bound one, and both
  // are put out.
  r.t.PartyState(18) = 32005;
  r.t.PartyState(11) = 31;
  EXPECT_EQ(r.draw(), std::nullopt);
  EXPECT_EQ(r.t.PartyState(18), 0);
  EXPECT_EQ(r.t.PartyState(11), 0);
  EXPECT_TRUE(r.drew("box 7,22-633,408 c1"));
  EXPECT_TRUE(r.drew("box 207,182-433,248 c1"));
}

TEST(Redraw, LightsOfTheKindsSeenInDarknessStay) {
  // Kinds 1, 2 and 4 stay lit, timed or bound. Values must come back unchanged, since a redraw
  // takes nothing off the count, and the inner darkness box must be absent.
  for (auto [timed, bound] : {std::pair{12005, 21}, std::pair{22005, 0}, std::pair{42005, 0}, std::pair{0, 41}}) {
    RedrawRig r(true);
    r.t.PartyState(18) = timed;
    r.t.PartyState(11) = bound;
    r.draw();
    EXPECT_EQ(r.t.PartyState(18), timed);
    EXPECT_EQ(r.t.PartyState(11), bound);
    EXPECT_FALSE(r.drew("box 207,182-433,248 c1")) << timed << " " << bound;
  }
}

TEST(Redraw, TestPlayDrawsTheDarknessOverTheViewAndKeepsTheLight) {
  RedrawRig r(true);
  r.t.ParameterBlock(pb::kTestPlayState) = 2;
  r.t.PartyState(18) = 32005;
  r.draw();
  // The same light is put out in normal play; in test play only the drawing shows the darkness.
  EXPECT_EQ(r.t.PartyState(18), 32005);
  EXPECT_TRUE(r.drew("box 207,182-433,248 c1"));
}

TEST(Redraw, NobodyAbleToActGoesToTheFallenParty) {
  struct Case {
    int first, second;
    bool fallen;
  };
  // One member able to act is enough: 1011 beside 11, or 10 beside 20000, keeps the party going.
  const std::vector<Case> cases{{11, 11, true}, {111, 20000, true}, {1011, 11, false}, {10, 20000, false}};
  for (const Case& c : cases) {
    RedrawRig r;
    r.t.CharacterTable(0, 0) = c.first;
    r.t.CharacterTable(1, 0) = c.second;
    // An empty optional never equals a step, so a redraw without a detour counts as not fallen.
    EXPECT_EQ(r.draw() == DungeonStep::PartyFallen, c.fallen) << c.first << " " << c.second;
  }
  RedrawRig empty;
  empty.t.PartyState(0) = 0;
  EXPECT_EQ(empty.draw(), DungeonStep::PartyFallen);
}

TEST(Redraw, HealthBarsInTheStatusFirstDisplay) {
  RedrawRig r;
  r.t.ParameterBlock(pb::kScreenDisplayMode) = 1;
  // Full health, 10 of 10, draws the bar to x 85; the second member's 5 of 10 ends at 76. Rows are
  // 18 pixels apart, from 287 to 305.
  r.t.CharacterTable(0, 4) = r.t.CharacterTable(0, 5) = 10;
  r.t.CharacterTable(1, 0) = 1001;
  r.t.CharacterTable(1, 4) = 5;
  r.t.CharacterTable(1, 5) = 10;
  r.draw();
  EXPECT_TRUE(r.drew("fill 65,287-85,304 c11"));
  EXPECT_TRUE(r.drew("fill 65,305-76,322 c7"));
}

TEST(Redraw, AMaximumOfZeroDrawsAsNoHealthAndTheDeadShowACross) {
  RedrawRig r;
  r.t.ParameterBlock(pb::kScreenDisplayMode) = 1;
  r.t.CharacterTable(0, 4) = 3;
  // A maximum of 0 must not be divided by: despite 3 points of health the bar has its shortest
  // form, 65 to 66.
  r.t.CharacterTable(0, 5) = 0;
  r.t.CharacterTable(1, 0) = 20000;
  r.draw();
  EXPECT_TRUE(r.drew("fill 65,287-66,304 c13"));
  EXPECT_TRUE(r.drew("text 67,305 Ｘ c3"));
}

TEST(Redraw, TheOverlayDisplayHasNoBarsAndTheGraphicsFirstNoPanel) {
  RedrawRig overlay;
  overlay.draw();
  EXPECT_FALSE(overlay.drew("fill 65,287-85,304 c0"));
  RedrawRig graphics;
  // Without a panel the text row it would use, row 16, stays blank.
  graphics.t.ParameterBlock(pb::kScreenDisplayMode) = 2;
  graphics.draw();
  EXPECT_EQ(graphics.row(16), "");
}

TEST(Redraw, TheMessageBoxesAndTheirClearing) {
  RedrawRig r;
  drawPanelAndMessageBox(r.w);
  EXPECT_TRUE(r.drew("box 200,135-440,242 c13"));
  EXPECT_TRUE(r.drew("fill 201,136-439,241 c0"));
  EXPECT_NE(r.row(16), "");
  // Column 19 begins at pixel 152, at 8 pixels a column, which is left of the box's edge at 200.
  // Row 8 must still be blank afterwards, so the text cleared reaches further than the filled
  // rectangle.
  r.screen().locate(19, 8);
  r.screen().print("X");
  clearMessageBox(r.screen());
  EXPECT_TRUE(r.drew("fill 200,135-440,242 c0"));
  EXPECT_EQ(r.row(8), "");
}

}  // namespace
}  // namespace tarno::dungeon
