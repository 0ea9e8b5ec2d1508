// Warps and passages as the player meets them: where a warp lands and what
// it keeps, the town, refused destinations, the item and level gates, and
// the paid passage with its payer.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;
namespace pb = data::pb;

/// Three floors; on floor 1 the square (5, 5) holds `code` with
/// `parameters`; the party of two stands on it facing east. Fights are
/// counted.
struct WarpRig : WalkRig {
  // The four parameters are the destination floor, its two coordinates and one extra value whose
  // meaning depends on the code: an item number, a level bound or a fee. The rig builds three
  // floors, so floor 4 or above is off the scenario.
  WarpRig(Script s, int code, std::array<int, 4> parameters, int members = 2)
      : WalkRig(std::move(s), 3, eventUnderTheParty(code, parameters), members) {
    // The place is kept as two packed numbers: floor 1 with facing 1 becomes 101 in PartyState(9),
    // and square (5, 5) becomes 505 in PartyState(10).
    placeParty(1, 1, 5, 5);
    // Marker values for the two cells in which a completed warp saves the old place. If they are
    // still 777 and 888 afterwards, nothing was saved.
    t.PartyState(14) = 777;
    t.PartyState(15) = 888;
    // The handler captures this, so a rig has to stay where it was constructed and can't be copied
    // or moved into place.
    handovers.fight = [this](Context&) {
      ++fights;
      return battle::BattleOutcome::kWon;
    };
    t.ParameterBlock(pb::kMessageTime) = 10000;
  }
  bool stayed() { return t.PartyState(9) == 101 && t.PartyState(10) == 505; }
  int fights = 0;
};

// Floor 2 with the old facing 1 gives 201, and square (7, 12) gives 7 * 100 + 12 = 712. The place
// left behind, 101 and 505, goes to cells 14 and 15.
TEST(Warp, AnotherFloorKeepsTheFacingAndSetsTheGrace) {
  WarpRig r(Script{}, fl::kWarp, {2, 7, 12, 0});
  r.walkOn();
  EXPECT_EQ(r.t.PartyState(9), 201);
  EXPECT_EQ(r.t.PartyState(10), 712);
  EXPECT_EQ(r.t.PartyState(14), 101);
  EXPECT_EQ(r.t.PartyState(15), 505);
  EXPECT_EQ(r.t.ParameterBlock(pb::kEncounterGrace), 1);
  EXPECT_EQ(r.state.currentFloor, 2);
}

TEST(Warp, TheSameFloorLeavesTheGraceAlone) {
  WarpRig r(Script{}, fl::kWarp, {1, 7, 12, 0});
  r.walkOn();
  EXPECT_EQ(r.t.PartyState(9), 101);
  EXPECT_EQ(r.t.PartyState(10), 712);
  EXPECT_EQ(r.t.ParameterBlock(pb::kEncounterGrace), 0);
}

// The town is stored as plain 0, without the facing digit that a dungeon floor would keep; the
// coordinates 7 and 12 play no part.
TEST(Warp, FloorZeroIsTheTown) {
  WarpRig r(Script{}, fl::kWarp, {0, 7, 12, 0});
  EXPECT_EQ(r.walkOn(), Outcome::Town);
  EXPECT_EQ(r.t.PartyState(9), 0);
  const std::vector<std::string> log = r.mediaLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "CLOSE MIDI1"), log.end());
}

// Floors 4 and 31 exceed the three built, and the last two rows put 20 in one coordinate at a
// time. The check has to come before the first write, or the markers would already be lost.
TEST(Warp, ADestinationOffTheScenarioIsRefusedWithNothingWritten) {
  const std::vector<std::array<int, 4>> destinations{{4, 7, 12, 0}, {31, 0, 0, 0}, {2, 20, 0, 0}, {1, 3, 20, 0}};
  for (const auto& d : destinations) {
    WarpRig r(Script{}, fl::kWarp, d);
    r.walkOn();
    EXPECT_TRUE(r.stayed()) << d[0] << " " << d[1] << " " << d[2];
    EXPECT_EQ(r.t.PartyState(14), 777);
    EXPECT_EQ(r.t.PartyState(15), 888);
    EXPECT_EQ(r.state.currentFloor, 1);
  }
}

TEST(Warp, ChutesSpareTheLevitatingAndTheWarpForTwoNeedsTwo) {
  struct Case {
    int code, members;
    bool levitating, warps;
  };
  const std::vector<Case> cases{{fl::kChute, 2, false, true},           {fl::kChute, 2, true, false},
                                {fl::kWarp, 2, true, true},             {fl::kWarpIfTwoOrMore, 2, false, true},
                                {fl::kWarpIfTwoOrMore, 1, false, false}};
  for (const Case& c : cases) {
    WarpRig r(Script{}, c.code, {1, 7, 12, 0}, c.members);
    // The value 2 in PartyState(16) is what makes the party levitate here. A chute respects it,
    // while a plain warp ignores it.
    if (c.levitating) r.t.PartyState(16) = 2;
    r.walkOn();
    EXPECT_EQ(r.t.PartyState(10) == 712, c.warps) << c.code << " " << c.members << " " << c.levitating;
  }
}

TEST(ItemGate, WarpsOrFightsByTheItemCarried) {
  struct Case {
    int code;
    bool carried;
    bool warps, fights;
  };
  const std::vector<Case> cases{
      {fl::kWarpWithItem, true, true, false},        {fl::kWarpWithItem, false, false, false},
      {fl::kWarpWithoutItem, true, false, false},    {fl::kWarpWithoutItem, false, true, false},
      {fl::kMonsterWithItem, true, false, true},     {fl::kMonsterWithItem, false, false, false},
      {fl::kMonsterWithoutItem, true, false, false}, {fl::kMonsterWithoutItem, false, false, true},
  };
  for (const Case& c : cases) {
    // Item 44 is the fourth parameter. The monster codes get the same destination values, yet must
    // not move the party.
    WarpRig r(Script{}, c.code, {1, 7, 12, 44});
    // Both members' slots are emptied first, so the one written below is the sole place where item
    // 44 can be found.
    for (int row = 0; row < 2; ++row)
      r.fillItemSlots(row, 0);
    // Carried by the dead second member, equipped, cursed and unidentified.
    r.t.CharacterTable(1, 0) = 20000;
    // The item number is the low part of 2044; the 2000 is state and must not disturb the match
    // with 44.
    if (c.carried) r.t.CharacterTable(1, 17) = 2044;
    r.walkOn();
    EXPECT_EQ(r.t.PartyState(10) == 712, c.warps) << c.code << " " << c.carried;
    EXPECT_EQ(r.fights, c.fights ? 1 : 0) << c.code << " " << c.carried;
  }
}

// An empty slot holds 0, so asking for item 0 compares equal to it and the warp goes ahead.
TEST(ItemGate, ItemZeroMatchesAnEmptySlot) {
  WarpRig r(Script{}, fl::kWarpWithItem, {1, 7, 12, 0});
  r.t.CharacterTable(0, 14) = 0;
  r.walkOn();
  EXPECT_EQ(r.t.PartyState(10), 712);
}

// The comparison is strict: a lowest level of 3 is short of 5 but not of 3, and a highest level of
// 9 is short of 10 but not of 5. A bound of 0 can't be undercut.
TEST(LevelGate, WarpsByTheHighestOrTheLowestLevel) {
  struct Case {
    int code, bound;
    bool warps;
  };
  // Levels 3 and 9.
  const std::vector<Case> cases{{fl::kWarpIfHighestLevelShort, 5, false}, {fl::kWarpIfHighestLevelShort, 10, true},
                                {fl::kWarpIfLowestLevelShort, 5, true},    {fl::kWarpIfLowestLevelShort, 3, false},
                                {fl::kWarpIfLowestLevelShort, 1, false},   {fl::kWarpIfHighestLevelShort, 0, false}};
  for (const Case& c : cases) {
    WarpRig r(Script{}, c.code, {1, 7, 12, c.bound});
    // The level sits below the thousands, so 1003 means level 3 and 1009 means level 9.
    r.t.CharacterTable(0, 2) = 1003;
    r.t.CharacterTable(1, 2) = 1009;
    r.walkOn();
    EXPECT_EQ(r.t.PartyState(10) == 712, c.warps) << c.code << " " << c.bound;
  }
}

/// A paid passage to (7, 12) of floor 2 for 5000 under two members with
/// 5000 and 4999 gold.
struct PaidRig : WarpRig {
  // The fee parameter counts thousands: 5 is shown and charged as 5000. The two purses sit on
  // either side of the limit, one exactly enough and one a single coin short.
  explicit PaidRig(Script s, int floor = 2) : WarpRig(std::move(s), fl::kPaidWarp, {floor, 7, 12, 5}) {
    t.CharacterCounters(0, 1) = 5000;
    t.CharacterCounters(1, 1) = 4999;
  }
};

// With an empty script the walk stops at the first question, which leaves the offer on screen to
// be read. After "y" the offer is wiped before the payer is asked for.
TEST(PaidWarp, OffersTheRideAndAsksWhoPays) {
  PaidRig offer{Script{}};
  offer.walkOn();
  EXPECT_TRUE(offer.shows(32, 8, "乗り物があります"));
  EXPECT_TRUE(offer.shows(36, 9, "（利用料 5000 ）"));
  EXPECT_TRUE(offer.shows(33, 10, "利用しますか ?"));
  PaidRig payer(Script().key("y"));
  payer.walkOn();
  EXPECT_TRUE(payer.drewText("212 190 15 だれが払いますか ?"));
  EXPECT_FALSE(payer.rowHas(10, "利用しますか"));
}

TEST(PaidWarp, GoldEqualToTheFeePaysAndTheWarpFollows) {
  PaidRig r(Script().key("y").key("1"));
  r.walkOn();
  EXPECT_EQ(r.t.CharacterCounters(0, 1), 0);
  EXPECT_EQ(r.t.PartyState(9), 201);
  EXPECT_EQ(r.t.PartyState(10), 712);
}

// Key 2 picks the member with 4999, who keeps the money. Key 0 steps back to the offer, and "n"
// clears it and leaves the party in place.
TEST(PaidWarp, APoorPayerIsRefusedAndTheBackChoiceOffersTheRideAgain) {
  PaidRig poor(Script().key("y").key("2"));
  poor.walkOn();
  EXPECT_TRUE(poor.drewText("226 190 7 所持金が足りません"));
  EXPECT_EQ(poor.t.CharacterCounters(1, 1), 4999);
  PaidRig back(Script().key("y").key("0"));
  back.walkOn();
  EXPECT_TRUE(back.shows(33, 10, "利用しますか ?"));
  PaidRig no(Script().key("n"));
  no.walkOn();
  EXPECT_TRUE(no.stayed());
  EXPECT_FALSE(no.rowHas(8, "乗り物があります"));
}

// Floor 9 doesn't exist, and the chosen payer could afford the ride. The destination must
// therefore be checked before the gold is taken.
TEST(PaidWarp, ADestinationOffTheScenarioTakesNoFee) {
  PaidRig r(Script().key("y").key("1"), 9);
  r.walkOn();
  EXPECT_EQ(r.t.CharacterCounters(0, 1), 5000);
  EXPECT_TRUE(r.stayed());
  EXPECT_EQ(r.t.PartyState(15), 888);
}

}  // namespace
}  // namespace tarno::dungeon
