// The derived combat values of the party slots: the rebuild on the rules'
// examples, the armour-class refit, the marching-order restore and the
// regeneration mark.

#include "party/slot_stats.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "party_fixture.hpp"
#include "party/slots.hpp"

namespace tarno::party {
namespace {

using test::PartyFixture;

// Each case sets up its own fixture and checks one derived field of slot 1. Abilities lie in pairs
// in cells 10 to 13 of the character, the earlier one in the upper two digits: 1208 in cell 11 is
// ability 2 at 12 and ability 3 at 8. Ability n ends up in field 10 + n.
TEST(RebuildSlotStats, FollowsTheRulesExamples) {
  struct Case {
    std::string name;
    std::function<void(PartyFixture&)> setUp;
    int field;
    double expected;
  };
  // Class 1 has the thief and the fighting skill in these cases.
  const auto thiefFighter = [](PartyFixture& f) {
    f.t.ClassTable(1, 0) = 10011;
    f.t.SystemSettings(73) = 2000;
    // Identity 201 means class 1. At level 7 with a step of 2 the expected armour class is 10 - 2
    // - 7/2, rounded down to 3, which is 5; at level 30 it is 10 - 2 - 15 = -7. Field 35 stays at
    // 10 because it leaves the class rule out.
    f.member(1, 0, "", 201, 7);
  };
  const std::vector<Case> cases{
      {"no equipment", [](PartyFixture& f) { f.member(1, 0); }, data::battle::slot::kArmourClass, 10},
      {"no equipment, field 35", [](PartyFixture& f) { f.member(1, 0); }, data::battle::slot::kEquipmentArmourClass, 10},
      {"class rule", thiefFighter, data::battle::slot::kArmourClass, 5},
      {"class rule keeps 35", thiefFighter, data::battle::slot::kEquipmentArmourClass, 10},
      {"an accessory stops the class rule",
       [&](PartyFixture& f) {
         thiefFighter(f);
         f.item(5, {.kind = 5, .armourClass = -2});
         // Worn in state 1, the accessory ends the class rule, and 10 - 2 = 8 remains, worse than
         // the 5 without it.
         f.carry(0, 1, 5, 1);
       },
       data::battle::slot::kArmourClass, 8},
      {"a cursed item does not",
       [&](PartyFixture& f) {
         thiefFighter(f);
         f.item(5, {.kind = 1, .armourClass = -2});
         // State 2 in place of 1 is what keeps the class rule going; the item's -2 is not taken
         // off the 5 either.
         f.carry(0, 1, 5, 2);
       },
       data::battle::slot::kArmourClass, 5},
      {"a belonging does not, but its AC counts",
       [&](PartyFixture& f) {
         thiefFighter(f);
         f.item(5, {.kind = 6, .armourClass = -2});
         f.carry(0, 1, 5, 1);
       },
       data::battle::slot::kArmourClass, 5},
      {"level 30, step 2", [&](PartyFixture& f) { thiefFighter(f); f.t.CharacterTable(0, 2) = 30; },
       data::battle::slot::kArmourClass, -7},
      {"switched-off ability 2 reads ability 3",
       [](PartyFixture& f) {
         f.member(1, 0);
         f.t.CharacterTable(0, 11) = 1208;
         // Cell 4 + n switches ability n, so this turns off ability 2 and field 12 gets the 8 of
         // ability 3.
         f.t.SystemSettings(6) = 0;
       },
       12, 8},
      {"weight over the limit",
       [](PartyFixture& f) {
         f.member(1, 0);
         f.t.CharacterTable(0, 10) = 1210;
         f.t.CharacterTable(0, 12) = 1212;
         f.t.SystemSettings(55) = 2;
         f.t.SystemSettings(56) = 2;
         // The limit is 5 per point of the first ability, 12 * 5 = 60. The item weighs 95, so
         // ability 4 falls from 12 to 10.
         f.t.SystemSettings(70) = 5;
         f.t.SystemSettings(90) = 0;
         f.item(7, {.kind = 6, .weight = 95});
         f.carry(0, 1, 7, 0);
       },
       14, 10},
      {"weight with a limit of 0 leaves 1",
       [](PartyFixture& f) {
         f.member(1, 0);
         // The first ability is 0 here, so the limit is 0 and a weight of 1 already exceeds it.
         // The penalty must cope with a limit of 0 and stop at 1.
         f.t.CharacterTable(0, 10) = 10;
         f.t.SystemSettings(55) = 2;
         f.t.SystemSettings(56) = 2;
         f.t.SystemSettings(70) = 5;
         f.item(7, {.kind = 6, .weight = 1});
         f.carry(0, 1, 7, 0);
       },
       14, 1},
      {"weight rule 1 with over-limit rule 1: no penalty",
       [](PartyFixture& f) {
         f.member(1, 0);
         // The worn item of 99 is far over the limit of 10, but with 1 in cell 56 ability 4 keeps
         // its 10.
         f.t.SystemSettings(55) = 1;
         f.t.SystemSettings(56) = 1;
         f.t.SystemSettings(70) = 1;
         f.item(7, {.kind = 1, .weight = 99});
         f.carry(0, 1, 7, 1);
       },
       14, 10},
      {"absolute limit",
       [](PartyFixture& f) {
         f.member(1, 0);
         f.t.CharacterTable(0, 11) = 1610;
         // The item lifts ability 2 from 16 to 21, and the limit cuts it to 18. Values around 50
         // mean something else, see the race-relative case.
         f.t.SystemSettings(14) = 18;
         f.item(8, {.kind = 0, .bonus = 5, .ability = 2});
         f.carry(0, 1, 8, 1);
       },
       12, 18},
      {"a spell lifts above the limit",
       [](PartyFixture& f) {
         f.member(1, 0);
         f.t.CharacterTable(0, 11) = 1610;
         f.t.SystemSettings(14) = 18;
         f.item(8, {.kind = 0, .bonus = 5, .ability = 2});
         f.carry(0, 1, 8, 1);
         // Field 26 holds the spell's change to ability 2. It is added after the cut, 18 + 3 = 21;
         // added before, it would be lost in the limit.
         f.t.PartySlotStats(0, 26) = 3;
       },
       12, 21},
      {"race-relative limit",
       [](PartyFixture& f) {
         f.member(1, 0);
         f.t.CharacterTable(0, 10) = 2020;
         // 52 is a limit of 2 above the race's own value: 11 + 2 = 13, so the 20 is cut to 13.
         f.t.SystemSettings(14) = 52;
         f.t.RaceTable(0, 1) = 11;
       },
       10, 13},
      {"a large weapon fills the weapon field",
       [](PartyFixture& f) {
         f.member(1, 0);
         f.item(9, {.kind = 8});
         // The item sits in slot 2, so the 9 expected shows that the field takes the item number
         // and not the slot.
         f.carry(0, 2, 9, 1);
       },
       data::battle::slot::kWeapon, 9},
  };
  for (const Case& c : cases) {
    PartyFixture f;
    c.setUp(f);
    rebuildSlotStats(f.t);
    EXPECT_EQ(f.stat(1, c.field), c.expected) << c.name;
    // A second rebuild must start afresh; if it built on the first result, bonuses and penalties
    // would add up.
    rebuildSlotStats(f.t);
    EXPECT_EQ(f.stat(1, c.field), c.expected) << c.name << " (twice)";
  }
}

TEST(RebuildSlotStats, AnEmptyPartyChangesNothing) {
  PartyFixture f;
  // With no members there is no slot to work on, so a value left in the first row must survive all
  // three routines.
  f.t.PartySlotStats(0, 9) = 77;
  rebuildSlotStats(f.t);
  markRegeneration(f.t);
  restoreMarchingOrder(f.t);
  EXPECT_EQ(f.stat(1, 9), 77);
}

TEST(RestoreMarchingOrder, PutsMembersBackWithTheirFieldsAndLeavesSlotFields) {
  PartyFixture f;
  for (int s = 1; s <= 3; ++s) f.member(s, s - 1);
  for (int s = 1; s <= 3; ++s) {
    // The key of a place holds the PartyState number of the member who belongs there. Field 0 is a
    // member's own and has to travel with him, field 35 is the slot's and has to stay.
    f.t.PartySortKey(s - 1) = s;
    f.t.PartySlotStats(s - 1, 0) = 10 * s;
    f.t.PartySlotStats(s - 1, 35) = 100 * s;
  }
  // The clean-up moved the fallen front member behind.
  exchangeSlots(f.t, 1, 3);
  // The order is 3, 2, 1 before this exchange and 2, 3, 1 after it. No single exchange can undo
  // that, so the restore has to go on until each place is right.
  exchangeSlots(f.t, 1, 2);
  restoreMarchingOrder(f.t);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(f.t.PartyState(s), s);
    EXPECT_EQ(f.stat(s, 0), 10 * s);
    EXPECT_EQ(f.stat(s, 35), 100 * s);
  }
}

TEST(RestoreMarchingOrder, EndsWhenTheKeysNameSomeoneElse) {
  PartyFixture f;
  f.member(1, 0);
  f.member(2, 1);
  // No member has number 7 or 8, so the search for them finds nobody. The test is that the restore
  // returns at all and keeps both members.
  f.t.PartySortKey(0) = 7;
  f.t.PartySortKey(1) = 8;
  restoreMarchingOrder(f.t);
  EXPECT_EQ(f.t.PartyState(0), 2);
}

TEST(MarkRegeneration, CountsWhatWorksAndSkipsEquippedOnlyItemsMerelyCarried) {
  PartyFixture f;
  f.member(1, 0);
  f.item(3, {.kind = 5, .hpPerStep = 3, .onlyEquipped = true});
  f.item(4, {.kind = 5, .hpPerStep = -1});
  // State 0 is merely carried: the flagged item's 3 does not count and only the worn item's -1 is
  // left.
  f.carry(0, 1, 3, 0);
  f.carry(0, 2, 4, 1);
  markRegeneration(f.t);
  EXPECT_EQ(f.stat(1, data::battle::slot::kRegeneration), -1);
  // As kind 6 the same flagged item works without being worn, giving 3 - 1 = 2. The old -1 is
  // replaced, not added to.
  f.item(3, {.kind = 6, .hpPerStep = 3, .onlyEquipped = true});
  markRegeneration(f.t);
  EXPECT_EQ(f.stat(1, data::battle::slot::kRegeneration), 2);
}

// A battle changes field 9 directly. The refit recomputes the armour class but must carry that
// change over, neither dropping it nor applying it again, which is why it runs three times.
TEST(RefitArmourClass, KeepsTheBattlesChangeThroughRepeatedRefits) {
  struct Case {
    std::string name;
    int levelsPerAc;  // d, SystemSettings 73 digit 3
    int kind, state;  // slot 1's item, kind -1 for none
    int rebuilt;      // what the rebuild puts into field 9
  };
  // A thief-fighter of level 7; the item gives AC -2.
  const std::vector<Case> cases{
      {"nothing worn, the class rule", 2, -1, 0, 5},
      {"a belonging only", 2, 6, 1, 5},
      {"a cursed item held in state 2 only", 2, 1, 2, 5},
      {"armour worn", 2, 1, 1, 8},
      {"no class rule (d = 0)", 0, -1, 0, 10},
  };
  for (const Case& c : cases) {
    for (int change : {0, -2}) {
      PartyFixture f;
      f.t.ClassTable(1, 0) = 10011;
      f.t.SystemSettings(73) = 1000 * c.levelsPerAc;
      f.member(1, 0, "", 201, 7);
      // The second member wears nothing and has no change; his 10 shows that a refit does not mix
      // up the slots.
      f.member(2, 1);
      // Kind 0 is a real item kind, so the absence of an item needs a negative number.
      if (c.kind >= 0) {
        f.item(5, {.kind = c.kind, .armourClass = -2});
        f.carry(0, 1, 5, c.state);
      }
      rebuildSlotStats(f.t);
      // Everything below is measured from this value, so a wrong start ends the test here.
      ASSERT_EQ(f.stat(1, data::battle::slot::kArmourClass), c.rebuilt) << c.name;
      f.t.PartySlotStats(0, data::battle::slot::kArmourClass) = c.rebuilt + change;
      for (int refit = 1; refit <= 3; ++refit) {
        refitArmourClass(f.t);
        EXPECT_EQ(f.stat(1, data::battle::slot::kArmourClass), c.rebuilt + change)
            << c.name << ", change " << change << ", refit " << refit;
        EXPECT_EQ(f.stat(2, data::battle::slot::kArmourClass), 10) << c.name;
      }
    }
  }
}

}  // namespace
}  // namespace tarno::party
