// Stairs and elevators as a player uses them: the question and its answers,
// the floor change with the facing kept, the way out on floor 1, the
// elevator's picker, and the refusal of a destination the scenario lacks.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "dungeon/elevator_buttons.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;

/// Three floors: up stairs at (3, 4) on each, leading to (7, 12) above;
/// down stairs at (6, 6) leading to (7, 12) below; an elevator for floors 1-3
/// at (9, 9).
void stairsFloors(FloorBuilder& b, int) {
  // The second and third parameters are the x and y of the landing square, which the party's state
  // packs as x * 100 + y, here 712.
  b.event(3, 4, fl::kUpStairs, {0, 7, 12, 0});
  b.event(6, 6, fl::kDownStairs, {0, 7, 12, 0});
  b.event(9, 9, fl::kElevator, {1, 3, 0, 0});
}

struct StairsRig : WalkRig {
  StairsRig(Script s, int floor, int x, int y, int facing = 1) : WalkRig(std::move(s), 3, stairsFloors) {
    // Moves the party from the base rig's place on floor 1 to the square under test; walkOn then
    // decodes the floor set here.
    placeParty(floor, facing, x, y);
    t.ShopStockInitial(0) = 5;
  }
};

TEST(Stairs, TheQuestionAsksAndNoLeavesThePartyWhereItStands) {
  StairsRig r(Script{}, 1, 3, 4);
  r.walkOn();
  EXPECT_TRUE(r.shows(32, 8, "登り階段があります"));
  EXPECT_TRUE(r.shows(34, 10, "登りますか ?"));
  EXPECT_TRUE(r.drewText("250 215 13 ＹＥＳ"));
  EXPECT_TRUE(r.drewText("350 215 13 ＮＯ"));
  StairsRig no(Script().key("n").key("0"), 1, 3, 4);
  // Taking stairs writes the floor and facing left behind into this field, so a value no floor
  // could give shows whether a refusal touched it.
  no.t.PartyState(14) = 777;
  no.walkOn();
  EXPECT_EQ(no.t.PartyState(10), 304);
  EXPECT_EQ(no.t.PartyState(14), 777);
  EXPECT_FALSE(no.rowHas(8, "階段があります"));
}

TEST(Stairs, AnswersByKeyAndClick) {
  struct Case {
    Script answer;
    bool moved;
  };
  // The last script holds nothing but input the question ignores: the gap between the buttons, a
  // point left of YES, one right of NO and an unrelated key. It runs out with the question
  // unanswered, so the party has not moved.
  std::vector<Case> cases;
  cases.push_back({Script().key("y"), true});
  cases.push_back({Script().key("5"), true});
  cases.push_back({Script().key("+"), true});
  cases.push_back({Script().click(308, 238), true});
  cases.push_back({Script().key("0"), false});
  cases.push_back({Script().key("-"), false});
  cases.push_back({Script().click(332, 210), false});
  cases.push_back({Script().click(320, 220).click(239, 220).click(401, 220).key("x"), false});
  for (Case& c : cases) {
    StairsRig r(std::move(c.answer), 2, 6, 6);
    r.walkOn();
    // Floor and facing are packed as floor * 100 + facing: the party starts at 201, and floor 3
    // with the facing kept is 301.
    EXPECT_EQ(r.t.PartyState(9) == 301, c.moved) << r.t.PartyState(9);
  }
}

TEST(Stairs, DownStairsLandOnTheirSquareBelowWithTheFacingKept) {
  StairsRig r(Script().key("y"), 2, 6, 6, 1);
  r.t.ParameterBlock(data::pb::kCharacter) = 1234;  // as a battle may leave it
  r.walkOn();
  EXPECT_EQ(r.t.PartyState(9), 301);
  EXPECT_EQ(r.t.PartyState(10), 712);
  // Fields 14 and 15 keep the place left behind: floor 2 facing 1 as 201, and the square (6, 6) as
  // 606.
  EXPECT_EQ(r.t.PartyState(14), 201);
  EXPECT_EQ(r.t.PartyState(15), 606);
  // The grace counter is set on landing, so a room at the foot of the stairs does not start its
  // guards' fight at once.
  EXPECT_EQ(r.t.ParameterBlock(data::pb::kEncounterGrace), 1);
  EXPECT_EQ(r.state.currentFloor, 3);
  // The status line gives y as the way north and x as the way east, so square 712 reads north 12,
  // east 7.
  EXPECT_TRUE(r.shows(61, 0, " 3階 北12 東 7 東向"));
}

TEST(Stairs, UpStairsOfFloorOneLeadToTheTown) {
  StairsRig r(Script().key("y"), 1, 3, 4);
  EXPECT_EQ(r.walkOn(), Outcome::Town);
  EXPECT_EQ(r.t.PartyState(9), 0);
  EXPECT_EQ(r.t.PartyState(10), 0);
  EXPECT_EQ(r.mediaLog().back(), "CLOSE MIDI1");
  // The rig removed this file after its set-up, so its absence shows that walking out to the town
  // did not save.
  EXPECT_FALSE(r.fileExists("1-C2.DAT"));
}

TEST(Stairs, ADestinationOutsideTheScenarioIsRefusedAndNothingChanges) {
  struct Case {
    int code, floor;
    std::array<int, 4> parameters;
  };
  // The first row fails on the floor number and the other two on one coordinate each, so every
  // bound is tested with the rest of the destination valid.
  const std::vector<Case> cases{
      {fl::kDownStairs, 3, {0, 7, 12, 0}},  // below the last floor
      {fl::kDownStairs, 2, {0, 20, 3, 0}},  // x beyond the floor
      {fl::kUpStairs, 2, {0, 3, 25, 0}},    // y beyond the floor
  };
  for (const Case& c : cases) {
    WalkRig r(Script().key("y"), 3, [&](FloorBuilder& b, int f) {
      if (f == c.floor) b.event(5, 5, c.code, c.parameters);
    });
    r.placeParty(c.floor, 0, 5, 5);
    // Without a second setting's pass the walk waits on the screen the refusal left.
    r.t.ParameterBlock(data::pb::kScenarioFormat) = 1;
    r.walkOn();
    EXPECT_EQ(r.t.PartyState(9), c.floor * 100) << c.floor;
    EXPECT_EQ(r.t.PartyState(10), 505);
    // The origin is written when the move happens, so 0 here shows that the refusal came before
    // any of the state changed.
    EXPECT_EQ(r.t.PartyState(14), 0);
    bool refused = false;
    // The refusal is printed as screen text, which drewText does not look at, so the log is
    // searched for Print entries instead.
    for (const platform::DrawOp& op : r.screen().drawLog()) {
      if (op.kind == platform::DrawOp::Kind::Print && sjis::toUtf8(op.text) == "通れません ！") refused = true;
    }
    EXPECT_TRUE(refused);
  }
}

TEST(Stairs, AFloorWithoutItsFileAsksWhetherToSaveAndEnds) {
  StairsRig r(Script().key("y").key("n"), 2, 6, 6);
  // Stored floors count from 0, so row 2 is floor 3. The mark is set after the rig has loaded its
  // floors, all of which do have files.
  r.t.StoredFloorSettings(2, 4) = 1;  // floor 3 had no file
  EXPECT_EQ(r.walkOn(), Outcome::EndNow);
  EXPECT_TRUE(r.rowHas(11, "移動先のマップデータファイルがありません"));
}

TEST(Elevator, ThePickerShowsTheFloorsInRangeAndMovesToTheChosenOne) {
  StairsRig r(Script().key("3"), 1, 9, 9, 2);
  r.walkOn();
  EXPECT_EQ(r.t.PartyState(9), 302);
  // An elevator keeps the square: (9, 9) on floor 1 leads to (9, 9) on floor 3, with facing 2 kept
  // as well.
  EXPECT_EQ(r.t.PartyState(10), 909);
  EXPECT_EQ(r.t.PartyState(14), 102);
  EXPECT_EQ(r.t.PartyState(15), 909);
  StairsRig shown(Script{}, 1, 9, 9);
  shown.walkOn();
  EXPECT_TRUE(shown.shows(29, 8, "エレベーターがあります"));
  EXPECT_TRUE(shown.drewText("216 164 15 どの階へ行きますか ?"));
  EXPECT_TRUE(shown.drewText("397 166 13 出る"));
  EXPECT_TRUE(shown.drewText("260 189 13 3"));
  EXPECT_FALSE(shown.drewText("286 189 13 4"));
}

TEST(Elevator, FloorsOutsideTheRangeAndOtherKeysAreRefused) {
  struct Case {
    Script s;
    int floorAfter;
  };
  std::vector<Case> cases;
  // The first three keys and the click name floors the range 1-3 lacks, or no floor at all, and
  // the picker stays open. The closing "2" proves it, since the party ends on floor 2.
  cases.push_back({Script().key("4").key("h").key("v").click(290, 190).key("2"), 2});
  cases.push_back({Script().key("0"), 1});
  cases.push_back({Script().key("1").key("0"), 1});
  cases.push_back({Script().click(389, 170).click(438, 170), 1});
  cases.push_back({Script().click(256, 200), 3});
  for (Case& c : cases) {
    StairsRig r(std::move(c.s), 1, 9, 9, 0);
    r.walkOn();
    EXPECT_EQ(r.t.PartyState(9), c.floorAfter * 100) << c.floorAfter;
  }
}

TEST(Elevator, ButtonsAndKeys) {
  // Floors 1-9 and floors from 10 on are laid out separately, so each group is checked at its
  // first and last button.
  EXPECT_EQ(elevatorButton(1).left, 203);
  EXPECT_EQ(elevatorButton(9).right, 436);
  EXPECT_EQ(elevatorButton(10).left, 204);
  EXPECT_EQ(elevatorButton(30).right, 434);
  EXPECT_EQ(elevatorLabel(5), "5");
  EXPECT_EQ(elevatorLabel(23), " 23");
  EXPECT_EQ(elevatorKey("5"), 5);
  // Letters carry on after the digits: with a as 10, n is 10 + 13 = 23 in either case. By the same
  // count v would be 31, past the last floor of 30, and gives -1.
  EXPECT_EQ(elevatorKey("n"), 23);
  EXPECT_EQ(elevatorKey("N"), 23);
  EXPECT_EQ(elevatorKey("v"), -1);
  // A click result of 0 means the way out and -1 means no button was hit, so callers must keep the
  // two apart.
  EXPECT_EQ(elevatorClick(389, 170), -1);
  EXPECT_EQ(elevatorClick(438, 170), 0);
  EXPECT_EQ(elevatorClick(204, 210), 10);
  // Button 30 ends at x 434, so 435 is the first column outside it.
  EXPECT_EQ(elevatorClick(435, 258), -1);
}

}  // namespace
}  // namespace tarno::dungeon
