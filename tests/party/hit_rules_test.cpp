// The chance that a blow hits, from worked cases: a member's blow with its
// bounds and terms, and a monster's melee by the scenario's combat rules.

#include "party/hit_rules.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/tables.hpp"

namespace tarno::party {
namespace {

TEST(HitChance, HitBoundsComeFromTheRuleCell) {
  struct Case {
    int setting, ceiling, floor;
  };
  for (const Case c : {Case{0, 95, 5}, Case{10010, 95, 15}, Case{500, 100, 5}, Case{594, 100, 99}, Case{6500, 60, 5},
                       Case{97, 95, 2}}) {
    const HitBounds b = hitBounds(c.setting);
    EXPECT_EQ(b.ceiling, c.ceiling) << c.setting;
    EXPECT_EQ(b.floor, c.floor) << c.setting;
  }
}

struct ChanceCase {
  const char* what;
  HitTerms terms;
  HitBounds bounds;
  int chance;
};

// A level-1 member against armour class 10 (armour counts 5 per point) in group 0.
constexpr int kArmourTen = 50;

constexpr ChanceCase kChanceCases[] = {ChanceCase{"level 1", {.defenceTerm = kArmourTen}, {}, 45},
                      ChanceCase{"level 4", {.levelTerm = 15, .defenceTerm = kArmourTen}, {}, 60},
                      ChanceCase{"level 4, ability +2", {.levelTerm = 15, .modifierUnits = 2, .defenceTerm = kArmourTen}, {}, 70},
                      ChanceCase{"group 3", {.levelTerm = 15, .defenceTerm = kArmourTen, .group = 3}, {}, 45},
                      ChanceCase{"mire", {.levelTerm = 15, .defenceTerm = kArmourTen, .hindrance = 20}, {}, 40},
                      ChanceCase{"asleep target", {.levelTerm = 15, .defenceTerm = kArmourTen, .hindrance = -20}, {}, 80},
                      ChanceCase{"bonus past a ceiling of 60", {.levelTerm = 50, .defenceTerm = kArmourTen, .hitBonus = 30},
                                 {.ceiling = 60, .floor = 5}, 90},
                      ChanceCase{"bonus capped at 95", {.levelTerm = 35, .defenceTerm = kArmourTen, .hitBonus = 30}, {}, 95},
                      ChanceCase{"floor above the ceiling", {}, {.ceiling = 60, .floor = 80}, 80}};

TEST(HitChance, HitChances) {
  for (const ChanceCase& c : kChanceCases) EXPECT_EQ(hitChance(c.terms, c.bounds), c.chance) << c.what;
}

TEST(HitChance, LevelTermsByRule) {
  EXPECT_EQ(levelHitTerm(0, 0, 4), 15);
  EXPECT_EQ(levelHitTerm(0, 2, 4), 5);
  EXPECT_EQ(levelHitTerm(0, 9, 12), 1);
  EXPECT_EQ(levelHitTerm(3, 0, 10), 9);
  EXPECT_EQ(levelHitTerm(7, 0, 10), 30);  // 10 × INT(sqrt 9)
  EXPECT_EQ(levelHitTerm(9, 0, 1), 0);
}

TEST(HitChance, DefenceTermsRoundDown) {
  EXPECT_EQ(armourHitTerm(3, -3), -2);
  EXPECT_EQ(armourHitTerm(4, -3), -1);
  EXPECT_EQ(armourHitTerm(0, 10), 50);
  EXPECT_EQ(monsterLevelHitTerm(3, 4), -6);
  EXPECT_EQ(monsterLevelHitTerm(9, 4), 0);
}

MeleeRules rulesOf(int boundsCell, int adjustmentCell = 0) {
  auto t = std::make_unique<data::Tables>();
  t->SystemSettings(38) = 1;
  t->SystemSettings(79) = boundsCell;
  t->SystemSettings(89) = adjustmentCell;
  return meleeRules(*t);
}

TEST(MeleeHitChance, TheBoundsHoldTheChance) {
  struct Case {
    int boundsCell;
    int monsterLevel;  // 5 points each under rule digit 0
    int adjustmentCell;
    int chance;
  };
  const std::vector<Case> cases{
      {500, 40, 0, 100},   // bounds 5 and 100: a chance of 100 always lands
      {500, 0, 46, 5},
      {9595, 40, 0, 90},   // bounds 0 and 90: a chance of 0 never lands
      {9595, 0, 46, 0},
      {3545, 8, 0, 50},    // a lowest bound of 50 above a highest of 30 wins
  };
  const MeleeTarget shownAcZero{.shownArmourClass = 0};
  for (const Case& c : cases)
    EXPECT_EQ(meleeHitChance(rulesOf(c.boundsCell, c.adjustmentCell), c.monsterLevel, shownAcZero), c.chance)
        << c.boundsCell << " " << c.monsterLevel;
}

TEST(MeleeHitChance, TheAdjustmentIsStoredAsItsEditorShowsIt) {
  for (const auto& [cell, adjustment] : std::vector<std::pair<int, int>>{{60, -31}, {45, 45}, {46, -45}, {1260, -31}})
    EXPECT_EQ(rulesOf(0, cell).adjustment, adjustment) << cell;
}

TEST(MeleeHitChance, LevelRules) {
  EXPECT_EQ(hitBase(3, 7), 3);
  EXPECT_EQ(hitBase(6, 0), 10);  // the square root counts at least 1
  EXPECT_EQ(hitBase(9, 50), 7);
  EXPECT_EQ(targetLevelDefence(2, 3), 4);
  EXPECT_EQ(targetLevelDefence(9, 2), 10);
  EXPECT_EQ(targetLevelDefence(0, 9), 0);
}

}  // namespace
}  // namespace tarno::party
