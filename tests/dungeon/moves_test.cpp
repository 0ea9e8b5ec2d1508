// Walking as a player does: steps with wrap-around, turns, bumps, doors,
// the straight-on walk, the clicks of the walk screen, and the coordinate
// line that follows every move.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "dungeon/walk_clicks.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::Edge;
using test::FloorBuilder;
using test::WalkRig;

/// The entry screen's and the camp's "0", before the moves.
Script walk() { return Script().key("0").key("0"); }

/// Resumes on floor 1 at (x, y) facing `facing` and plays `moves`.
struct Walker : WalkRig {
  // The facing comes last here but second in placeParty, after the floor; all four are plain ints,
  // so a swapped pair would compile.
  Walker(Script moves, int x, int y, int facing, const Draw& draw = nullptr)
      : WalkRig(std::move(moves), 1, draw) {
    placeParty(1, facing, x, y);
    t.ShopStockInitial(0) = 5;  // the coordinates on row 0
  }
};

// North comes before east, so y is printed ahead of x, and numbers below ten are padded with a
// space: floor 1, x 5, y 9 facing north gives " 1階 北 9 東 5 北向".
std::string coordinates(int floor, int x, int y, const char* facing) {
  auto two = [](int v) { return (v < 10 ? " " : "") + std::to_string(v); };
  return two(floor) + "階 北" + two(y) + " 東" + two(x) + " " + facing + "向";
}

TEST(Walking, StepsAndTurnsMoveThePartyWithWrapAround) {
  // Facings run 0 north, 1 east, 2 south, 3 west. The expected position is 100 * x + y, and a step
  // north raises y.
  struct Case {
    Script moves;
    int x, y, facing;
    int position, facingAfter;
    const char* word;
  };
  std::vector<Case> cases;
  cases.push_back({walk().key("8"), 5, 5, 0, 506, 0, "北"});
  // Wrap-around on each axis: y 19 plus one is 0, so 519 becomes 500. In the two rows below, x 0
  // going west becomes 19 (1905) and x 19 going east becomes 0 (5).
  cases.push_back({walk().key("f"), 5, 19, 0, 500, 0, "北"});
  cases.push_back({walk().keyCode(30), 0, 5, 3, 1905, 3, "西"});
  cases.push_back({walk().key("F"), 19, 5, 1, 5, 1, "東"});
  cases.push_back({walk().key("6"), 5, 5, 3, 505, 0, "北"});
  cases.push_back({walk().key("l"), 5, 5, 0, 505, 3, "西"});
  cases.push_back({walk().key("B"), 5, 5, 1, 505, 3, "西"});
  // The first key only turns the party round from 0 to 2; the second then steps south, from 505 to
  // 504.
  cases.push_back({walk().key("2").key("8"), 5, 5, 0, 504, 2, "南"});
  cases.push_back({walk().click(320, 215), 5, 5, 0, 506, 0, "北"});
  cases.push_back({walk().click(200, 290), 5, 5, 0, 505, 3, "西"});
  // Not const, because each case's script is moved into its rig and can be played only once.
  for (Case& c : cases) {
    Walker r(std::move(c.moves), c.x, c.y, c.facing);
    r.resume();
    EXPECT_EQ(r.t.PartyState(10), c.position) << c.position;
    EXPECT_EQ(r.t.PartyState(9), 100 + c.facingAfter) << c.position;
    EXPECT_TRUE(r.shows(61, 0, coordinates(1, c.position / 100, c.position % 100, c.word))) << r.row(0);
  }
}

TEST(Walking, WallsStopTheForwardKeysAndDoorsOpenOnlyToTheDoorKey) {
  struct Case {
    const char* key;
    int code;
    int position;
  };
  // The forward key is stopped by a wall and by both kinds of door. The door keys pass the doors
  // but not a wall, and they take no step through an open edge either, so 505 stands in that last
  // row too.
  const std::vector<Case> cases{
      {"8", data::floor::kWall, 505},       {"8", data::floor::kDoor, 505}, {"8", data::floor::kHiddenDoor, 505},
      {"9", data::floor::kWall, 505},       {"9", data::floor::kDoor, 506}, {"K", data::floor::kHiddenDoor, 506},
      {"9", data::floor::kOpen, 505},
  };
  for (const Case& c : cases) {
    Walker r(walk().key(c.key), 5, 5, 0, [&](FloorBuilder& b, int) { b.wall(5, 5, Edge::kNorth, c.code); });
    r.t.PartyState(18) = 12005;
    r.resume();
    EXPECT_EQ(r.t.PartyState(10), c.position) << c.key << c.code;
    // Only a completed step counts the light down.
    EXPECT_EQ(r.t.PartyState(18), c.position == 506 ? 12004 : 12005) << c.key << c.code;
  }
}

TEST(Walking, ABumpShowsTheBlockedTextInTheMiddleOfTheView) {
  Walker r(walk().key("7"), 5, 5, 0, [](FloorBuilder& b, int) { b.wall(5, 5, Edge::kNorth); });
  r.resume();
  // The whole draw log is searched, as the text is a graphics print and not part of a character
  // row.
  bool shown = false;
  for (const platform::DrawOp& op : r.screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Print && sjis::toUtf8(op.text) == "通れません ！") shown = true;
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(r.t.ParameterBlock(data::pb::kNotStepped), 0);
}

TEST(Walking, StraightOnWalksUntilAWallStopsIt) {
  // The wall is on the north edge of (5, 9), so the walk makes four steps from y 5 and ends on
  // 509, on the near side of the wall.
  Walker r(walk().key("7"), 5, 5, 0, [](FloorBuilder& b, int) { b.wall(5, 9, Edge::kNorth); });
  r.resume();
  EXPECT_EQ(r.t.PartyState(10), 509);
  EXPECT_EQ(r.state.straightOn, 0);
  EXPECT_TRUE(r.shows(61, 0, coordinates(1, 5, 9, "北")));
}

TEST(Walking, StraightOnRoundAFloorWithNothingInTheWayStopsWhereItBegan) {
  // Nothing on the floor: the walk wraps round and comes back to (6, 2).
  Walker r(walk().key("7").key("6"), 6, 2, 0);
  // Draws are limited to 1000, with failure past the end, so a walk that kept drawing numbers
  // without stopping fails the test.
  r.random.script(std::vector<float>(1000, 0.5f), Random::PastScript::Fail);
  r.resume();
  EXPECT_EQ(r.t.PartyState(10), 602);
  EXPECT_EQ(r.t.PartyState(9), 101) << "the key after the walk is read: the party turned east";
  EXPECT_EQ(r.state.straightOn, 0);
}

TEST(Walking, TurnsAndStepsCountTheEffectTimersDown) {
  // No leading "0" keys here: walkOn starts at the walk itself, without the entry screen and the
  // camp that resume goes through.
  Walker r(Script().key("6").key("6").key("6").key("8").key("6"), 5, 5, 0);
  // Four turns and one step count five times: 32005 would reach 32000, but a light whose count has
  // run out is cleared as a whole, so 0 is expected.
  r.t.PartyState(18) = 32005;
  // Entries 16 and 17 both start at 3. With 19 at 1 and 20 at 999, only entry 16 can run out
  // within five moves.
  r.t.PartyState(19) = 1;
  r.t.PartyState(16) = 3;
  r.t.PartyState(20) = 999;
  r.t.PartyState(17) = 3;
  r.walkOn();
  EXPECT_EQ(r.t.PartyState(18), 0);
  EXPECT_EQ(r.t.PartyState(16), 0);
  EXPECT_EQ(r.t.PartyState(17), 3);
}

TEST(WalkClicks, RegionsAndTheirEdges) {
  struct Case {
    int x, y, testPlay;
    bool map;
    WalkClick::Kind kind;
    const char* key;
  };
  using K = WalkClick::Kind;
  // Many points sit one pixel either side of a border: (200, 140) still counts as forward, (201,
  // 141) is a left turn and (199, 139) is the corner. The corner at (441, 291) depends on the
  // other arguments: test play gives the display switch, an offered map gives "V", and neither
  // gives nothing.
  const std::vector<Case> cases{
      {320, 215, 0, false, K::Key, "8"}, {200, 140, 0, false, K::Key, "8"}, {440, 140, 0, false, K::Key, "8"},
      {200, 290, 0, false, K::Key, "4"}, {440, 290, 0, false, K::Key, "6"}, {320, 290, 0, false, K::Key, "2"},
      {201, 141, 0, false, K::Key, "4"}, {199, 139, 0, false, K::Key, "G"}, {441, 139, 0, false, K::Key, "P"},
      {199, 291, 0, false, K::Key, "Z"}, {441, 291, 2, false, K::DisplaySwitch, ""},
      {441, 291, 0, true, K::Key, "V"},  {441, 291, 0, false, K::Nothing, ""}, {320, 100, 0, false, K::Key, "8"},
      {500, 200, 0, false, K::Key, "6"}, {100, 200, 0, false, K::Key, "4"}, {320, 400, 0, false, K::Key, "2"},
      {400, 60, 3, false, K::DirectMove, ""}, {400, 60, 2, false, K::Key, "8"},
  };
  for (const Case& c : cases) {
    const WalkClick click = walkClick(c.x, c.y, c.testPlay, c.map);
    EXPECT_EQ(click.kind, c.kind) << c.x << "," << c.y;
    // The key has a meaning only for this kind, so it is not compared for the others.
    if (c.kind == K::Key) {
      EXPECT_EQ(click.key, c.key) << c.x << "," << c.y;
    }
  }
}

}  // namespace
}  // namespace tarno::dungeon
