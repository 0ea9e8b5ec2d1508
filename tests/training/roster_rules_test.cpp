// The rules that move, swap and empty roster rows: what moves with an
// adventurer, what stays with its row, and how the party follows.

#include "training/roster_rules.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"

namespace tarno::training::test {
namespace {

namespace adv = data::adventurers;

constexpr int kRows = 20;

/// Twenty adventurers whose cells tell their row: name "R<r>", fields
/// 0-50 r + 1 (fields 10 and 11 the abilities r + 100 and, in the rows
/// given, a floor flag), counters r + 1, fields 51-54 500 + r.
struct Roster {
  // The tables live on the heap and `t` below is bound to them, so this member must stay declared
  // before `t`: members are initialised in the order of declaration.
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  explicit Roster(int used = kRows, std::vector<int> flagged = {}) {
    for (int r = 0; r < used; ++r) {
      t.CharacterNames(r) = "R" + std::to_string(r);
      for (int f = 0; f <= 50; ++f) t.CharacterTable(r, f) = r + 1;
      t.CharacterTable(r, 10) = r + 100;
      t.CharacterTable(r, 11) = r + 200;
      for (int c = 0; c < 6; ++c) t.CharacterCounters(r, c) = r + 1;
    }
    // These four fields are written for all twenty rows, also those past `used`, so a test can
    // tell by 500 + row that they stayed with the row even where no adventurer stands.
    for (int r = 0; r < kRows; ++r) {
      for (int f = 51; f <= 54; ++f) t.CharacterTable(r, f) = 500 + r;
    }
    // The flag is added on top of the ability, so one cell carries both: row 4 holds 104 in field
    // 10 and 10104 once flagged.
    for (int r : flagged) {
      t.CharacterTable(r, 10) = t.CharacterTable(r, 10) + 10000;
      t.CharacterTable(r, 11) = t.CharacterTable(r, 11) + 10000;
    }
  }
  // Element 0 takes the count and elements 1-8 the members, each stored as row + 1, so a stored 3
  // means row 2. Unused places are set to 0.
  void party(std::vector<int> stored) {
    t.PartyState(0) = static_cast<int>(stored.size());
    for (int i = 0; i < 8; ++i) t.PartyState(i + 1) = i < static_cast<int>(stored.size()) ? stored[i] : 0;
  }
  // Returns nine values, the count and then all eight places, so a comparison also catches a
  // member left behind past the count.
  std::vector<int> party() const {
    std::vector<int> members;
    for (int i = 1; i <= 8; ++i) members.push_back(static_cast<int>(t.PartyState(i)));
    members.insert(members.begin(), static_cast<int>(t.PartyState(0)));
    return members;
  }
  /// The adventurer now in `row`, by its name.
  std::string at(int row) const { return t.CharacterNames(row); }
  int field(int row, int f) const { return static_cast<int>(t.CharacterTable(row, f)); }
};

TEST(RosterRules, DeletingOneMovesTheLaterRowsUpAndTheirFlagsStay) {
  // Row 4 is the row deleted and row 19 the one emptied at the end, so the two flags test both
  // ways a row can lose its adventurer.
  Roster r(kRows, {4, 19});
  closeGap(r.t, 4);
  EXPECT_EQ(r.at(4), "R5");
  EXPECT_EQ(r.field(4, 0), 6);
  // Row 5 brings 105 without a flag and row 4 adds its own 10000, which gives 10105.
  EXPECT_EQ(r.field(4, 10), 10000 + 105) << "row 4 keeps its flag and takes row 5's abilities";
  EXPECT_EQ(r.field(5, 10), 106) << "row 5 gains no flag from row 6 or row 4";
  EXPECT_EQ(r.at(18), "R19");
  EXPECT_EQ(r.at(19), "");
  EXPECT_EQ(r.field(19, 0), 0);
  EXPECT_EQ(r.field(19, 10), 10000) << "emptied row 19 keeps the flag of floor 20";
  EXPECT_EQ(r.t.CharacterCounters(19, 0), 0);
  for (int row = 0; row < kRows; ++row) EXPECT_EQ(r.field(row, 52), 500 + row) << row;
  EXPECT_EQ(registeredCount(r.t), 19);
}

TEST(RosterRules, DeletingTheLastOrTheFirstRow) {
  // With row 19 deleted there is no later row to move up, so row 18 must be untouched and only the
  // last row emptied.
  Roster last;
  closeGap(last.t, 19);
  EXPECT_EQ(last.at(18), "R18");
  EXPECT_EQ(last.at(19), "");
  Roster first;
  closeGap(first.t, 0);
  EXPECT_EQ(first.at(0), "R1");
  EXPECT_EQ(registeredCount(first.t), 19);
}

TEST(RosterRules, ThePartyFollowsADeletion) {
  struct Case {
    std::vector<int> before;
    int deleted;
    std::vector<int> after;  // count, then elements 1-8
  };
  // Row 3 is stored as 4. In {4, 2, 7} the 4 drops out, 2 lies before the gap and stays, and 7
  // becomes 6 because its row moved up by one. The second case has no deleted member, yet its 7
  // still has to change.
  const std::vector<Case> cases{
      {{4, 2, 7}, 3, {2, 2, 6, 0, 0, 0, 0, 0, 0}},
      {{2, 7}, 3, {2, 2, 6, 0, 0, 0, 0, 0, 0}},
      {{2, 7, 4}, 3, {2, 2, 6, 0, 0, 0, 0, 0, 0}},
      {{}, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Roster r;
    r.party(c.before);
    closeGap(r.t, c.deleted);
    EXPECT_EQ(r.party(), c.after);
  }
}

TEST(RosterRules, SwappingRowsMovesTheAdventurersAndKeepsTheRowsFlags) {
  Roster r(kRows, {2});
  // Only row 2 is flagged, so the swap has to part flag and ability in both directions: 105
  // arrives under the flag, and 102 leaves without it.
  swapRows(r.t, 2, 5);
  EXPECT_EQ(r.at(2), "R5");
  EXPECT_EQ(r.at(5), "R2");
  EXPECT_EQ(r.field(2, 10), 10000 + 105);
  EXPECT_EQ(r.field(5, 10), 102) << "a row without a flag gains none";
  EXPECT_EQ(r.field(2, 11), 10000 + 205);
  EXPECT_EQ(r.field(5, 11), 202);
  EXPECT_EQ(r.field(2, 3), 6);
  EXPECT_EQ(r.t.CharacterCounters(2, 1), 6);
  EXPECT_EQ(r.field(2, 53), 502);
  EXPECT_EQ(r.field(5, 53), 505);
}

TEST(RosterRules, ThePartyFollowsASwap) {
  struct Case {
    std::vector<int> before, after;
  };
  // Rows 2 and 5 are stored as 3 and 6, so the swap exchanges those two numbers wherever they
  // occur and leaves the others alone.
  const std::vector<Case> cases{
      {{3, 6, 1}, {6, 3, 1}},  // both members keep their places in the order
      {{1, 3}, {1, 6}},        // one member names its new row
      {{1, 2}, {1, 2}},        // neither
  };
  for (const Case& c : cases) {
    Roster r;
    r.party(c.before);
    swapRows(r.t, 2, 5);
    // The count comes from `c.after`, because `expected` has already been padded with zeros to
    // eight places by then.
    std::vector<int> expected(c.after);
    expected.resize(8);
    expected.insert(expected.begin(), static_cast<int>(c.after.size()));
    EXPECT_EQ(r.party(), expected);
  }
}

TEST(RosterRules, ClearingTheRosterAndStartingAnew) {
  Roster cleared(3, {1});
  // 25000 holds more than one 10000, so keeping the cell's thousands or subtracting the ability
  // would not give the 10000 expected below.
  cleared.t.CharacterTable(0, 10) = 25000;
  cleared.party({1, 2, 3});
  cleared.t.PartyState(21) = 1;
  cleared.t.ExploredMarks(3, 4, 5) = 1;
  cleared.t.ShopStock(7) = 2;
  clearRoster(cleared.t);
  // The loop covers rows 3-19 too, which never had a name: they must end with the same empty
  // values, -32000 in field 6 included.
  for (int row = 0; row < kRows; ++row) {
    EXPECT_EQ(cleared.at(row), "");
    EXPECT_EQ(cleared.field(row, 0), 0);
    EXPECT_EQ(cleared.field(row, 6), -32000) << row;
    EXPECT_EQ(cleared.field(row, 51), 500 + row);
    EXPECT_EQ(cleared.t.CharacterCounters(row, 0), 0);
  }
  EXPECT_EQ(cleared.field(0, 10), 10000) << "a flag is kept as exactly 10000";
  EXPECT_EQ(cleared.field(1, 10), 10000);
  EXPECT_EQ(cleared.field(1, 11), 10000);
  EXPECT_EQ(cleared.field(2, 10), 0);
  for (int e = 0; e <= 30; ++e) EXPECT_EQ(cleared.t.PartyState(e), 0) << e;
  EXPECT_EQ(cleared.t.ExploredMarks(3, 4, 5), 1) << "deleting all leaves the walked squares";
  EXPECT_EQ(cleared.t.ShopStock(7), 2);

  Roster anew(3, {1});
  for (int g = 0; g < 6; ++g) anew.t.ExploredMarks(19, 0, g) = 11111;
  anew.t.ShopStock(0) = 4;
  anew.t.ShopStockInitial(0) = 5;
  anew.t.ShopStock(360) = 1;
  anew.t.ShopStockInitial(360) = 9;
  // `clearRoster` alone would keep row 1's flags, as the first half shows. The zeros expected in
  // fields 10 and 11 therefore depend on this call as well.
  resetForStartAnew(anew.t);
  clearRoster(anew.t);
  for (int g = 0; g < 6; ++g) EXPECT_EQ(anew.t.ExploredMarks(19, 0, g), 0) << "group " << g;
  EXPECT_EQ(anew.field(1, 10), 0);
  EXPECT_EQ(anew.field(1, 11), 0);
  // Stock cell 360 goes back to its initial 9, while cell 0 keeps 4 although its initial value is
  // 5: the reset doesn't reach every stock cell.
  EXPECT_EQ(anew.t.ShopStock(360), 9);
  EXPECT_EQ(anew.t.ShopStock(0), 4);
  EXPECT_EQ(anew.t.ShopStockInitial(0), 5);
}

TEST(RosterRules, OnlyALostAdventurerInTheTownMayBeDeleted) {
  struct Case {
    int condition, placeAndLevel;
    bool deletable;
  };
  // Both conditions must hold: 30000 in field 0 fails with 1001 in field 2, and a field 2 of 1
  // doesn't help a condition of 20000 or 1.
  const std::vector<Case> cases{{30000, 1, true}, {30000, 1001, false}, {20000, 1, false}, {1, 1, false}};
  Roster r(1);
  for (const Case& c : cases) {
    r.t.CharacterTable(0, 0) = c.condition;
    r.t.CharacterTable(0, 2) = c.placeAndLevel;
    EXPECT_EQ(deletable(r.t, 0), c.deletable) << c.condition << " " << c.placeAndLevel;
  }
}

}  // namespace
}  // namespace tarno::training::test
