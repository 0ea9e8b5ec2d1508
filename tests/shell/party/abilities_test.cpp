// The ability switches, the limit of a raised ability and the experience for the next
// level, on the rules' worked examples.

#include "shell/party/abilities.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "party_fixture.hpp"

namespace tarno::shell::party {
namespace {

using test::PartyFixture;

// Checks three ability and level rules by setting single table cells on a one-member party and
// comparing the result. Each case builds a new PartyFixture, so no setting leaks into the next.
// The switch of ability n is system setting n + 3, which is why cells 6 and 7 stand for abilities
// 3 and 4.
TEST(ApplyAbilitySwitches, GivesASwitchedOffAbilityItsPartnersValueAndKeepsTheHighPart) {
  struct Case {
    int offCell;
    double stored, expected;
  };
  // 31208 packs a high part 3, ability 3 as 12 and ability 4 as 08. With cell 6 off, 12 becomes
  // 08: 30808; with cell 7 off, 08 becomes 12: 31212. Cell 0 means no switch is touched.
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

TEST(RaisedAbilityLimit, TheSettingItselfOrTheRaceSexAndOffset) {
  struct Case {
    const char* what;
    int setting;
    bool noRaces, sexes, abilityUsed;
    int expected;
  };
  // 18 is the limit itself; 55 with races adds 5 to the race base, so 10 + 5 - 1 = 14.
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
    f.t.SystemSettings(49) = 5455;                       // the woman's abilities 1-4: ability 3 at -1
    f.t.RaceTable(0, 3) = 10;
    // Marker values, to show that the call leaves cells 2 to 9 as it found them.
    for (int e = 2; e <= 9; ++e) f.t.ParameterBlock(e) = 7;
    EXPECT_EQ(raisedAbilityLimit(f.t, 0, 3), c.expected) << c.what;
    for (int e = 2; e <= 9; ++e) EXPECT_EQ(f.t.ParameterBlock(e), 7) << c.what << ": the walk's cells stay";
  }
}

TEST(NextLevelExperience, GrowsByTheFactorThenByTheLastStep) {
  struct Case {
    int base;
    float factor;
    int lastGrowing;
    int level;
    std::int32_t expected;
  };
  // With last growing level 4: 100, 150, 225, 337.5 rounded to 338, then the last step of 113
  // repeats: 451, 564. Halves go to the even number, so 22.5 gives 22. Results too large for 32
  // bits stop at 2147483647.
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
