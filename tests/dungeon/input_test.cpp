// The walking input's other keys and clicks: the character screen, the
// camp key and what it ends, the map, test play's display switch and
// direct move; and a floor whose alignment rule turns the party away.

#include <gtest/gtest.h>

#include <optional>

#include "data/fields/floor.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;
namespace pb = data::pb;

TEST(WalkingInput, TheCharacterScreenIsOpenedToViewOnly) {
  WalkRig r(Script().key("s"), 1, nullptr);
  // An optional keeps a call that never came apart from one with default values; the ASSERT must
  // come first, since reading an empty optional is undefined.
  std::optional<character::ScreenRequest> asked;
  r.handovers.characterScreen = [&](Context&, character::ScreenRequest request) {
    asked = request;
    return character::ScreenEnd::InTown;  // ignored by the walk
  };
  r.walkOn();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->mode, character::ScreenMode::SheetsOnly);
  EXPECT_EQ(asked->place, 0);
}

TEST(WalkingInput, TheCampKeyEndsShortEffectsAndTheShortLastingMap) {
  struct Case {
    int effect, effectAfter, map, mapAfter;
  };
  // Each row runs one value of each kind: effect 2 and map 1 are cleared to 0 by the camp key,
  // while effect 3 and map 2 must come through unchanged.
  for (const Case& c : std::vector<Case>{{2, 0, 1, 0}, {3, 3, 2, 2}}) {
    WalkRig again(Script().key("z"), 1, nullptr);
    again.t.PartyState(16) = again.t.PartyState(17) = c.effect;
    again.t.ParameterBlock(pb::kViewMode) = c.map;
    again.walkOn();
    EXPECT_EQ(again.t.PartyState(16), c.effectAfter);
    EXPECT_EQ(again.t.PartyState(17), c.effectAfter);
    EXPECT_EQ(again.t.ParameterBlock(pb::kViewMode), c.mapAfter);
    EXPECT_TRUE(again.rowHas(1, "パーティは休息しています"));
  }
}

TEST(WalkingInput, TheMapIsShownWhereTheScenarioOffersIt) {
  WalkRig r(Script().key("v"), 1, nullptr);
  // The script stops after this one key, so the map is still up when row 8 is read; the second rig
  // closes it with a further key and checks what that leaves behind.
  r.t.ShopStockInitial(0) = 2;
  r.t.ParameterBlock(pb::kSpellMapEffect) = 2;
  r.walkOn();
  EXPECT_TRUE(r.rowHas(8, "地下 1 階"));
  WalkRig back(Script().key("m").key("x"), 1, nullptr);
  back.t.ShopStockInitial(0) = 2;
  back.t.ParameterBlock(pb::kSpellMapEffect) = 2;
  back.walkOn();
  EXPECT_EQ(back.t.ParameterBlock(pb::kSpellMapEffect), 0);
  EXPECT_EQ(back.t.ParameterBlock(pb::kMapKey), 0);
}

TEST(WalkingInput, TestPlaySwitchesTheDisplayAndMovesThePartyDirectly) {
  WalkRig r(Script().key("3"), 1, nullptr);
  r.t.ParameterBlock(pb::kTestPlayState) = 2;
  r.walkOn();
  EXPECT_EQ(r.t.ParameterBlock(pb::kTestPlayState), 3);
  EXPECT_TRUE(r.drewText("366 54 13 直接移動"));

  struct Case {
    int x, y, position;
  };
  // A position is 100 * x + y, with y counted up from the bottom of the map: the click at (338,
  // 395) is x 19, y 0, hence 1900, and (35, 54) is x 1, y 18, hence 118.
  for (const Case& c : std::vector<Case>{{19, 37, 19}, {338, 395, 1900}, {35, 54, 118}}) {
    // The first click opens direct move. The next two miss the accepted area by one pixel (x 19
    // and y 395 still count), and neither they nor the key may end the choice before the last
    // click.
    WalkRig m(Script().click(400, 60).click(18, 100).click(100, 396).key("8").click(c.x, c.y), 1, nullptr);
    m.t.ParameterBlock(pb::kTestPlayState) = 3;
    m.walkOn();
    EXPECT_EQ(m.t.PartyState(10), c.position) << c.x << "," << c.y;
  }
}

TEST(WalkingInput, AFloorThatRefusesAMembersAlignmentSendsThePartyToTheTown) {
  WalkRig r(Script().key("y"), 2, [](FloorBuilder& b, int f) {
    if (f == 1) b.event(5, 5, fl::kDownStairs, {0, 5, 5, 0});
  });
  editor::setEmptyFloor(r.t, 2);
  // Set before writeFloor, so that the rule is part of the stored floor 2 that is loaded
  // afterwards.
  r.t.FloorSettings(3) = 1;  // the good only
  data::files::writeFloor(r.rig.files, r.t, r.random, "1", 2);
  data::files::loadStoredFloor(r.rig.files, r.t, "1", 2);
  EXPECT_EQ(r.walkOn(), Outcome::Town);
  // This entry is 100 * floor + facing for a party in the dungeon, so 0 means it stands on no
  // floor.
  EXPECT_EQ(r.t.PartyState(9), 0);
  EXPECT_EQ(r.mediaLog().back(), "CLOSE MIDI1");
}

}  // namespace
}  // namespace tarno::dungeon
