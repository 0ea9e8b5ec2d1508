// What the equipping steps and the battle's change of weapon list, take off
// and leave on, test by test in their order; what taking an item does.

#include "character/equip_listing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/items.hpp"
#include "party/party_fixture.hpp"

namespace tarno::character {
namespace {

namespace items = data::items;

/// アレン (row 0, neutral human fighter) and items of every kind: 10 a
/// weapon, 11 a large weapon, 12 armour, 13 a helmet, 14 a shield, 15 a
/// large shield, 16 gauntlets, 17 boots, 18 an accessory, 19 a belonging.
struct ListingFixture : test::PartyFixture {
  ListingFixture() {
    member(1, 0);
    const int kinds[] = {items::kWeapon, items::kLargeWeapon, items::kArmour, items::kHelmet, items::kShield,
                         items::kLargeShield, items::kGauntlets, items::kBoots, items::kAccessory, items::kBelonging};
    // The array's order fixes the item numbers: kinds[0] makes item 10 and kinds[5] makes item 15.
    // The slot values in the cases are written with these numbers, so a kind moved or inserted
    // here changes what they mean.
    for (int i = 0; i < 10; ++i) item(10 + i, {.kind = kinds[i]});
  }
  void slots(const std::vector<int>& values) {
    // Slot n lies in column 13 + n. Slots up to 8 beyond the given values are set to 0, so a short
    // list also empties the rest.
    for (int n = 1; n <= 8; ++n) t.CharacterTable(0, 13 + n) = n <= static_cast<int>(values.size()) ? values[n - 1] : 0;
  }
  // A slot value holds the item in its low digits, the state in the thousands, and a 1 in the
  // ten-thousands once the item is identified. For 12010, 12010 / 1000 is 12 and 12 % 10 gives
  // state 2. The cases use 0 for carried, 1 for equipped and 2 for held by a curse.
  int state(int slot) { return static_cast<int>(t.CharacterTable(0, 13 + slot)) / 1000 % 10; }
};

TEST(EquipListing, EachStepListsItsKinds) {
  struct Case {
    int step, power;
    std::vector<int> offered;
  };
  // Slots 1-10 hold items 10-19, all carried; item 1 (broken) is never listed.
  const std::vector<Case> cases{
      {1, 2, {1, 2}}, {2, 2, {3}}, {3, 2, {4}}, {4, 2, {5, 6}}, {5, 2, {7}}, {6, 2, {8}}, {7, 2, {9}},
  };
  for (const Case& c : cases) {
    ListingFixture f;
    // Raised to 10 because slots 9 and 10 are filled here; the slots() helper stops at 8.
    f.t.SystemSettings(37) = 10;
    // n = 1 gives 10010, item 10 identified and carried; n = 10 gives 10019, the belonging, which
    // none of the seven steps offers.
    for (int n = 1; n <= 10; ++n) f.t.CharacterTable(0, 13 + n) = 10000 + 9 + n;
    const Listing l = listEquipStep(f.t, 0, c.step, c.power);
    EXPECT_EQ(l.offered, c.offered) << "step " << c.step;
    EXPECT_EQ(l.cursedSlot, 0);
  }
}

TEST(EquipListing, TheHoldingPowerTakesOffWhatItCannotHold) {
  struct Case {
    const char* what;
    int step, power;
    std::vector<int> slots;
    std::vector<int> offered;
    std::vector<int> statesAfter;
  };
  // Listing also changes the slots: what it takes off drops to state 0. With power 1, {11011,
  // 11010} loses both states, but only slot 2 is offered because a large weapon needs two units.
  // With power 0 it turns round: the ordinary weapon comes off unlisted, and the large one is
  // still offered, though takeEquipChoice will not put it on.
  const std::vector<Case> cases{
      {"one unit: the large weapon comes off unlisted", 1, 1, {11011, 11010}, {2}, {0, 0}},
      {"none: ordinary weapons come off untested, a cursed one too", 1, 0, {12010, 11011}, {2}, {0, 0}},
      {"none: the large shield is offered", 4, 0, {11014, 11015}, {2}, {0, 0}},
      {"one unit: a cursed large shield comes off without a word", 4, 1, {12015, 11014}, {2}, {0, 0}},
      {"two units: both sizes", 4, 2, {11014, 11015}, {1, 2}, {0, 0}},
  };
  for (const Case& c : cases) {
    ListingFixture f;
    f.slots(c.slots);
    const Listing l = listEquipStep(f.t, 0, c.step, c.power);
    EXPECT_EQ(l.offered, c.offered) << c.what;
    // Two of the cases start with a slot in state 2. It is of a size the power does not list, so
    // it comes off before its curse counts and no cursed slot is reported.
    EXPECT_EQ(l.cursedSlot, 0) << c.what;
    for (int s = 1; s <= static_cast<int>(c.statesAfter.size()); ++s) EXPECT_EQ(f.state(s), c.statesAfter[s - 1]) << c.what;
  }
}

TEST(EquipListing, CursesAndRestrictionsInTheirOrder) {
  struct Case {
    const char* what;
    std::vector<int> slots;
    int cursedSlot;
    // Slot numbers, not item numbers; a slot left out was either refused or not reached.
    std::vector<int> offered;
    std::vector<int> statesAfter;
  };
  // Item 20: armour that the member's class may not wear. Item 21: armour for
  // good members only, cursing (alignment bit clear). Item 22: cursed armour.
  const std::vector<Case> cases{
      {"a curse ends the step with earlier entries already off", {11012, 12012, 11012}, 2, {1}, {0, 2, 1}},
      {"a cursed item on", {11022}, 1, {}, {1}},
      {"a cursed item carried is offered", {22}, 0, {1}, {0}},
      {"a class bar leaves it on, beside a second of its kind", {11020, 12}, 0, {2}, {1, 0}},
      {"an alignment that curses, on", {11021}, 1, {}, {1}},
      {"an alignment that curses, carried", {21}, 0, {1}, {0}},
  };
  // The first case walks {11012, 12012, 11012}: slot 1 comes off and is offered, slot 2 is in
  // state 2 and ends the listing, so slot 3 keeps state 1. An equipped item whose curse lies in
  // the item itself, such as 11022, stops the listing too and stays in state 1. The same item
  // merely carried is offered like any other.
  for (const Case& c : cases) {
    ListingFixture f;
    f.item(20, {.kind = items::kArmour});
    // The bar is for class 0. An equipped item under it is neither taken off nor reported as
    // cursed; the listing passes over it and goes on to slot 2.
    items::setClassBarred(f.t, 20, 0, true);
    f.item(21, {.kind = items::kArmour});
    items::setAlignmentRule(f.t, 21, 1);
    f.t.SystemSettings(3) = 1;
    f.item(22, {.kind = items::kArmour});
    items::setCursed(f.t, 22, true);
    f.slots(c.slots);
    const Listing l = listEquipStep(f.t, 0, 2, 2);
    EXPECT_EQ(l.cursedSlot, c.cursedSlot) << c.what;
    EXPECT_EQ(l.offered, c.offered) << c.what;
    for (int s = 1; s <= static_cast<int>(c.statesAfter.size()); ++s) EXPECT_EQ(f.state(s), c.statesAfter[s - 1]) << c.what;
  }
}

TEST(EquipListing, TakingAnItem) {
  struct Case {
    const char* what;
    int step, power, slotValue;
    bool putOn, curses;
    int powerAfter;
  };
  const std::vector<Case> cases{
      {"a weapon", 1, 2, 10, true, false, 1},
      {"a large weapon", 1, 2, 11, true, false, 0},
      {"a large weapon at no power", 1, 0, 11, false, false, 0},
      {"armour leaves the power", 2, 2, 12, true, false, 2},
      {"a large shield", 4, 2, 15, true, false, 0},
      {"a cursed item", 2, 2, 22, true, true, 2},
      {"an alignment that curses", 2, 2, 21, true, true, 2},
  };
  for (const Case& c : cases) {
    ListingFixture f;
    f.item(21, {.kind = items::kArmour});
    items::setAlignmentRule(f.t, 21, 1);
    f.t.SystemSettings(3) = 1;
    f.item(22, {.kind = items::kArmour});
    items::setCursed(f.t, 22, true);
    f.slots({c.slotValue});
    // takeEquipChoice lowers this variable itself, so each case needs its own copy. A weapon takes
    // 2 to 1, a large weapon or large shield takes 2 to 0, and armour leaves it at 2.
    int power = c.power;
    const Taken taken = takeEquipChoice(f.t, 0, c.step, 1, power);
    EXPECT_EQ(taken.putOn, c.putOn) << c.what;
    EXPECT_EQ(taken.curses, c.curses) << c.what;
    EXPECT_EQ(power, c.powerAfter) << c.what;
    // A cursing item goes on in state 1, not 2; the curse is told only by the returned flag.
    EXPECT_EQ(f.state(1), c.putOn ? 1 : 0) << c.what;
  }
}

TEST(WeaponListing, LargeWeaponsByThePowerOrOneHeld) {
  struct Case {
    const char* what;
    int power;
    std::vector<int> slots;
    std::vector<int> offered;
    std::vector<int> statesAfter;
  };
  // Large weapons are listed at power 4, or at power 2 when one is held in state 1. Then {10, 11,
  // 1011} offers all three slots, the carried large one included. State 2 does not open the list
  // to them: 2011 keeps its state and is not offered.
  const std::vector<Case> cases{
      {"power 4 lists large weapons", 4, {10, 11}, {1, 2}, {0, 0}},
      {"power 2 without a large one held", 2, {10, 11}, {1}, {0, 0}},
      {"a large one held in state 1", 2, {10, 11, 1011}, {1, 2, 3}, {0, 0, 0}},
      {"a large one held in state 2 is left alone", 2, {10, 2011}, {1}, {0, 2}},
      {"no power: every weapon comes off, a cursed one too", 0, {2010, 1010, 12}, {}, {0, 0, 0}},
      {"a cursed weapon in hand", 2, {1010, 2010}, {1}, {0, 2}},
  };
  for (const Case& c : cases) {
    ListingFixture f;
    f.slots(c.slots);
    // largeWeaponsAllowed is an argument, so it runs before listWeapons takes anything off. Asked
    // afterwards, it would find the held large weapon already in state 0 and answer differently.
    const Listing l = listWeapons(f.t, 0, c.power, largeWeaponsAllowed(f.t, 0, c.power));
    EXPECT_EQ(l.offered, c.offered) << c.what;
    for (int s = 1; s <= static_cast<int>(c.statesAfter.size()); ++s) EXPECT_EQ(f.state(s), c.statesAfter[s - 1]) << c.what;
  }
}

TEST(WeaponListing, ACurseStopsTheListing) {
  ListingFixture f;
  f.slots({1010, 2010, 10});
  const Listing l = listWeapons(f.t, 0, 2, false);
  // Slot 1 has been taken off and offered by the time slot 2's state 2 ends the listing, so slot 3
  // is missing from the offer although it holds the same weapon.
  EXPECT_EQ(l.cursedSlot, 2);
  EXPECT_EQ(l.offered, std::vector<int>{1});
  EXPECT_EQ(f.state(3), 0);
  // Item 10 is defined anew as a cursed weapon only now, so the listing above stopped for the
  // state in slot 2 and not for the item.
  f.item(10, {.kind = items::kWeapon});
  items::setCursed(f.t, 10, true);
  EXPECT_TRUE(takeWeapon(f.t, 0, 3));
  EXPECT_EQ(f.state(3), 1);
}

}  // namespace
}  // namespace tarno::character
