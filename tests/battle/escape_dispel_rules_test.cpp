// The escape's chance term by term and the dispel's strength and chance.

#include <gtest/gtest.h>

#include <vector>

#include "battle/dispel_rules.hpp"
#include "battle/escape_rules.hpp"

namespace tarno::battle::test {
namespace {

// Pins the numbers behind running away from a fight and laying monsters to rest. The escape cases
// put a set of terms through escapeChance, while the ability cases reduce a list of members and a
// modifier table to one term. The decisions that need chance draw from generators with fixed
// seeds, so each run repeats the same values.
struct EscapeCase {
  const char* what;
  EscapeTerms terms;
  double chance;
};

// Neutral ability terms are 100 each; a base of 0 % (stored 6) shows the other terms alone.
constexpr EscapeTerms kNeutral{.baseSetting = 6, .agilityTerm = 0, .luckTerm = 0};

// Works on its own copy of the terms, so kNeutral stays as it is and a case shows the effect of
// just what its lambda sets.
EscapeTerms with(EscapeTerms t, auto change) {
  change(t);
  return t;
}

TEST(Rules, EscapeChanceTermByTerm) {
  const EscapeCase cases[] = {
        EscapeCase{"sure base ignores everything", {.baseSetting = 5, .mireFall = 100, .agilityTerm = -50}, 100},
        EscapeCase{"stored 0 is 95 %", with(kNeutral, [](auto& t) { t.baseSetting = 0; }), 95},
        EscapeCase{"stored 56 is 50 %", with(kNeutral, [](auto& t) { t.baseSetting = 56; }), 50},
        EscapeCase{"a mire's fall of 2 %", with(kNeutral, [](auto& t) { t.mireFall = 2; }), -2},
        EscapeCase{"a mire's fall of 0 %", with(kNeutral, [](auto& t) { t.mireFall = 0; }), 0},
        EscapeCase{"a mire's fall of 201 % from a hand-edited floor", with(kNeutral, [](auto& t) { t.mireFall = 201; }), -201},
        EscapeCase{"factor 2, two members", with(kNeutral, [](auto& t) { t.sizeFactor = 2, t.members = 2; }), 20},
        EscapeCase{"factor 3, four members", with(kNeutral, [](auto& t) { t.sizeFactor = 3, t.members = 4; }), 0},
        EscapeCase{"half a point per floor", with(kNeutral, [](auto& t) { t.floor = 3, t.depthDigit = 1; }), -1.5},
        EscapeCase{"levels and abilities", with(kNeutral, [](auto& t) { t.levelBonus = 20, t.agilityTerm = 3, t.luckTerm = -4; }),
                   19}};
  // The chance is a double that is not held to 0-100 here: half a point for each of 3 floors gives
  // -1.5, and a fall of 201 gives -201.
  for (const EscapeCase& c : cases) EXPECT_DOUBLE_EQ(escapeChance(c.terms), c.chance) << c.what;
}

TEST(Rules, EscapeAbilityTermTakesTheLowestAndAnUnfitMemberZeroes) {
  ModifierTable table{};
  // The entry for score s sits at index s - 1 and holds s - 20, so 25 gives 5 and 40 gives 20.
  for (int s = 1; s <= 40; ++s) table[s - 1] = s - 20;
  using M = EscapeMember;
  struct Case {
    std::vector<M> members;
    int term;
  };
  // With 10 and 45 the plain lowest would be -10, yet 20 is expected.
  const Case cases[] = {
      {{M{.agility = 30}, M{.agility = 25}}, 5},
      {{M{.agility = 30}, M{.fit = false, .agility = 40}}, 0},
      {{M{.agility = 10}, M{.agility = 45}}, 20},  // a score past 40 sets the entry of 40 outright
      {{M{.agility = 0}}, 0},
      {{}, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(escapeAbilityTerm(c.members, &EscapeMember::agility, table), c.term);
}

TEST(Rules, EscapeDecisionAtTheEnds) {
  Random random(3);
  for (int k = 0; k < 200; ++k) {
    EXPECT_FALSE(escapes(random, 0.5));
    EXPECT_TRUE(escapes(random, 99.5));
  }
}

TEST(Rules, DispelFactorAndChance) {
  EXPECT_EQ(dispelFactor(100000, false), 1);
  EXPECT_EQ(dispelFactor(1000000, false), 5);
  EXPECT_EQ(dispelFactor(1000000, true), 7);
  EXPECT_EQ(dispelFactor(1999999999, false), 50);
  // The result may pass 100, as the 210 below shows.
  EXPECT_EQ(dispelChance(12, 0, 3, 0), 80);
  EXPECT_EQ(dispelChance(1, -20, 10, 8), 5);
  EXPECT_EQ(dispelChance(30, 20, 1, 0), 210);
}

TEST(Rules, DispelBeyondTheThresholdsNeedsNoRoll) {
  Random random(1);
  EXPECT_TRUE(laidToRest(random, 20, 39, 5));   // 780 is past 760
  EXPECT_TRUE(laidToRest(random, 1, 1, 100));
  int rested = 0;
  for (int k = 0; k < 1000; ++k) rested += laidToRest(random, 1, 1, 5) ? 1 : 0;
  EXPECT_LT(rested, 100);
}

}  // namespace
}  // namespace tarno::battle::test
