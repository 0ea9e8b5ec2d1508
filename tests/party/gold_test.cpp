// Sharing the party's gold out and pooling it into one purse.

#include "party/gold.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "party_fixture.hpp"

namespace tarno::party {
namespace {

using test::PartyFixture;

// Returns the purses in marching order after one operation. A negative receiver shares the gold;
// otherwise receiver is a position counted from 0, turned into the roster row that poolGold
// expects.
std::vector<std::int32_t> goldAfter(const std::vector<std::int32_t>& purses, int receiver = -1) {
  PartyFixture f;
  for (std::size_t i = 0; i < purses.size(); ++i) {
    // Members stand in reverse roster order, so slot order is what counts.
    const int row = 19 - static_cast<int>(i);
    f.member(static_cast<int>(i) + 1, row);
    f.t.CharacterCounters(row, 1) = purses[i];
  }
  if (receiver < 0) shareGold(f.t);
  else poolGold(f.t, 19 - receiver);
  std::vector<std::int32_t> after;
  for (std::size_t i = 0; i < purses.size(); ++i) after.push_back(f.t.CharacterCounters(19 - static_cast<int>(i), 1).value());
  return after;
}

// For 5, 6, 7 and 9 the sum is 27: four shares of 6 leave 3 over, one for each of the first three
// members. Eight full purses make 8000000000, so the sum must not be held in 32 bits.
TEST(ShareGold, GivesEqualSharesAndTheRestToTheFirstInMarchingOrder) {
  struct Case {
    std::vector<std::int32_t> before, after;
  };
  const std::vector<Case> cases{
      {{10, 0, 0}, {4, 3, 3}},
      {{5, 6, 7, 9}, {7, 7, 7, 6}},
      {{7, 7}, {7, 7}},
      {{42}, {42}},
      {std::vector<std::int32_t>(8, 1000000000), std::vector<std::int32_t>(8, 1000000000)},
  };
  for (const Case& c : cases) EXPECT_EQ(goldAfter(c.before), c.after);
}

// The gold lies on a roster row outside the party and must stay there. With no members there is
// also nothing to divide by.
TEST(ShareGold, AnEmptyPartySharesNothing) {
  PartyFixture f;
  f.t.CharacterCounters(0, 1) = 10;
  shareGold(f.t);
  EXPECT_EQ(f.t.CharacterCounters(0, 1).value(), 10);
}

// A pool of exactly 1000000000 is allowed, but one coin more leaves both purses as they were, with
// no partial transfer.
TEST(PoolGold, PoolsUpToTheLimitAndOtherwiseChangesNothing) {
  struct Case {
    std::vector<std::int32_t> before;
    int receiver;
    std::vector<std::int32_t> after;
  };
  const std::vector<Case> cases{
      {{400000000, 600000000}, 0, {1000000000, 0}},
      {{400000001, 600000000}, 0, {400000001, 600000000}},
      {{5, 6, 7}, 1, {0, 18, 0}},
      {{42}, 0, {42}},
      {std::vector<std::int32_t>(8, 1000000000), 3, std::vector<std::int32_t>(8, 1000000000)},
  };
  for (const Case& c : cases) EXPECT_EQ(goldAfter(c.before, c.receiver), c.after);
}

}  // namespace
}  // namespace tarno::party
