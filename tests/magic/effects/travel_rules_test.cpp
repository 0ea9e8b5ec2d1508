// The rules of the travel spells: what the return to town leaves of a
// counter, where a keypad teleport may go, where a teleport in battle lands.

#include "magic/effects/travel_rules.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/fields/alignment_rule.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::effects {
namespace {

namespace entry = data::floor_entry;

// Tests the decisions behind the travel spells without casting them: the counter arithmetic alone,
// and the rest on the rig's tables. A keypad choice is judged into a verdict, while a teleport in
// battle first looks for a floor that admits the party and then tests squares drawn on it. Both
// ways read the same bars and alignment rules of a floor, so the cases change these step by step,
// and within a test each expectation builds on the changes before it.
TEST(AfterTravelLoss, TakesTheWholeShareEvenOfTheLargestCounters) {
  struct Case {
    std::int32_t value;
    int percent;
    std::int32_t left;
  };
  // The loss is rounded down before it is taken off: 10 percent of 12345 is 1234, leaving 11111.
  // 16777217 is the first whole number a float cannot hold, so it shows a loss of precision, and a
  // share above 100 percent stops at 0.
  const std::vector<Case> cases{
      {12345, 10, 11111}, {99, 50, 50}, {1999999999, 100, 0}, {1999999999, 50, 1000000000},
      {16777217, 100, 0}, {500, 0, 500}, {0, 50, 0},         {500, 250, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(afterTravelLoss(c.value, c.percent), c.left) << c.value << " " << c.percent;
}

/// The spell rig's party of three on (1, 2) of a floor, every member good,
/// the scenario `depth` floors deep.
struct Place : testing::Test {
  test::SpellRig s;
  void at(int floor, int depth) {
    data::party::setFloor(s.t, floor);
    data::settings::setDungeonDepth(s.t, depth);
    for (int row = 0; row < 3; ++row) test::adv::setAlignment(s.t, row, data::alignment::kGood);
  }
};

// A choice is floors up, squares north, squares east. The square is tested before the floor, which
// is why x 1 - 2 = -1 is rock although one floor up would reach the town. Coordinates end at 19:
// from y 2, 17 north still fits and 18 does not. Floor 3 with 3 up is exactly the town, with 4 up
// above it.
TEST_F(Place, TheKeypadChecksRunInTheirOrder) {
  struct Case {
    const char* what;
    int floor, depth;
    TeleportChoice choice;
    TeleportVerdict verdict;
  };
  const std::vector<Case> cases{
      {"nothing chosen", 1, 4, {0, 0, 0}, TeleportVerdict::kStay},
      {"east of x 1 by -2, even towards the town", 1, 4, {1, 0, -2}, TeleportVerdict::kInRock},
      {"north off the floor", 1, 4, {0, 18, 0}, TeleportVerdict::kInRock},
      {"to the edge", 1, 4, {0, 17, 18}, TeleportVerdict::kSameFloor},
      {"as many floors up as the floor", 3, 4, {3, 0, 0}, TeleportVerdict::kToTown},
      {"one more", 3, 4, {4, 0, 0}, TeleportVerdict::kAboveTown},
      {"below the deepest floor", 3, 6, {-5, 0, 0}, TeleportVerdict::kInRock},
      {"down to the deepest floor", 3, 6, {-3, 0, 0}, TeleportVerdict::kAnotherFloor},
      {"a depth above the tables counts as 30", 30, 40, {-1, 0, 0}, TeleportVerdict::kInRock},
  };
  for (const Case& c : cases) {
    at(c.floor, c.depth);
    EXPECT_EQ(judgeTeleport(s.t, c.choice), c.verdict) << c.what;
  }
}

TEST_F(Place, RefusalsDependOnTheDestinationFloor) {
  at(2, 4);
  entry::setTeleportBarred(s.t, 2, true);
  EXPECT_EQ(judgeTeleport(s.t, {0, 1, 0}), TeleportVerdict::kRefused) << "the same floor refusing";
  entry::setTeleportBarred(s.t, 2, false);
  entry::setAlignmentRule(s.t, 2, 1);
  test::adv::setAlignment(s.t, 2, data::alignment::kEvil);
  EXPECT_EQ(judgeTeleport(s.t, {0, 1, 0}), TeleportVerdict::kSameFloor) << "no alignment test on the same floor";
  entry::setAlignmentRule(s.t, 1, 4);
  EXPECT_EQ(judgeTeleport(s.t, {1, 0, 0}), TeleportVerdict::kRefused) << "an evil member against rule 4";
  test::adv::setAlignment(s.t, 2, data::alignment::kNeutral);
  // Only the member's alignment has changed since the refusal, so rule 4 admits good and neutral
  // members together.
  EXPECT_EQ(judgeTeleport(s.t, {1, 0, 0}), TeleportVerdict::kAnotherFloor);
  entry::setTeleportBarred(s.t, 1, true);
  EXPECT_EQ(judgeTeleport(s.t, {1, 0, 0}), TeleportVerdict::kRefused) << "floor 1 refuses like any other";
}

// The search starts on the current floor and goes up one at a time, past barred floors and floors
// whose rule refuses a member. Floor 3 stays closed by its rule when 2 and 1 are barred, so
// nothing is left and the answer is 0.
TEST_F(Place, ABattleLandsOnTheFirstFloorUpwardsThatTakesTheParty) {
  at(5, 6);
  entry::setTeleportBarred(s.t, 5, true);
  entry::setTeleportBarred(s.t, 4, true);
  EXPECT_EQ(battleLandingFloor(s.t, 5), 3);
  entry::setAlignmentRule(s.t, 3, 3);
  EXPECT_EQ(battleLandingFloor(s.t, 5), 2) << "an evil-only floor refuses good members";
  entry::setTeleportBarred(s.t, 2, true);
  entry::setTeleportBarred(s.t, 1, true);
  EXPECT_EQ(battleLandingFloor(s.t, 5), 0);
  entry::setTeleportBarred(s.t, 5, false);
  EXPECT_EQ(battleLandingFloor(s.t, 5), 5) << "the current floor first";
  entry::setAlignmentRule(s.t, 5, 1);
  test::adv::setAlignment(s.t, 1, 0);
  EXPECT_EQ(battleLandingFloor(s.t, 5), 5) << "an alignment outside 1-3 is never refused";
}

// Rock counts in either event setting of a square. The limit is inclusive: a roll of 1.0 accepts
// the rock and 1.01 rejects it, after which the caller has to draw another square.
TEST_F(Place, ARockSquareIsTakenOnlyOnARollOfOneOrLess) {
  at(1, 2);
  data::floor::placeEvent(s.t, 4, 5, data::floor::kSecondSetting, data::floor::kRock, 0);
  data::floor::placeEvent(s.t, 6, 7, data::floor::kFirstSetting, data::floor::kRock, 0);
  data::floor::placeEvent(s.t, 8, 9, data::floor::kFirstSetting, data::floor::kPit, 0);
  EXPECT_FALSE(landingTaken(s.t, 4, 5, 1.01));
  EXPECT_FALSE(landingTaken(s.t, 6, 7, 49.9));
  EXPECT_TRUE(landingTaken(s.t, 6, 7, 1.0));
  EXPECT_TRUE(landingTaken(s.t, 8, 9, 49.9)) << "other events do not count";
}

}  // namespace
}  // namespace tarno::magic::effects
