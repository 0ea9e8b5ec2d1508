// The ability switches, the limit of a raised ability and the experience for the next
// level, on the rules' worked examples.

#include "party/abilities.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "party_fixture.hpp"

namespace tarno::party {
namespace {

using test::PartyFixture;

// The cell packs two abilities under a high digit: 31208 reads as 3, 12 and 08. With cell 6 at 0
// the middle pair takes the lower pair's value, giving 30808; with cell 7 at 0 the lower pair
// takes the middle one's, giving 31212. An offCell of 0 turns no switch off.
TEST(ApplyAbilitySwitches, GivesASwitchedOffAbilityItsPartnersValueAndKeepsTheHighPart) {
  struct Case {
    int offCell;
    double stored, expected;
  };
  const std::vector<Case> cases{{6, 31208, 30808}, {7, 31208, 31212}, {0, 31208, 31208}};
  for (const Case& c : cases) {
    PartyFixture f;
    f.member(1, 0);
    f.t.CharacterTable(0, 11) = c.stored;
    if (c.offCell != 0) f.t.SystemSettings(c.offCell) = 0;
    applyAbilitySwitches(f.t, 0);
    EXPECT_EQ(f.t.CharacterTable(0, 11), c.expected) << c.offCell;
  }
}

// A setting of 18 is the limit as it stands, while 55 adds 5 to the race's base: 10 + 5 = 15, and
// the woman's -1 makes it 14. Without races there is no base to add to, so 55 itself comes back.
TEST(RaisedAbilityLimit, TheSettingItselfOrTheRaceSexAndOffset) {
  struct Case {
    const char* what;
    int setting;
    bool noRaces, sexes, abilityUsed;
    int expected;
  };
  const std::vector<Case> cases{
      {"a plain limit", 18, false, true, true, 18},
      {"no races", 55, true, true, true, 55},
      {"race base 10, female modifier -1", 55, false, true, true, 14},
      {"no sexes: no modifier", 55, false, false, true, 15},
      {"an ability out of use has no modifier", 55, false, true, false, 15},
  };
  for (const Case& c : cases) {
    PartyFixture f;
    f.member(1, 0, "", 10000);  // a woman of race 0
    f.t.SystemSettings(14) = c.setting;
    f.t.SystemSettings(2) = c.noRaces ? 1 : 0;
    f.t.SystemSettings(34) = c.sexes ? 1 : 0;
    f.t.SystemSettings(4 + 2) = c.abilityUsed ? 1 : 0;  // ability 3
    // Ability 1 has the units digit, so ability 3 has the hundreds digit, whose 4 means -1.
    f.t.SystemSettings(49) = 5455;                       // the woman's abilities 1-4: ability 3 at -1
    f.t.RaceTable(0, 3) = 10;
    // A known value in cells 2 to 9 makes a write left behind by the calculation show up after the
    // call.
    for (int e = 2; e <= 9; ++e) f.t.ParameterBlock(e) = 7;
    EXPECT_EQ(raisedAbilityLimit(f.t, 0, 3), c.expected) << c.what;
    for (int e = 2; e <= 9; ++e) EXPECT_EQ(f.t.ParameterBlock(e), 7) << c.what << ": the walk's cells stay";
  }
}

// The need is rounded at each level and carried on rounded, ties going to the even number: 225 ×
// 1.5 = 337.5 gives 338, but 15 × 1.5 = 22.5 gives 22. Past last growing level 4 the step 338 -
// 225 = 113 is added instead, giving 451 and 564. A need beyond 32 bits stays at 2147483647.
TEST(NextLevelExperience, GrowsByTheFactorThenByTheLastStep) {
  struct Case {
    int base;
    float factor;
    int lastGrowing;
    int level;
    std::int32_t expected;
  };
  const std::vector<Case> cases{
      {100, 1.5f, 4, 1, 100}, {100, 1.5f, 4, 2, 150}, {100, 1.5f, 4, 3, 225}, {100, 1.5f, 4, 4, 338},
      {100, 1.5f, 4, 5, 451}, {100, 1.5f, 4, 6, 564}, {10, 1.5f, 15, 3, 22},  {100, 3.0f, 4, 0, 100},
      {5000, 3.0f, 19, 19, 2147483647}, {5000, 3.0f, 19, 999, 2147483647}, {100, 2.0f, 19, 19, 26214400},
  };
  for (const Case& c : cases) {
    PartyFixture f;
    f.member(1, 0, "", 203, c.level);
    f.t.ClassTable(3, 12) = c.base;
    f.t.ClassLevelCoefficients(3) = c.factor;
    f.t.SystemSettings(58) = c.lastGrowing;
    EXPECT_EQ(nextLevelExperience(f.t, 0), c.expected) << c.base << " " << c.level;
    EXPECT_EQ(f.t.ExperienceWork(0).value(), c.expected);
  }
}

/// Class 3 of a fixture with the class's base, factor and the last growing level.
struct ColumnFixture : PartyFixture {
  ColumnFixture(double base, float factor, int lastGrowing) {
    t.ClassTable(kClass, 12) = base;
    t.ClassLevelCoefficients(kClass) = factor;
    t.SystemSettings(58) = lastGrowing;
  }
  ExperienceColumn column() const { return experienceColumn(t, kClass); }
  static constexpr int kClass = 3;
};

// The column's level is the one to be reached, so level 2 costs the base itself. With last growing
// level 15, 1000 doubles up to 16384000 at level 16, then 8192000 is added per level. From
// 49152000 at level 20, 116 more steps stay below 1000000000, hence highest level 136.
TEST(ExperienceColumn, ListsTheNeedsWithTheIncrementAndTheHighestLevel) {
  struct Case {
    double base;
    float factor;
    int lastGrowing;
    std::vector<std::pair<int, std::int32_t>> needs;  ///< level, need
    std::int32_t increment;
    // A 0 here skips the checks of the increment and the highest level, so that case's increment
    // of 0 is no expected value.
    int highest;
  };
  const std::vector<Case> cases{
      {15, 1.5f, 15, {{2, 15}, {3, 22}, {4, 33}, {5, 50}, {6, 75}}, 0, 0},
      {1000, 2.0f, 15, {{2, 1000}, {3, 2000}, {16, 16384000}, {17, 24576000}, {20, 49152000}}, 8192000, 136},
      {100, 2.0f, 4, {{5, 800}, {6, 1200}, {20, 6800}}, 400, 999},
      {1000, 2.0f, 19, {{20, 262144000}}, 131072000, 25},
      {120, 2.5f, 19, {{19, 698565625}, {20, 1746414062}}, 1047848437, 20},
      {4771, 1.77405f, 13, {{20, 16775256}}, 2023088, 505},
      {5000, 3.0f, 19, {{19, 2147483647}, {20, 2147483647}}, 0, 20},
      {1000, 2.0f, 1, {{2, 1000}, {20, 1000}}, 0, 999},
      {-5000, 3.0f, 19, {{2, -5000}, {19, -2147483647 - 1}, {20, -2147483647 - 1}}, 0, 999},  // a hand-edited base
  };
  for (const Case& c : cases) {
    const ColumnFixture f(c.base, c.factor, c.lastGrowing);
    const ExperienceColumn column = f.column();
    for (const auto& [level, need] : c.needs) EXPECT_EQ(column.neededFor(level), need) << c.base << " " << level;
    if (c.highest == 0) continue;  // the rounding example only
    EXPECT_EQ(column.increment, c.increment) << c.base;
    EXPECT_EQ(column.highestLevel, c.highest) << c.base;
  }
}

TEST(ExperienceColumn, FollowsTheGameRuleForEveryClassAndEveryLastGrowingLevel) {
  // Every class row with its own base and factor, the last one saturating
  // from level 18 on under the highest setting.
  PartyFixture f;
  for (int cls = 0; cls < 15; ++cls) {
    f.t.ClassTable(cls, 12) = cls == 14 ? 5000 : 10 + 350 * cls;
    f.t.ClassLevelCoefficients(cls) = cls == 14 ? 3.0f : 1.0f + 0.14159f * static_cast<float>(cls);
  }
  for (int lastGrowing = 0; lastGrowing <= 19; ++lastGrowing) {
    f.t.SystemSettings(58) = lastGrowing;
    for (int cls = 0; cls < 15; ++cls) {
      const ExperienceColumn column = experienceColumn(f.t, cls);
      // Widening the factor keeps its product with a large need from being rounded to single
      // precision first.
      const long double factor = static_cast<float>(f.t.ClassLevelCoefficients(cls));
      // The first step after the growth stops; none in the column when it
      // stops at level 20 or later.
      const int afterGrowth = std::max(3, lastGrowing + 2);
      // With last growing level 4, level 6 is the first with a constant step. The lower bound of 3
      // leaves level 2 as the earliest predecessor. The 0 used beyond the column is never
      // compared, because levels up to 20 then take the growth branch.
      const std::int32_t firstStep =
          afterGrowth <= kLastListedLevel ? column.neededFor(afterGrowth) - column.neededFor(afterGrowth - 1) : 0;
      for (int level = 2; level <= 20; ++level) {
        const std::int32_t need = column.neededFor(level);
        EXPECT_EQ(need, experienceForLevel(f.t, cls, level)) << cls << " " << level << " " << lastGrowing;
        // Level 2 has no predecessor in the column, and a saturated need no longer follows from
        // the one before by factor or step.
        if (level == 2 || need == 2147483647) continue;
        const std::int32_t before = column.neededFor(level - 1);
        if (level <= lastGrowing + 1) {
          EXPECT_EQ(need, static_cast<std::int32_t>(std::nearbyintl(before * factor))) << cls << " " << level;
        } else {
          EXPECT_EQ(need - before, firstStep) << cls << " " << level << " " << lastGrowing;
        }
      }
      EXPECT_EQ(column.increment, column.neededFor(20) - column.neededFor(19));
    }
  }
}

// Near 1000000000 neighbouring single-precision values lie 64 apart. Adding 32 to 999968640 lands
// halfway and rounds back to the even neighbour, so the sum stands still and the level runs to
// 999. Adding 64 to 999999936 reaches the limit exactly, which is already too much, so the answer
// is 20.
TEST(HighestReachableLevel, CountsInSinglePrecisionAndStopsWhereTheSumNoLongerGrows) {
  struct Case {
    std::int32_t levelTwenty, increment;
    int highest;
  };
  const std::vector<Case> cases{
      {16775256, 2023088, 505},    // exact whole numbers would give 506
      {999968640, 32, 999},        // the step no longer moves the sum
      {999968640, 31, 999},        // 980 steps stay below the limit
      {999999999, 0, 999},
      {1000000000, 0, 20},
      {2147483647, 0, 20},         // a saturated class
      {999999936, 64, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(highestReachableLevel(c.levelTwenty, c.increment), c.highest) << c.levelTwenty << " " << c.increment;
  }
}

// Up to eight digits take a plus sign, nine digits stand bare, and ten digits get a percent mark
// and a space in front. A negative increment keeps its own minus sign.
TEST(ExperienceIncrementText, SignedWhileItLeavesAPositionThenBareThenMarkedAsOverflowing) {
  struct Case {
    std::int32_t increment;
    const char* text;
  };
  for (const Case c : {Case{0, "+0"}, Case{1, "+1"}, Case{8192000, "+8192000"}, Case{99999999, "+99999999"},
                       Case{100000000, "100000000"}, Case{999999999, "999999999"}, Case{1000000000, "% 1000000000"},
                       Case{1047848437, "% 1047848437"}, Case{-5, "-5"}}) {
    EXPECT_EQ(experienceIncrementText(c.increment), c.text) << c.increment;
  }
}

}  // namespace
}  // namespace tarno::party
