// The ability switches, the sex modifiers and the experience for the next
// level, on the rules' worked examples.

#include "shell/party/abilities.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "party_fixture.hpp"

namespace tarno::shell::party {
namespace {

using test::PartyFixture;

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

TEST(SetSexModifiers, ReadsTheCellsOfTheSexAndSkipsSwitchedOffAbilities) {
  PartyFixture f;
  f.member(1, 0, "", 10000);  // female
  f.t.SystemSettings(49) = 6455;
  f.t.SystemSettings(50) = 5585;
  for (int e = 2; e <= 9; ++e) f.t.ParameterBlock(e) = 99;
  f.t.SystemSettings(5) = 0;   // ability 1
  f.t.SystemSettings(10) = 0;  // ability 6
  setSexModifiers(f.t, 0);
  const std::vector<double> expected{0, 99, -1, 1, 0, 3, 99, 0};
  for (int a = 0; a < 8; ++a) EXPECT_EQ(f.t.ParameterBlock(2 + a), expected[a]) << a;

  PartyFixture male;
  male.member(1, 0, "", 0);
  male.t.SystemSettings(47) = 5550;
  setSexModifiers(male.t, 0);
  EXPECT_EQ(male.t.ParameterBlock(2), -5);
  EXPECT_EQ(male.t.ParameterBlock(3), 0);
}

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

}  // namespace
}  // namespace tarno::shell::party
