// The settings inspector's figures from worked cases: the hit rates of a
// member and of a monster by the battle's rules, the score range of the hit
// corrections, and the chances of identifying and disarming a chest's trap.

#include "editor/treasure/inspector_figures.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/fields/ability_modifiers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"

namespace tarno::editor::treasure {
namespace {

namespace set = data::settings;
namespace cells = data::settings::cells;
namespace classes = data::classes;
namespace races = data::races;
namespace mods = data::modifiers;

using Arrange = std::function<void(data::Tables&)>;

// A fresh set of tables for each call keeps one case's settings out of the next. The armour class
// rule is written before the setup runs, so a setup that needs columns of target levels can
// replace it.
std::unique_ptr<data::Tables> tablesWith(const Arrange& setup) {
  auto t = std::make_unique<data::Tables>();
  cells::setValue(*t, set::kArmourClassRuleCell, set::kArmourLowersHitRate);
  setup(*t);
  return t;
}

/// The worked character: common level rule 1, armour rule 0, base 2 steps,
/// every correction of score 18 one unit.
void workedCharacter(data::Tables& t) {
  // The cell packs two rules: the tens are the common level rule and the ones the armour rule, so
  // 10 means level rule 1 with armour rule 0.
  cells::setValue(t, set::kHitRateRulesCell, 10);
  classes::setBaseHitRateSteps(t, 0, 2);
  // The three corrections add 5 points apiece and the two base steps 10. With 5 off at level 1
  // that makes 20 against armour class 0, and 70 against 10, where the armour adds 50.
  mods::setModifier(t, mods::kAbility1HitRate, 18, 1);
  mods::setModifier(t, mods::kAbility5HitRate, 18, 1);
  mods::setModifier(t, mods::kAbility7HitRate, 18, 1);
}

/// A class of its own level rule against armour class 10 (column 1): 45 + the level term.
Arrange classRule(int rule) {
  // The common rule is left as new tables have it, which lets the class's own growth decide. Rule
  // 2 still gives 45 at level 2 and has reached 50 by level 4.
  return [rule](data::Tables& t) { classes::setHitRateGrowth(t, 0, rule); };
}

/// Level 8 of common rule 1 with base 6 steps and no lower bound: 60 + the target's term.
Arrange targetLevelRule(int rule) {
  return [rule](data::Tables& t) {
    // This switches the columns from armour classes to target levels; without it the target's
    // level would not count.
    cells::setValue(t, set::kArmourClassRuleCell, set::kArmourLowersDamage);
    cells::setValue(t, set::kHitRateRulesCell, 10);
    // The lower bound becomes 0, so that a large deduction shows in full.
    cells::setValue(t, set::kHitRateBoundsCell, 95);
    classes::setBaseHitRateSteps(t, 0, 6);
    set::setTargetLevelHitRule(t, rule);
  };
}

/// Level 1 of common rule 1 with base 6 steps: 25 + the armour term.
Arrange armourRule(int rule) {
  return [rule](data::Tables& t) {
    // Adding the rule to 10 changes the ones digit and keeps common level rule 1.
    cells::setValue(t, set::kHitRateRulesCell, 10 + rule);
    classes::setBaseHitRateSteps(t, 0, 6);
  };
}

// The bounds are written last, so they hold even if the inner setup writes the same cell. The
// inner setup is captured by value because the returned function is called after the argument may
// be gone.
Arrange bounds(int cell, const Arrange& more) {
  return [cell, more](data::Tables& t) {
    more(t);
    cells::setValue(t, set::kHitRateBoundsCell, cell);
  };
}

struct HitCase {
  const char* what;
  Arrange setup;
  // The column runs from 1 to 21 and is not the armour class itself: where armour counts, the
  // class is 11 minus the column, so column 12 is -1.
  int level, column, rate;
};

// The sum is formed first and then bounded. The worked character at level 10 against armour class
// 10 has 20 + 45 + 50 = 115, which is cut to 95; at level 1 against -10 it has 20 - 50 = -30,
// which is raised to 5.
TEST(CharacterHitRate, FollowsTheBattlesRules) {
  const Arrange none = [](data::Tables&) {};
  const Arrange commonRule7 = [](data::Tables& t) { cells::setValue(t, set::kHitRateRulesCell, 70); };
  // Pairs of neighbouring levels mark where a stepped rule jumps, as common rule 7 does from 4 to
  // 5 and from 16 to 17. Armour terms round downwards: rule 3 takes 1 at armour class -1 and 2 at
  // -3, but adds nothing at 1. Target-level rule 3 takes 3 at level 2 and 35 at level 21, while
  // rules 0 and 9 take nothing.
  const HitCase cases[] = {
      {"level 1 against armour class 0", workedCharacter, 1, 11, 20},
      {"level 1 against armour class 10", workedCharacter, 1, 1, 70},
      {"level 1 against -10: the lower bound", workedCharacter, 1, 21, 5},
      {"level 10 against 10: the upper bound", workedCharacter, 10, 1, 95},
      {"level 20 against -5", workedCharacter, 20, 16, 90},
      {"a new scenario, level 1 against 10", none, 1, 1, 45},
      {"class rule 2 at level 2: 5 per two levels", classRule(2), 2, 1, 45},
      {"class rule 2 at level 4", classRule(2), 4, 1, 50},
      {"class rule 4 at level 3: 5 per three levels", classRule(4), 3, 1, 45},
      {"class rule 4 at level 5", classRule(4), 5, 1, 50},
      {"common rule 7 at level 1", commonRule7, 1, 1, 45},
      {"common rule 7 at level 4", commonRule7, 4, 1, 55},
      {"common rule 7 at level 5", commonRule7, 5, 1, 65},
      {"common rule 7 at level 16", commonRule7, 16, 1, 75},
      {"common rule 7 at level 17", commonRule7, 17, 1, 85},
      {"common rule 7 at level 20", commonRule7, 20, 1, 85},
      {"armour rule 3 against -1", armourRule(3), 1, 12, 24},
      {"armour rule 3 against 1", armourRule(3), 1, 10, 25},
      {"armour rule 3 against -3", armourRule(3), 1, 14, 23},
      {"armour rule 4 against -1", armourRule(4), 1, 12, 24},
      {"armour rule 4 against 4", armourRule(4), 1, 7, 25},
      {"armour rule 9 against -1", armourRule(9), 1, 12, 24},
      {"target-level rule 3 at level 2", targetLevelRule(3), 8, 2, 57},
      {"target-level rule 3 at level 21", targetLevelRule(3), 8, 21, 25},
      {"target-level rule 2 at level 1", targetLevelRule(2), 8, 1, 59},
      {"target-level rule 5 at level 3", targetLevelRule(5), 8, 3, 53},
      {"target-level rule 0 at level 21", targetLevelRule(0), 8, 21, 60},
      {"target-level rule 9 at level 21", targetLevelRule(9), 8, 21, 60},
      {"bounds 205: never above 95", bounds(205, workedCharacter), 10, 1, 95},
      {"bounds 205: lower bound 10", bounds(205, workedCharacter), 1, 21, 10},
      {"bounds 95: lower bound 0", bounds(95, workedCharacter), 1, 21, 0},
      {"bounds 600: the lower bound wins", bounds(600, workedCharacter), 10, 1, 5},
  };
  for (const HitCase& c : cases) {
    const auto t = tablesWith(c.setup);
    EXPECT_EQ(characterHitRate(*t, c.level, c.column), c.rate) << c.what;
  }
}

// The same column number means different things in the two modes: column 21 is armour class -10 in
// one and level 21 in the other. The mode changes on the same tables between the checks, so a
// label must be worked out from the current setting.
TEST(CharacterHitRate, ColumnsAreArmourClassesOrLevels) {
  auto t = tablesWith([](data::Tables&) {});
  EXPECT_EQ(hitColumnLabel(*t, 1), 10);
  EXPECT_EQ(hitColumnLabel(*t, 21), -10);
  EXPECT_FALSE(targetLevelCounts(*t));
  cells::setValue(*t, set::kArmourClassRuleCell, set::kArmourLowersDamage);
  EXPECT_EQ(hitColumnLabel(*t, 1), 1);
  EXPECT_EQ(hitColumnLabel(*t, 21), 21);
  EXPECT_TRUE(targetLevelCounts(*t));
}

TEST(MonsterHitRate, FollowsTheMeleesRules) {
  const Arrange none = [](data::Tables&) {};
  const Arrange levelMode = [](data::Tables& t) {
    cells::setValue(t, set::kArmourClassRuleCell, set::kArmourLowersDamage);
  };
  const Arrange levelRule2 = [](data::Tables& t) {
    cells::setValue(t, set::kArmourClassRuleCell, set::kArmourLowersDamage);
    set::setTargetLevelHitRule(t, 2);
  };
  const Arrange monsterRule6 = [](data::Tables& t) { set::setMonsterLevelHitRule(t, 6); };
  const Arrange monsterRule3 = [](data::Tables& t) {
    set::setMonsterLevelHitRule(t, 3);
    // With the usual lower bound of 5 the small rates 1 and 2 of this rule would be hidden, so the
    // bound is lowered to 0.
    cells::setValue(t, set::kHitRateBoundsCell, 95);
  };
  const Arrange armourRule1 = [](data::Tables& t) { set::setArmourHitRateStep(t, 1); };
  const Arrange crossedBounds = [](data::Tables& t) { cells::setValue(t, set::kHitRateBoundsCell, 660); };
  // In a new scenario the rate is 5 per monster level plus 5 per point of armour class: level 20
  // against -2 gives 100 - 10 = 90, and against -1 exactly the limit of 95. Where target levels
  // count, level rule 2 takes one and a half points a level without the fraction, so 50 becomes 46
  // against level 3 and 19 against level 21.
  const HitCase cases[] = {
      {"new scenario, level 1 against AC 10", none, 1, 1, 55},
      {"new scenario, level 1 against AC 9", none, 1, 2, 50},
      {"new scenario, level 1 against AC 0", none, 1, 11, 5},
      {"new scenario, level 1 against AC -10", none, 1, 21, 5},
      {"new scenario, level 20 against AC 10", none, 20, 1, 95},
      {"new scenario, level 20 against AC -1", none, 20, 12, 95},
      {"new scenario, level 20 against AC -2", none, 20, 13, 90},
      {"new scenario, level 20 against AC -10", none, 20, 21, 50},
      {"level mode, rule 0: no 50 added", levelMode, 1, 1, 5},
      {"level mode, rule 0 at level 21", levelMode, 10, 21, 50},
      {"level mode, rule 2 against level 3", levelRule2, 10, 3, 46},
      {"level mode, rule 2 against level 21", levelRule2, 10, 21, 19},
      {"monster rule 6 at level 3", monsterRule6, 3, 11, 10},
      {"monster rule 6 at level 4", monsterRule6, 4, 11, 20},
      {"monster rule 6 at level 15", monsterRule6, 15, 11, 30},
      {"monster rule 6 at level 16", monsterRule6, 16, 11, 40},
      {"monster rule 3 at level 2: the melee adds 1", monsterRule3, 2, 11, 1},
      {"monster rule 3 at level 3", monsterRule3, 3, 11, 2},
      {"AC rule 1 counts from the armour class", armourRule1, 1, 1, 35},
      {"a lower bound above the upper wins", crossedBounds, 20, 1, 65},
      {"a lower bound above the upper, low rate", crossedBounds, 1, 21, 65},
  };
  for (const HitCase& c : cases) {
    const auto t = tablesWith(c.setup);
    EXPECT_EQ(monsterHitRate(*t, c.level, c.column), c.rate) << c.what;
  }
}

// A setting below 50 is itself the maximum for all three abilities. From 50 on, the excess over 50
// is added to the highest base score among the races in use, and the table's maximum is the
// largest of the three results.
TEST(CorrectionMaxima, TheSettingBelowFiftyElseTheRacesInUse) {
  struct Case {
    const char* what;
    Arrange setup;
    CorrectionMaxima expected;
  };
  const auto racesWith = [](int setting) {
    return [setting](data::Tables& t) {
      set::setSpecialAbilityMaximum(t, setting);
      // The rows are races and the columns abilities 1, 5 and 7. The highest scores come from
      // different races: 10, 12 and 9. A setting of 52 adds 2 and gives 12, 14 and 11, with 14 for
      // the table.
      const int bases[2][3] = {{8, 12, 9}, {10, 9, 7}};
      for (int race = 0; race < 2; ++race) {
        races::setInUse(t, race, true);
        races::setBaseAbility(t, race, 1, bases[race][0]);
        races::setBaseAbility(t, race, 5, bases[race][1]);
        races::setBaseAbility(t, race, 7, bases[race][2]);
      }
      races::setBaseAbility(t, 2, 1, 30);  // not in use: not counted
    };
  };
  const Case cases[] = {
      {"one maximum for all", [](data::Tables& t) { set::setSpecialAbilityMaximum(t, 18); }, {18, 18, 18, 18}},
      {"two races at 52", racesWith(52), {12, 14, 11, 14}},
      {"two races at 60", racesWith(60), {20, 22, 19, 22}},
      {"no race in use", [](data::Tables& t) { set::setSpecialAbilityMaximum(t, 52); }, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto t = tablesWith(c.setup);
    const CorrectionMaxima m = correctionMaxima(*t);
    EXPECT_EQ(m.strength, c.expected.strength) << c.what;
    EXPECT_EQ(m.agility, c.expected.agility) << c.what;
    EXPECT_EQ(m.luck, c.expected.luck) << c.what;
    EXPECT_EQ(m.table, c.expected.table) << c.what;
  }
}

// The first number separates the lines with and without a thief, the first flag marks a score at
// its limit, and the second flag marks the tenth floor instead of the first.
constexpr TrapCase kThiefOnly{3, false, false};
constexpr TrapCase kThiefOnlyDeep{3, false, true};
constexpr TrapCase kThiefOnlyAtLimit{3, true, false};
constexpr TrapCase kThiefToo{6, false, false};
constexpr TrapCase kNoThief{0, false, false};
constexpr TrapCase kNoThiefAtLimit{0, true, false};

struct TrapRateCase {
  const char* what;
  Arrange setup;
  TrapPage page;
  TrapCase line;
  std::vector<int> rates;  // trap levels 1-5
};

TEST(TrapRate, IdentifyingAndDisarmingByTrapLevel) {
  const Arrange none = [](data::Tables&) {};
  // The setting counts half percents, so 2 means one percent a floor.
  const Arrange floorCost2 = [](data::Tables& t) { set::setTrapIdentifyDropHalfPercents(t, 2); };
  const Arrange weight9AndNoDifficulty = [](data::Tables& t) {
    set::setTrapIdentifyLevelWeight(t, 9);
    set::setTrapIdentifyDifficulty(t, 0);
  };
  const Arrange limit20 = [](data::Tables& t) { set::setNormalAbilityMaximum(t, 20); };
  const Arrange disarmFloorCost3 = [](data::Tables& t) { set::setTrapDisarmDropHalfPercents(t, 3); };
  const Arrange disarmWeight0 = [](data::Tables& t) { set::setTrapDisarmLevelWeight(t, 0); };
  // Once one class has a digit of its own, the zeros of the other classes are taken as real
  // skills, so the thief lines fall to 0 instead of keeping their usual figures.
  const Arrange oneClassSkilled = [](data::Tables& t) {
    classes::setTrapIdentifySkill(t, 10, 5);
    classes::setTrapDisarmSkill(t, 10, 5);
  };
  const Arrange masterDisarmer = [](data::Tables& t) { classes::setTrapDisarmSkill(t, 3, 9); };
  // The modifiers are entered at score 8, the score that the lines below the limit use, but
  // ability 6 is not switched on. They must have no effect until it is, as the next setup does.
  const Arrange modifiersNotAdopted = [](data::Tables& t) {
    mods::setModifier(t, mods::kAbility6TrapIdentify, 8, 5);
    mods::setModifier(t, mods::kAbility6TrapDisarm, 8, 5);
  };
  const Arrange modifiersAdopted = [](data::Tables& t) {
    set::setAbilityUsed(t, 6, true);
    mods::setModifier(t, mods::kAbility6TrapIdentify, 8, 2);
    mods::setModifier(t, mods::kAbility6TrapDisarm, 8, -3);
  };
  // The two pages stop at different tops: identifying at 95, disarming at 100. Identifying loses 5
  // a trap level and stops at 0, as the line without a thief shows with 8, 3, 0. Disarming drops
  // fractions, so with weight 0 its steps are 7, 7, 8 and 7. A modifier of 2 adds exactly 2 to
  // identifying, but -3 takes 4 or 5 from disarming, so it is not applied point for point there.
  const TrapRateCase cases[] = {
      {"thief only", none, TrapPage::Identify, kThiefOnly, {48, 43, 38, 33, 28}},
      {"thief too", none, TrapPage::Identify, kThiefToo, {32, 27, 22, 17, 12}},
      {"no thief", none, TrapPage::Identify, kNoThief, {8, 3, 0, 0, 0}},
      {"the tenth floor at 1 % a floor", floorCost2, TrapPage::Identify, kThiefOnlyDeep, {38, 33, 28, 23, 18}},
      {"the first floor keeps its figures", floorCost2, TrapPage::Identify, kThiefOnly, {48, 43, 38, 33, 28}},
      {"weight 9 and no difficulty", weight9AndNoDifficulty, TrapPage::Identify, kThiefOnly, {63, 63, 63, 63, 63}},
      {"dexterity 20 reaches 95 at most", limit20, TrapPage::Identify, kThiefOnlyAtLimit, {95, 95, 95, 95, 95}},
      {"disarming, weight 9", none, TrapPage::Disarm, kThiefOnly, {68, 61, 54, 47, 40}},
      {"disarming without thief skill", none, TrapPage::Disarm, kNoThief, {0, 0, 0, 0, 0}},
      {"disarming on the tenth floor", disarmFloorCost3, TrapPage::Disarm, kThiefOnlyDeep, {55, 48, 41, 34, 27}},
      {"disarming, weight 0", disarmWeight0, TrapPage::Disarm, kThiefOnly, {54, 47, 40, 32, 25}},
      {"one class's digit: the others' 0 counts", oneClassSkilled, TrapPage::Identify, kThiefOnly, {0, 0, 0, 0, 0}},
      {"one class's digit when disarming", oneClassSkilled, TrapPage::Disarm, kThiefToo, {0, 0, 0, 0, 0}},
      {"a disarm figure reaches 100", masterDisarmer, TrapPage::Disarm, kThiefOnly, {100, 100, 100, 100, 97}},
      {"modifiers without dexterity", modifiersNotAdopted, TrapPage::Identify, kThiefOnly, {48, 43, 38, 33, 28}},
      {"modifiers without dexterity, disarming", modifiersNotAdopted, TrapPage::Disarm, kThiefOnly,
       {68, 61, 54, 47, 40}},
      {"modifiers with dexterity", modifiersAdopted, TrapPage::Identify, kThiefOnly, {50, 45, 40, 35, 30}},
      {"modifiers with dexterity, disarming", modifiersAdopted, TrapPage::Disarm, kThiefOnly, {64, 57, 50, 42, 35}},
  };
  for (const TrapRateCase& c : cases) {
    const auto t = tablesWith(c.setup);
    for (int level = 1; level <= 5; ++level) {
      // Trap levels count from 1 and the vector from 0.
      EXPECT_EQ(trapRate(*t, c.page, c.line, level), c.rates[static_cast<std::size_t>(level - 1)])
          << c.what << ", trap level " << level;
    }
  }
}

// A limit of 40 still stands for one score shared by the races, while 41 does not, so the lines
// for a score at its limit disappear between the two. A limit of 0 keeps them.
TEST(TrapRate, TheLimitLinesNeedOneLimitForEveryRace) {
  for (const auto& [limit, shown] : {std::pair{40, true}, std::pair{41, false}, std::pair{0, true}}) {
    // The capture makes a copy under the same name, because a structured binding cannot be
    // captured directly before C++20.
    const auto t = tablesWith([limit = limit](data::Tables& t) { set::setNormalAbilityMaximum(t, limit); });
    EXPECT_EQ(limitLinesShown(*t), shown) << limit;
  }
}

TEST(TrapRate, ALimitOutsideTheScoresReadsNoModifier) {
  // A hand-edited limit below 1 has no modifier entry: no other table's row
  // is read and nothing is raised.
  for (const int limit : {0, -239, -300}) {
    const auto t = tablesWith([limit](data::Tables& t) {
      set::setNormalAbilityMaximum(t, limit);
      // Ability 6 must be switched on here, otherwise the modifier would not be looked up and the
      // case would prove nothing about the lookup.
      set::setAbilityUsed(t, 6, true);
    });
    // Identifying weighs the score itself, so a limit of 0 or less brings the rate down to 0 even
    // with a thief.
    EXPECT_EQ(trapRate(*t, TrapPage::Identify, kThiefOnlyAtLimit, 1), 0) << limit;
    EXPECT_EQ(trapRate(*t, TrapPage::Identify, kNoThiefAtLimit, 5), 0) << limit;
    // Disarming does not weigh the ability itself: only its (missing) modifier.
    EXPECT_EQ(trapRate(*t, TrapPage::Disarm, kThiefOnlyAtLimit, 1), 68) << limit;
  }
}

}  // namespace
}  // namespace tarno::editor::treasure
