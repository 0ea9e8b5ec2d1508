/*
 * Checks the accessors for the class and race tables, whose cells pack several small numbers into
 * decimal digits. The first tests pin single layouts with known values, such as numbers split over
 * two fields or digits stored with a shift. The last test runs a list of getter and setter pairs
 * through checkRoundTrip, which writes each value of a range over a background of 7s, reads it
 * back, and verifies that only the digits listed for that pair have changed.
 */
#include "data/fields/classes_races.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cell_writes.hpp"
#include "data/digits.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::data {
namespace {

constexpr int kRow = 7;
constexpr double kBackground = 7777777;  // a 7 in every digit

double classField(const Tables& t, int f) { return t.ClassTable(kRow, f); }
double raceField(const Tables& t, int f) { return t.RaceTable(kRow, f); }

using classes::Spells;

// Field 17 keeps the units and field 18 the tens of both numbers, with the base constant in digit
// 1 and the increase die in digit 0. A base constant of 12 thus puts 1 in field 18 and 2 in field
// 17. Both fields have to be written, or an old tens digit would stay.
TEST(ClassTable, HpValuesAreSplitBetweenTwoFields) {
  auto t = std::make_unique<Tables>();
  classes::setHpBaseConstant(*t, kRow, 12);
  classes::setHpIncreaseDie(*t, kRow, 10);
  EXPECT_EQ(digits::digit(classField(*t, 18), 1), 1);
  EXPECT_EQ(digits::digit(classField(*t, 17), 1), 2);
  EXPECT_EQ(digits::digit(classField(*t, 18), 0), 1);
  EXPECT_EQ(digits::digit(classField(*t, 17), 0), 0);
  EXPECT_EQ(classes::hpBaseConstant(*t, kRow), 12);
  EXPECT_EQ(classes::hpIncreaseDie(*t, kRow), 10);
}

// The digits of 56514 are read from the right: growth 4, attacks 1, levels per extra attack 5,
// identify 6, disarm 5. The base constant and increase die cases also depend on field 18, which no
// case writes, so their tens digits stay 0.
TEST(ClassTable, PackedFieldsReadAsTheirDigits) {
  const std::vector<testing::CellRead> cases{
      {"101: start die 1", 17, 101, [](const Tables& t) { return classes::hpStartDie(t, kRow); }, 1},
      {"101: base constant 0", 17, 101, [](const Tables& t) { return classes::hpBaseConstant(t, kRow); }, 0},
      {"101: increase die 1", 17, 101, [](const Tables& t) { return classes::hpIncreaseDie(t, kRow); }, 1},
      {"21 = 6: dispel -60 %", 21, 6, [](const Tables& t) { return classes::dispelModifierSteps(t, kRow); }, 6},
      {"56514: growth code", 19, 56514, [](const Tables& t) { return classes::hitRateGrowth(t, kRow); }, 4},
      {"56514: attacks", 19, 56514, [](const Tables& t) { return classes::baseAttacks(t, kRow); }, 1},
      {"56514: extra attack", 19, 56514, [](const Tables& t) { return classes::levelsPerExtraAttack(t, kRow); }, 5},
      {"56514: identify", 19, 56514, [](const Tables& t) { return classes::trapIdentifySkill(t, kRow); }, 6},
      {"56514: disarm", 19, 56514, [](const Tables& t) { return classes::trapDisarmSkill(t, kRow); }, 5},
      {"23423: gale", 20, 23423, [](const Tables& t) { return classes::avoidanceModifier(t, kRow, danger::kGale); }, 3},
      {"23423: spell", 20, 23423, [](const Tables& t) { return classes::avoidanceModifier(t, kRow, danger::kSpell); }, 2},
      {"school code", 10, 701, [](const Tables& t) { return classes::schoolCode(t, kRow, Spells::Magic); }, 7},
      {"sex rule", 11, 201, [](const Tables& t) { return classes::sexRule(t, kRow); }, classes::kMaleOnly},
  };
  auto t = std::make_unique<Tables>();
  testing::expectCellsRead(*t, &Tables::ClassTable, kRow, cases);
}

// The units digit says whether the class is in use and the higher digits are skills. In 1001 the
// only skill digit set is the thousands, which is holy spells.
TEST(ClassTable, SkillsAndUseShareField0) {
  auto t = std::make_unique<Tables>();
  t->ClassTable(kRow, classes::kUseAndSkillsField) = 11110;
  EXPECT_FALSE(classes::inUse(*t, kRow));
  classes::setInUse(*t, kRow, true);
  EXPECT_EQ(classField(*t, 0), 11111);
  EXPECT_TRUE(classes::hasSkill(*t, kRow, classes::Skill::Fighting));
  t->ClassTable(kRow, classes::kUseAndSkillsField) = 1001;
  EXPECT_TRUE(classes::hasSkill(*t, kRow, classes::Skill::HolySpells));
  EXPECT_FALSE(classes::hasSkill(*t, kRow, classes::Skill::MagicSpells));
  EXPECT_FALSE(classes::hasSkill(*t, kRow, classes::Skill::Fighting));
}

TEST(ClassTable, HighestSpellLevelFallsBackToTheScenarios) {
  auto t = std::make_unique<Tables>();
  settings::setHighestHolySpellLevel(*t, 7);
  settings::setHighestMagicSpellLevel(*t, 9);
  // The 6 is the dispel digit; both spell level digits above it are 0, which means no limit of the
  // class's own, so the scenario's 7 and 9 apply. Setting 4 for magic gives 406, and from then on
  // the class value wins.
  t->ClassTable(kRow, classes::kDispelAndSpellLevelsField) = 6;
  EXPECT_EQ(classes::highestSpellLevel(*t, kRow, Spells::Holy), 7);
  EXPECT_EQ(classes::highestSpellLevel(*t, kRow, Spells::Magic), 9);
  classes::setSpellLevelLimit(*t, kRow, Spells::Magic, 4);
  EXPECT_EQ(classField(*t, 21), 406);
  EXPECT_EQ(classes::highestSpellLevel(*t, kRow, Spells::Magic), 4);
}

// The coefficient is split into thousandths and the millionths left over: 1.50025 is 1500 / 1000 +
// 250 / 1000000.
TEST(ClassTable, CoefficientTravelsAsTwoParts) {
  auto t = std::make_unique<Tables>();
  classes::setCoefficientParts(*t, kRow, 1.50025);
  EXPECT_EQ(double(t->ClassCoefficientParts(kRow, 0)), 1500);
  EXPECT_EQ(double(t->ClassCoefficientParts(kRow, 1)), 250);
  classes::setLevelCoefficient(*t, kRow, classes::coefficientFromParts(*t, kRow));
  EXPECT_EQ(classes::levelCoefficient(*t, kRow), double(Single(1.50025)));
  // The stored coefficient has been rounded to single precision and may lie slightly off 1.50025.
  // Splitting it again must still give 250, not 249.
  classes::setCoefficientParts(*t, kRow, classes::levelCoefficient(*t, kRow));
  EXPECT_EQ(double(t->ClassCoefficientParts(kRow, 1)), 250);
}

TEST(RaceTable, LifeSpanAndHoldingPowerShareField10) {
  struct Case {
    double stored;
    int lifeSpan;
    int holdingPower;
  };
  // The low three digits are the life span. The ten-thousands digit d stands for a holding power
  // of (d + 2) % 5, so a field without that digit reads as 2, and digits 3 and 4 wrap round to 0
  // and 1.
  const Case cases[] = {{80, 80, 2}, {10080, 80, 3}, {20180, 180, 4}, {30030, 30, 0}, {40120, 120, 1}};
  auto t = std::make_unique<Tables>();
  for (const Case& c : cases) {
    t->RaceTable(kRow, races::kLifeAndHoldingField) = c.stored;
    EXPECT_EQ(races::lifeSpan(*t, kRow), c.lifeSpan) << c.stored;
    EXPECT_EQ(races::holdingPower(*t, kRow), c.holdingPower) << c.stored;
  }
}

// Fields and digits an accessor may change; every other digit of the row stays.
struct Place {
  int field;
  // Digits are counted from 0 at the units, and both ends belong to the place.
  int lowDigit;
  int highDigit;
};

// One getter and setter pair with the values from first to last to try, both included. A number
// split over two fields lists a place for each of them.
struct Group {
  std::string name;
  bool race;
  std::vector<Place> places;
  int first;
  int last;
  std::function<int(const Tables&)> get;
  std::function<void(Tables&, int)> set;
};

// Used as the upper end for a value that takes all digits from some position up. It is above the
// seven digits that checkRoundTrip compares.
constexpr int kTop = 9;

// A failed ASSERT leaves only this function, so the remaining groups are still checked.
void checkRoundTrip(const Group& g) {
  auto t = std::make_unique<Tables>();
  const int fields = g.race ? 13 : 23;
  for (int v = g.first; v <= g.last; ++v) {
    // The row is refilled for every value, so damage done by one write is neither carried into the
    // next nor hidden by it.
    for (int f = 0; f < fields; ++f) (g.race ? t->RaceTable(kRow, f) : t->ClassTable(kRow, f)) = kBackground;
    g.set(*t, v);
    ASSERT_EQ(g.get(*t), v) << g.name << " value " << v;
    for (int f = 0; f < fields; ++f) {
      const double stored = g.race ? raceField(*t, f) : classField(*t, f);
      // The background has seven digits, so positions 0 to 6 are the ones that hold a 7 to compare
      // with.
      for (int d = 0; d < 7; ++d) {
        bool inGroup = false;
        for (const Place& p : g.places) inGroup = inGroup || (p.field == f && d >= p.lowDigit && d <= p.highDigit);
        if (inGroup) continue;
        ASSERT_EQ(digits::digit(stored, d), 7) << g.name << " value " << v << " field " << f;
      }
    }
  }
}

// Turns a yes/no accessor pair of the class table into a group with the values 0 and 1. The
// lambdas capture the functions by value because the group outlives this call.
Group flagGroup(std::string name, Place place, std::function<bool(const Tables&)> get,
                std::function<void(Tables&, bool)> set) {
  return {std::move(name), false, {place}, 0, 1, [get](const Tables& t) { return get(t) ? 1 : 0; },
          [set](Tables& t, int v) { set(t, v != 0); }};
}

TEST(ClassAndRaceTables, SettersKeepEveryOtherDigit) {
  using namespace classes;
  // The ranges reach past 9 where a number has more than one digit: 0 to 20 for the base constant
  // makes the setter write and clear the tens digit in field 18. The holding power covers all five
  // values, so both sides of its shifted digit are tried.
  const Group groups[] = {
      flagGroup("in use", {0, 0, 0}, [](const Tables& t) { return inUse(t, kRow); },
                [](Tables& t, bool on) { setInUse(t, kRow, on); }),
      flagGroup("evil excluded", {11, 0, 0}, [](const Tables& t) { return alignmentExcluded(t, kRow, 3); },
                [](Tables& t, bool on) { setAlignmentExcluded(t, kRow, 3, on); }),
      {"holy school", false, {{9, 2, 2}}, 0, 7, [](const Tables& t) { return schoolCode(t, kRow, Spells::Holy); },
       [](Tables& t, int v) { setSchoolCode(t, kRow, Spells::Holy, v); }},
      {"sex rule", false, {{11, 2, 2}}, 0, 2, [](const Tables& t) { return sexRule(t, kRow); },
       [](Tables& t, int v) { setSexRule(t, kRow, v); }},
      {"start die", false, {{17, 2, kTop}}, 0, 20, [](const Tables& t) { return hpStartDie(t, kRow); },
       [](Tables& t, int v) { setHpStartDie(t, kRow, v); }},
      {"base constant", false, {{17, 1, 1}, {18, 1, 1}}, 0, 20, [](const Tables& t) { return hpBaseConstant(t, kRow); },
       [](Tables& t, int v) { setHpBaseConstant(t, kRow, v); }},
      {"increase die", false, {{17, 0, 0}, {18, 0, 0}}, 0, 20, [](const Tables& t) { return hpIncreaseDie(t, kRow); },
       [](Tables& t, int v) { setHpIncreaseDie(t, kRow, v); }},
      {"base hit", false, {{18, 2, 2}}, 0, 6, [](const Tables& t) { return baseHitRateSteps(t, kRow); },
       [](Tables& t, int v) { setBaseHitRateSteps(t, kRow, v); }},
      {"growth", false, {{19, 0, 0}}, 0, 9, [](const Tables& t) { return hitRateGrowth(t, kRow); },
       [](Tables& t, int v) { setHitRateGrowth(t, kRow, v); }},
      {"attacks", false, {{19, 1, 1}}, 0, 5, [](const Tables& t) { return baseAttacks(t, kRow); },
       [](Tables& t, int v) { setBaseAttacks(t, kRow, v); }},
      {"extra attack", false, {{19, 2, 2}}, 0, 9, [](const Tables& t) { return levelsPerExtraAttack(t, kRow); },
       [](Tables& t, int v) { setLevelsPerExtraAttack(t, kRow, v); }},
      {"identify", false, {{19, 3, 3}}, 0, 9, [](const Tables& t) { return trapIdentifySkill(t, kRow); },
       [](Tables& t, int v) { setTrapIdentifySkill(t, kRow, v); }},
      {"disarm", false, {{19, 4, 4}}, 0, 9, [](const Tables& t) { return trapDisarmSkill(t, kRow); },
       [](Tables& t, int v) { setTrapDisarmSkill(t, kRow, v); }},
      {"class avoidance", false, {{20, 2, 2}}, 0, 9,
       [](const Tables& t) { return classes::avoidanceModifier(t, kRow, danger::kTransformation); },
       [](Tables& t, int v) { classes::setAvoidanceModifier(t, kRow, danger::kTransformation, v); }},
      {"dispel", false, {{21, 0, 0}}, 0, 8, [](const Tables& t) { return dispelModifierSteps(t, kRow); },
       [](Tables& t, int v) { setDispelModifierSteps(t, kRow, v); }},
      {"holy level", false, {{21, 1, 1}}, 0, 9, [](const Tables& t) { return spellLevelLimit(t, kRow, Spells::Holy); },
       [](Tables& t, int v) { setSpellLevelLimit(t, kRow, Spells::Holy, v); }},
      {"life span", true, {{10, 0, 2}}, 30, 180, [](const Tables& t) { return races::lifeSpan(t, kRow); },
       [](Tables& t, int v) { races::setLifeSpan(t, kRow, v); }},
      {"holding power", true, {{10, 4, 4}}, 0, 4, [](const Tables& t) { return races::holdingPower(t, kRow); },
       [](Tables& t, int v) { races::setHoldingPower(t, kRow, v); }},
      {"race avoidance", true, {{12, 4, 4}}, 0, 9,
       [](const Tables& t) { return races::avoidanceModifier(t, kRow, danger::kSpell); },
       [](Tables& t, int v) { races::setAvoidanceModifier(t, kRow, danger::kSpell, v); }},
  };
  for (const Group& g : groups) checkRoundTrip(g);
}

}  // namespace
}  // namespace tarno::data
