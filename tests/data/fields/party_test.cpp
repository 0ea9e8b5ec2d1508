/*
 * Checks how the party's place, effects, step counters and parked display settings share the
 * decimal digits of `PartyState` elements, and how explored squares share those of
 * `ExploredMarks`. The decoding tests store raw numbers and ask the readers for the parts. The
 * setter tests start from a number whose digits are known, change one part and compare the whole
 * number, so damage to a neighbouring part shows up too.
 */
#include "data/fields/party.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tables_fixture.hpp"

namespace {

using namespace tarno::data;
using namespace tarno::data::party;

class PartyFields : public tarno::data::testing::TablesTest {};

// One raw number feeds several readers: 2303 is floor 23 with facing 3, 1907 is x 19 with y 7, and
// 3025 is caster 3, nature 2 and reach 5.
TEST_F(PartyFields, DecodesPlaceAndEffects) {
  t.PartyState(element::kFloorAndFacing) = 2303;
  t.PartyState(element::kPosition) = 1907;
  t.PartyState(element::kLight) = 3025;
  t.PartyState(element::kAcEffect) = 2004;
  t.PartyState(element::kIdentification) = 3002;
  // 24999 splits three ways: nature 2, reach 4, and 999 in the low three digits, which reads as
  // unlimited steps and not as a count.
  t.PartyState(element::kTimedLight) = 24999;
  t.PartyState(element::kFlyingSteps) = 999;
  t.PartyState(element::kInvisibleSteps) = 12;

  EXPECT_EQ(floor(t), 23);
  EXPECT_EQ(facing(t), kWest);
  EXPECT_EQ(x(t), 19);
  EXPECT_EQ(y(t), 7);
  // The index counts floors from 0, so floor 23 gives 22.
  EXPECT_EQ(floorIndex(t), 22);
  EXPECT_EQ(place(t), (Place{23, kWest, 19, 7}));
  EXPECT_EQ(caster(t, element::kLight), 3);
  EXPECT_EQ(lightNature(t), LightNature::kSeenInDarkness);
  EXPECT_EQ(lightReach(t), 5);
  EXPECT_EQ(caster(t, element::kAcEffect), 2);
  EXPECT_EQ(acEffectStrength(t), 4);
  EXPECT_EQ(caster(t, element::kIdentification), 3);
  EXPECT_EQ(identificationDuration(t), 2);
  EXPECT_EQ(timedLightNature(t), LightNature::kSeenInDarkness);
  EXPECT_EQ(timedLightReach(t), 4);
  EXPECT_EQ(timedLightSteps(t), kUnlimitedSteps);
  EXPECT_EQ(flyingSteps(t), kUnlimitedSteps);
  EXPECT_EQ(invisibleSteps(t), 12);
}

// Both places are set before either is checked, so a `setPreviousPlace` that wrote to the current
// pair would be caught. North is stored as 0 and south as 2, which gives 500 and 402.
TEST_F(PartyFields, PreviousPlaceIsItsOwnPair) {
  setPlace(t, {5, kNorth, 0, 19});
  setPreviousPlace(t, {4, kSouth, 12, 3});
  EXPECT_EQ(double(t.PartyState(element::kFloorAndFacing)), 500);
  EXPECT_EQ(double(t.PartyState(element::kPosition)), 19);
  EXPECT_EQ(double(t.PartyState(element::kPreviousFloorAndFacing)), 402);
  EXPECT_EQ(double(t.PartyState(element::kPreviousPosition)), 1203);
  EXPECT_EQ(previousPlace(t), (Place{4, kSouth, 12, 3}));
}

TEST_F(PartyFields, SettersKeepEveryOtherDigit) {
  struct Case {
    const char* what;
    int element;
    double before;
    std::function<void(Tables&)> set;
    double after;
  };
  // The topmost part of a number may change its width: x 0 turns 1907 into plain 7, and caster 12
  // turns 3025 into 12025.
  const std::vector<Case> cases{
      {"floor", element::kFloorAndFacing, 1203, [](Tables& t) { setFloor(t, 30); }, 3003},
      {"facing", element::kFloorAndFacing, 1203, [](Tables& t) { setFacing(t, kEast); }, 1201},
      {"x", element::kPosition, 1907, [](Tables& t) { setX(t, 0); }, 7},
      {"y", element::kPosition, 1907, [](Tables& t) { setY(t, 19); }, 1919},
      {"caster", element::kLight, 3025, [](Tables& t) { setCaster(t, element::kLight, 12); }, 12025},
      {"nature", element::kLight, 3025, [](Tables& t) { setLightNature(t, LightNature::kShowsHiddenDoors); }, 3035},
      {"reach", element::kLight, 3025, [](Tables& t) { setLightReach(t, 9); }, 3029},
      {"ac strength", element::kAcEffect, 2004, [](Tables& t) { setAcEffectStrength(t, 10); }, 2010},
      {"duration", element::kIdentification, 3002, [](Tables& t) { setIdentificationDuration(t, 3); }, 3003},
      {"timed nature", element::kTimedLight, 24999,
       [](Tables& t) { setTimedLightNature(t, LightNature::kSeenAndShowsHiddenDoors); }, 44999},
      {"timed reach", element::kTimedLight, 24999, [](Tables& t) { setTimedLightReach(t, 1); }, 21999},
      {"timed steps", element::kTimedLight, 24999, [](Tables& t) { setTimedLightSteps(t, 30); }, 24030},
      {"flying steps", element::kFlyingSteps, 999, [](Tables& t) { setFlyingSteps(t, 998); }, 998},
      {"invisible steps", element::kInvisibleSteps, 5, [](Tables& t) { setInvisibleSteps(t, 0); }, 0},
      {"one picture", element::kSettingsDigits, 10, [](Tables& t) { setOnePictureAlways(t, true); }, 11},
      {"picture groups", element::kFlying, 213, [](Tables& t) { setParkedPictureGroups(t, 4); }, 214},
      {"carried", element::kFlying, 213, [](Tables& t) { setParkedCarriedSetting(t, 0); }, 203},
      {"screen mode", element::kFlying, 213, [](Tables& t) { setParkedScreenDisplayMode(t, 0); }, 13},
  };
  // The cases can share one set of tables because each overwrites its element before calling the
  // setter.
  for (const Case& c : cases) {
    t.PartyState(c.element) = c.before;
    c.set(t);
    EXPECT_EQ(double(t.PartyState(c.element)), c.after) << c.what;
  }
}

TEST_F(PartyFields, ParkedDisplaySettings) {
  // From the units up, 213 is three picture groups, carried setting 1 and screen mode 2.
  t.PartyState(element::kFlying) = 213;
  EXPECT_EQ(parkedPictureGroups(t), 3);
  EXPECT_EQ(parkedCarriedSetting(t), 1);
  EXPECT_EQ(parkedScreenDisplayMode(t), 2);
  t.PartyState(element::kSettingsDigits) = 1;
  EXPECT_TRUE(onePictureAlways(t));
}

TEST_F(PartyFields, ExploredMarksHoldOneDigitPerFloor) {
  struct Case {
    int floor;
    int group;
    double digitValue;
  };
  // Five floors share a group: floor f is digit (f - 1) % 5 of group (f - 1) / 5. Floor 16 is thus
  // digit 0 of group 3, and floor 30 is digit 4 of group 5, hence 10000.
  const std::vector<Case> cases{{1, 0, 1}, {5, 0, 10000}, {6, 1, 1}, {16, 3, 1}, {30, 5, 10000}};
  for (const Case& c : cases) {
    t.ExploredMarks(3, 17, c.group) = 0;
    setExplored(t, c.floor, 3, 17, true);
    EXPECT_EQ(double(t.ExploredMarks(3, 17, c.group)), c.digitValue) << c.floor;
    EXPECT_TRUE(explored(t, c.floor, 3, 17));
    // Catches swapped coordinates: square 17, 3 is never marked here.
    EXPECT_FALSE(explored(t, c.floor, 17, 3));
  }
  // Floor 3 is the hundreds digit, so clearing it gives 11011 and leaves the other four floors
  // marked.
  t.ExploredMarks(0, 0, 0) = 11111;
  setExplored(t, 3, 0, 0, false);
  EXPECT_EQ(double(t.ExploredMarks(0, 0, 0)), 11011);
  setExplored(t, 3, 0, 0, true);
  EXPECT_EQ(double(t.ExploredMarks(0, 0, 0)), 11111);
}

}  // namespace
