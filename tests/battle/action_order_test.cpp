// The order of turns in the action phase.

#include "battle/action_order.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "battle_rig.hpp"
#include "data/fields/battle_arrays.hpp"
#include "party/slots.hpp"

namespace tarno::battle::test {
namespace {

namespace ba = data::battle;

// Command codes. These tests expect a turn for a member with the first and none for one with the
// second.
constexpr int kFight = 1, kGuard = 5;
// The fixture sets this slot field to 10 because a member with 0 in it gets no turn.
constexpr int kAgilityField = 14;

/// Three fit members with commands and initiatives, and group 0 of two members.
struct Order : ::testing::Test {
  // Must stay declared before `t`, which refers to the tables it holds.
  BattleRig r{platform::Script()};
  data::Tables& t = *r.tables;

  Order() {
    // Empties every group first, so that only group 0, set up below, can supply monsters. All
    // initiatives start at 0, which yields no turn; each test raises just those it needs.
    for (int g = 0; g < ba::kGroups; ++g) {
      ba::setGroupMonster(t, g, ba::kNoGroup);
      for (int m = 0; m < ba::kGroupPlaces; ++m) ba::setMemberInitiative(t, g, m, 0);
    }
    ba::setGroupMonster(t, 0, 0);
    ba::setGroupSize(t, 0, 2);
    for (int row = 0; row < 3; ++row) {
      ba::setSlotValue(t, row, ba::slot::kCommand, kFight);
      ba::setSlotValue(t, row, kAgilityField, 10);
      ba::setPartyInitiative(t, row, 0);
    }
  }

  // Collects turns until `nextTurn` has none left. Side 0 is the party; side g + 1 is monster
  // group g, so {3, 0} is the first member of group 2.
  std::vector<std::pair<int, int>> turns(bool escapeFailed = false) {
    std::vector<std::pair<int, int>> out;
    TurnCursor cursor;
    while (auto turn = nextTurn(t, cursor, escapeFailed)) {
      out.emplace_back(turn->side, turn->member);
      if (turn->side == 0) ba::setSlotValue(t, turn->member, ba::slot::kCommand, 0);  // acting clears the command
    }
    return out;
  }
};

using Turns = std::vector<std::pair<int, int>>;

// 200 and 120 go first; at 50 come party rows 0 and 2, then the monster.
TEST_F(Order, HigherFirstAndTheMembersBeforeTheMonstersAtATie) {
  ba::setPartyInitiative(t, 0, 50);
  ba::setPartyInitiative(t, 1, 120);
  ba::setPartyInitiative(t, 2, 50);
  ba::setMemberInitiative(t, 0, 0, 50);
  ba::setMemberInitiative(t, 0, 1, 200);
  EXPECT_EQ(turns(), (Turns{{1, 1}, {0, 1}, {0, 0}, {0, 2}, {1, 0}}));
}

TEST_F(Order, LowerGroupFirstAtATie) {
  ba::setGroupMonster(t, 2, 0);
  ba::setGroupSize(t, 2, 1);
  ba::setMemberInitiative(t, 2, 0, 80);
  ba::setMemberInitiative(t, 0, 1, 80);
  EXPECT_EQ(turns(), (Turns{{1, 1}, {3, 0}}));
}

// Row 0 would lead with 300, yet only the monster with 10 gets a turn.
TEST_F(Order, AFailedEscapeLeavesOnlyTheMonsters) {
  ba::setPartyInitiative(t, 0, 300);
  ba::setMemberInitiative(t, 0, 0, 10);
  EXPECT_EQ(turns(true), (Turns{{1, 0}}));
}

TEST_F(Order, MembersWhoCannotActArePassedOver) {
  ba::setPartyInitiative(t, 0, 90);
  ba::setPartyInitiative(t, 1, 90);
  ba::setPartyInitiative(t, 2, 90);
  ba::setSlotValue(t, 0, ba::slot::kCommand, kGuard);
  ba::setSlotValue(t, 1, kAgilityField, 0);
  ba::setMemberInitiative(t, 1, 0, 90);  // a group position without a group
  EXPECT_EQ(turns(), (Turns{{0, 2}}));
}

// The sleeper's 200 lies above the cursor once the monster has acted at 100, so `nextTurn` must
// still look at members whose value has gone by.
TEST_F(Order, AMemberPassedOverKeepsItsTurnUntilItMayAct) {
  ba::setPartyInitiative(t, 0, 200);
  const int row = party::memberRow(t, 1);
  t.CharacterTable(row, 0) = 11;  // asleep
  ba::setMemberInitiative(t, 0, 0, 100);
  TurnCursor cursor;
  const auto first = nextTurn(t, cursor, false);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->side, 1);
  t.CharacterTable(row, 0) = 1;  // woken by the monster's turn
  const auto second = nextTurn(t, cursor, false);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->side, 0);
  EXPECT_EQ(cursor.value, 99);  // at the next value after the monster's
}

// From 4, a loss of 3 to 5 leaves -1 to 1. The loss is random, hence the range; row 2 does not
// fight and keeps its 4.
TEST_F(Order, TheMireCostsFightersThreeToFivePoints) {
  ba::setSlotValue(t, 2, ba::slot::kCommand, kGuard);
  for (int row = 0; row < 3; ++row) ba::setPartyInitiative(t, row, 4);
  mireInitiativeLoss(t, r.random);
  for (int row = 0; row < 2; ++row) {
    EXPECT_GE(ba::partyInitiative(t, row), -1);
    EXPECT_LE(ba::partyInitiative(t, row), 1);
  }
  EXPECT_EQ(ba::partyInitiative(t, 2), 4);
}

}  // namespace
}  // namespace tarno::battle::test
