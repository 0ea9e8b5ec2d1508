// The carrying-weight test at and above the limit, and where it applies;
// the search for a free item slot and taking an item out of one.

#include "party/carrying.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "party_fixture.hpp"

namespace tarno::party {
namespace {

using test::PartyFixture;
namespace settings = data::settings;

/// Row 0 with ability 1 of 10 carries item 1 (weight 10) in slot 1; item 2
/// weighs `newWeight`; the limit is 10 × 3.
struct CarryFixture : PartyFixture {
  CarryFixture(int weightRule, int limitRule, int newWeight) {
    member(1, 0);
    item(1, {.weight = 10});
    item(2, {.weight = newWeight});
    // The last argument, 0, leaves the item carried but not equipped, so the rule that weighs
    // equipped items only does not count it.
    carry(0, 1, 1, 0);
    settings::setItemWeightRule(t, weightRule);
    settings::setWeightLimitRule(t, limitRule);
    settings::setCarryWeightFactor(t, 3);
  }
};

// The new item is added to the load before the comparison: 10 + 20 = 30 passes against the limit
// of 30, and 10 + 21 = 31 fails. Under the rule that lowers ability 5 an overload is allowed, so
// even 90 passes.
TEST(MayCarry, ALoadAtTheLimitPassesAndOneUnitMoreFails) {
  struct Case {
    int weightRule, limitRule, newWeight;
    bool passes;
  };
  const std::vector<Case> cases{
      {settings::kWeightOfEverything, settings::kWeightLimitFixed, 20, true},
      {settings::kWeightOfEverything, settings::kWeightLimitFixed, 21, false},
      {settings::kWeightOfEverything, 0, 21, false},
      {settings::kWeightOfEquipped, settings::kWeightLimitFixed, 90, true},
      {settings::kWeightUnused, settings::kWeightLimitFixed, 90, true},
      {settings::kWeightOfEverything, settings::kWeightLimitLowersAbility5, 90, true},
  };
  for (const Case& c : cases) {
    CarryFixture f(c.weightRule, c.limitRule, c.newWeight);
    EXPECT_EQ(mayCarry(f.t, 0, 2), c.passes) << c.weightRule << " " << c.limitRule << " " << c.newWeight;
  }
}

// Item 0 adds its weight of 5 through the flagged slot: 10 + 5 + 20 = 35 exceeds 30. Without it
// the same load would stand exactly at the limit and pass.
TEST(MayCarry, ASlotHoldingOnlyFlagsStillCountsItsItemNumberZero) {
  CarryFixture f(settings::kWeightOfEverything, settings::kWeightLimitFixed, 20);
  f.item(0, {.weight = 5});
  f.t.CharacterTable(0, 15) = 10000;  // an identified empty slot: item 0 weighs in
  EXPECT_FALSE(mayCarry(f.t, 0, 2));
}

TEST(FirstFreeSlot, FindsTheFirstSlotWithoutAnItemNumber) {
  PartyFixture f;
  f.member(1, 0);
  f.carry(0, 1, 7, 1);
  f.carry(0, 2, 8, 0);
  f.t.CharacterTable(0, 16) = 11000;  // flags, but no item
  EXPECT_EQ(firstFreeSlot(f.t, 0), 3);
  // With slots 1 to 8 filled the search answers 0, which is no slot's number.
  for (int n = 1; n <= 8; ++n) f.carry(0, n, n, 0);
  EXPECT_EQ(firstFreeSlot(f.t, 0), 0);
}

// Taking slot 3 out of 8 moves slots 4 to 8 up by one and clears slot 8, while slots 9 and 10 lie
// past the count and keep their values. Slot 0 or a slot past the count changes nothing. A count
// of 12 is treated as 10, since slot 11 would fall on cell 24, outside the item slots.
TEST(TakeOutItem, TheLaterItemsMoveUpWithinTheSlotCount) {
  struct Case {
    const char* what;
    int slotCount, slot;
    std::vector<int> after;  // slots 1-10
  };
  const std::vector<Case> cases{
      {"a middle slot", 8, 3, {1, 2, 4, 5, 6, 7, 8, 0, 9, 10}},
      {"the first slot", 8, 1, {2, 3, 4, 5, 6, 7, 8, 0, 9, 10}},
      {"the last slot", 8, 8, {1, 2, 3, 4, 5, 6, 7, 0, 9, 10}},
      {"a slot past the count", 8, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"slot 0", 8, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"a damaged count, held to the record", 12, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
  };
  for (const Case& c : cases) {
    PartyFixture f;
    f.member(1, 0);
    f.t.SystemSettings(37) = c.slotCount;
    for (int n = 1; n <= 10; ++n) f.t.CharacterTable(0, 13 + n) = n;
    takeOutItem(f.t, 0, c.slot);
    std::vector<int> after;
    for (int n = 1; n <= 10; ++n) after.push_back(static_cast<int>(f.t.CharacterTable(0, 13 + n)));
    EXPECT_EQ(after, c.after) << c.what;
  }
}

/// Slots 1-10 of roster row `row`, whole values.
std::vector<int> slotsOf(const data::Tables& t, int row) {
  std::vector<int> slots;
  for (int n = 1; n <= 10; ++n) slots.push_back(static_cast<int>(t.CharacterTable(row, 13 + n)));
  return slots;
}

/// Rows 0 and 19 carry `slots` (whole values, slots 1-10) under the slot
/// count `slotCount`; cell 24, the first known spells, holds 10110.
struct InventoryFixture : PartyFixture {
  // The vector must hold at least ten values, because it is indexed without a check. Neither row
  // is made a party member, so the operations under test have to walk the roster itself and not
  // the marching order.
  InventoryFixture(int slotCount, const std::vector<int>& slots) {
    t.SystemSettings(37) = slotCount;
    for (const int row : {0, 19}) {
      for (int n = 1; n <= 10; ++n) t.CharacterTable(row, 13 + n) = slots[n - 1];
      // Cell 24 follows slot 10's cell 23 directly. A walk that ran past ten slots would change
      // this value.
      t.CharacterTable(row, 24) = 10110;
    }
  }
};

// The item number is the value below 1000, and the digits above it are marks. Unequipping turns
// 11005 into 10005, clearing only the thousands. Removing must look at the same slot again after
// closing the gap, or the second of two neighbouring copies would stay. Shifting from 6 by -1
// turns 2360 into 2359 and leaves 5 alone; item number 0 is never shifted, so 0 and 10000 stay.
TEST(CarriedItems, FollowTheEditorsMovesWithinTheSlotCount) {
  enum Op { Unequip, Remove, Shift };
  struct Case {
    const char* what;
    Op op;
    // The distance by matters to Shift alone; the other two operations carry 0 here.
    int item, by;
    int slotCount;
    std::vector<int> before, after;
  };
  const std::vector<Case> cases{
      {"unequipped copies keep their marks", Unequip, 5, 0, 8,
       {11005, 2005, 15, 1006, 5, 0, 0, 10005, 1005, 1005},
       {10005, 5, 15, 1006, 5, 0, 0, 10005, 1005, 1005}},
      {"neighbouring copies both go", Remove, 5, 0, 6,
       {3, 5, 1005, 7, 8, 9, 5, 0, 0, 0},
       {3, 7, 8, 9, 0, 0, 5, 0, 0, 0}},
      {"a copy in the last slot", Remove, 5, 0, 8,
       {1, 2, 3, 4, 6, 7, 8, 11005, 0, 0},
       {1, 2, 3, 4, 6, 7, 8, 0, 0, 0}},
      {"every slot of ten", Remove, 5, 0, 10,
       {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a damaged count of twelve walks ten", Remove, 5, 0, 12,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {1, 2, 3, 4, 6, 7, 8, 9, 10, 0}},
      {"down from a bound", Shift, 6, -1, 8,
       {5, 6, 11007, 2360, 0, 10000, 0, 0, 9, 9},
       {5, 5, 11006, 2359, 0, 10000, 0, 0, 9, 9}},
      {"up from a bound", Shift, 5, 1, 10,
       {4, 5, 11007, 2359, 0, 10000, 0, 0, 1, 9},
       {4, 6, 11008, 2360, 0, 10000, 0, 0, 1, 10}},
  };
  for (const Case& c : cases) {
    InventoryFixture f(c.slotCount, c.before);
    switch (c.op) {
      case Unequip: unequipCarried(f.t, c.item); break;
      case Remove: removeCarried(f.t, c.item); break;
      case Shift: shiftCarried(f.t, c.item, c.by); break;
    }
    EXPECT_EQ(slotsOf(f.t, 0), c.after) << c.what;
    EXPECT_EQ(slotsOf(f.t, 19), c.after) << c.what;
    EXPECT_EQ(f.t.CharacterTable(0, 24).value(), 10110) << c.what;
  }
}

}  // namespace
}  // namespace tarno::party
