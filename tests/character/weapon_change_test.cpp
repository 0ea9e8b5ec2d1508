// The battle's change of weapon in-process: the party's battle armour class
// kept through the rebuild, and the weight test that cannot pass.

#include "character/weapon_change.hpp"

#include <gtest/gtest.h>

#include "data/fields/battle_arrays.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "screen_rig.hpp"
#include "party/slot_stats.hpp"

namespace tarno::character {
namespace {

using test::ScreenRig;
namespace items = data::items;
namespace settings = data::settings;
namespace slot_field = data::battle::slot;

TEST(WeaponChange, AnotherMembersBattleArmourClassStays) {
  ScreenRig r;
  r.t.ParameterBlock(22) = 0;
  r.item(5, {.kind = items::kWeapon});
  r.item(12, {.kind = items::kArmour, .armourClass = -3});
  r.slot(0, 1, 10005);
  r.slot(1, 1, 11012);
  party::rebuildSlotStats(r.t);
  ASSERT_EQ(r.stat(2, slot_field::kArmourClass), 7);
  r.t.PartySlotStats(1, slot_field::kArmourClass) = 5;  // an armour spell on ベル
  r.script().key("1");
  changeWeapon(r.ctx, 0);
  EXPECT_EQ(r.slotValue(0, 1), 11005);
  EXPECT_EQ(r.stat(2, slot_field::kArmourClass), 5);
  EXPECT_EQ(r.stat(1, slot_field::kWeapon), 5);
}

/// アレン with ability 1 of 10 under a limit of 10 × 4, the load forbidden
/// above it; a cursed armour held by its curse weighs `armour`, the sword 5.
struct Overweight : ScreenRig {
  explicit Overweight(int armour) {
    t.ParameterBlock(22) = 0;
    settings::setItemWeightRule(t, settings::kWeightOfEquipped);
    settings::setWeightLimitRule(t, settings::kWeightLimitFixed);
    settings::setCarryWeightFactor(t, 4);
    item(5, {.kind = items::kWeapon, .weight = 5});
    item(8, {.kind = items::kArmour, .weight = armour});
    items::setCursed(t, 8, true);
    slot(0, 1, 10005);
    slot(0, 2, 12008);
  }
};

TEST(WeaponChange, ALoadThatCannotPassEndsTheChangeOnce) {
  Overweight r(45);
  r.script().key("0");
  changeWeapon(r.ctx, 0);  // returns: "nothing" is as light as the member can be
  EXPECT_EQ(r.slotValue(0, 1), 10005);
}

TEST(WeaponChange, ALoadOverTheLimitAfterAChoiceAsksAgain) {
  Overweight r(36);
  r.script().key("1").key("0");
  changeWeapon(r.ctx, 0);  // 41 with the sword: the list again, then nothing
  EXPECT_EQ(r.slotValue(0, 1), 10005);
  Overweight atLimit(35);
  atLimit.script().key("1");
  changeWeapon(atLimit.ctx, 0);
  EXPECT_EQ(atLimit.slotValue(0, 1), 11005);
}

}  // namespace
}  // namespace tarno::character
