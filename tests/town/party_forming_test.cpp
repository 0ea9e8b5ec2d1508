// The pub's rules over the party: the waiting list, its keys, the
// alignment rule, joining and leaving.

#include "town/party_forming.hpp"

#include <gtest/gtest.h>


#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace pe = data::party::element;
namespace rules = data::settings;

struct Forming : tarno::test::FreshTables {
  Forming() { rules::setMaxPartySize(t, 6); }
  void fit(int row) { t.CharacterTable(row, adv::field::kCondition) = adv::condition::kFit; }
  // Members are stored as row + 1, so that 0 can mean an empty place. Only the listed places are
  // written; what a longer party left behind them stays.
  void party(std::initializer_list<int> rows) {
    int k = 0;
    for (const int row : rows) t.PartyState(pe::kFirstMember + k++) = row + 1;
    t.PartyState(pe::kMemberCount) = k;
  }
  // Reads all eight places and not just the counted ones, so a place that was not cleared behind
  // the last member shows up in the comparison.
  std::vector<int> order() {
    std::vector<int> rows;
    for (int e = pe::kFirstMember; e < pe::kFirstMember + 8; ++e) rows.push_back(static_cast<int>(t.PartyState(e)));
    return rows;
  }
};

TEST_F(Forming, OnlyTheExactlyFitInTheTownAndOutsideThePartyWait) {
  struct Case {
    double condition;
    int floor;
    bool waits;
  };
  // The condition must be exactly 1. 1001 and 11 also end in 1 but carry a further mark, so
  // testing the last digit alone would let them wait. A fit adventurer on floor 1 is not in the
  // town.
  const std::vector<Case> cases{{1, 0, true}, {1001, 0, false}, {11, 0, false},
                                {20000, 0, false}, {1, 1, false}, {0, 0, false}};
  for (const Case& c : cases) {
    t.CharacterTable(4, adv::field::kCondition) = c.condition;
    adv::setStayFloor(t, 4, c.floor);
    EXPECT_EQ(waitingRows(t) == std::vector<int>{4}, c.waits) << c.condition << " on floor " << c.floor;
  }
  party({4});
  EXPECT_TRUE(waitingRows(t).empty());
}

TEST_F(Forming, TwentyWaitInRosterOrderAndTheLetterKeysReachThem) {
  // The whole roster is fit and no party is set, so the list is cut by its own limit of twenty and
  // not by a lack of adventurers.
  for (int row = 0; row < data::kRosterSize; ++row) fit(row);
  const std::vector<int> rows = waitingRows(t);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows.front(), 0);
  EXPECT_EQ(rows.back(), 19);
  struct Case {
    const char* key;
    std::optional<int> entry;
  };
  // The digits reach entries 1 to 9 and the letters go on from 10, in either case: A is 10, C is
  // 12 and K is 20. L would be 21, past the end of the list.
  const std::vector<Case> cases{{"1", 1}, {"9", 9}, {"A", 10}, {"a", 10}, {"K", 20}, {"k", 20},
                                {"L", std::nullopt}, {"0", std::nullopt}, {"+", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(waitingEntryOfKey(c.key), c.entry) << c.key;
  EXPECT_EQ(waitingKey(12), "C");
}

TEST_F(Forming, APartyLimitAboveEightHoldsToTheEightPlaces) {
  // The party has eight places, so a setting of 9 must not open a ninth, which would lie in the
  // element for the floor and the facing.
  rules::setMaxPartySize(t, 9);
  EXPECT_EQ(partyLimit(t), 8);
  party({0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(partyFull(t));
  // A member in the ninth element (the party's floor) is no member.
  fit(8);
  // 9 is what a member of row 8 would look like. A search that ran one place too far would take
  // row 8 for a member and leave it off the waiting list.
  t.PartyState(pe::kFloorAndFacing) = 9;
  EXPECT_EQ(waitingRows(t), std::vector<int>{8});
}

TEST_F(Forming, GoodAndEvilDoNotMixUnlessTheScenarioAllowsIt) {
  rules::setAlignmentUsed(t, true);
  struct Case {
    std::vector<int> members;  // alignments
    int joining;
    bool joins;
  };
  // Only good against evil is refused, wherever in the party the opposite stands. A neutral
  // adventurer joins even a party that is mixed already, and an alignment of 0 clashes with
  // nobody.
  const std::vector<Case> cases{
      {{adv::kGood}, adv::kEvil, false},
      {{adv::kNeutral, adv::kEvil}, adv::kGood, false},
      {{adv::kGood, adv::kNeutral}, adv::kGood, true},
      {{adv::kGood, adv::kEvil}, adv::kNeutral, true},
      {{}, adv::kEvil, true},
      {{adv::kGood}, 0, true},
  };
  for (const Case& c : cases) {
    // Setting the count to 0 is enough to start over, as joinParty adds behind the counted
    // members. Row 10 is never used as a member, so the one joining does not overwrite an
    // alignment of the party.
    t.PartyState(pe::kMemberCount) = 0;
    for (std::size_t k = 0; k < c.members.size(); ++k) {
      adv::setAlignment(t, static_cast<int>(k), c.members[k]);
      joinParty(t, static_cast<int>(k));
    }
    adv::setAlignment(t, 10, c.joining);
    EXPECT_EQ(mayJoin(t, 10), c.joins) << c.joining;
  }
  // Good and evil meet again, and now each switch alone must lift the refusal: first mixing is
  // allowed, then it is forbidden again and alignments are not used at all.
  party({0});
  adv::setAlignment(t, 0, adv::kGood);
  adv::setAlignment(t, 10, adv::kEvil);
  rules::setMixedAlignments(t, true);
  EXPECT_TRUE(mayJoin(t, 10));
  rules::setMixedAlignments(t, false);
  rules::setAlignmentUsed(t, false);
  EXPECT_TRUE(mayJoin(t, 10));
}

TEST_F(Forming, LeavingClosesUpTheOrderAndBringsTheMemberToTheTown) {
  struct Case {
    int slot;
    std::vector<int> after;
  };
  // Slots count from 1. Leaving slot 2 moves the members behind it up and clears the place that
  // becomes free; slot 4 is the last, with nobody behind it to move.
  const std::vector<Case> cases{{2, {1, 3, 4, 0, 0, 0, 0, 0}}, {4, {1, 2, 3, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    party({0, 1, 2, 3});
    t.PartySlotStats(1, 0) = 77;
    EXPECT_NO_THROW(leaveParty(t, c.slot));
    EXPECT_EQ(order(), c.after);
    EXPECT_EQ(t.PartyState(pe::kMemberCount), 3);
    EXPECT_EQ(t.PartySlotStats(1, 0), 77) << "the slots' derived rows stay";
  }
  party({0});
  // Leaving drops the thousands, which hold the place, and keeps the level: 3005 becomes 5. The
  // resting square is cleared too, so nothing ties the adventurer to the dungeon any more.
  t.CharacterTable(0, adv::field::kPlaceAndLevel) = 3005;
  t.CharacterTable(0, adv::field::kRestingSquare) = 10203;
  leaveParty(t, 1);
  EXPECT_EQ(t.CharacterTable(0, adv::field::kPlaceAndLevel), 5);
  EXPECT_EQ(t.CharacterTable(0, adv::field::kRestingSquare), 0);
  EXPECT_EQ(t.PartyState(pe::kMemberCount), 0);
}

}  // namespace
}  // namespace tarno::town
