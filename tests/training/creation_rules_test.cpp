// The creation's rules with the scripted random source, on a hand-made
// scenario: the bonus points, the limits, classFit, the roll and when it
// gives up, the starting values, the schools and the first spells.

#include "training/creation_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/defaults.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"

namespace tarno::training::test {
namespace {

namespace adv = data::adventurers;
namespace classes = data::classes;
namespace races = data::races;
namespace settings = data::settings;
namespace spells = data::spells;
using classes::Spells;

// Checks the steps that make a new adventurer, each called by itself on a freshly reset record.
// Most tests are tables of cases that build a new Scenario per case, so no case sees another's
// settings. Several rules are packed into the decimal digits of one cell, and the expected numbers
// follow from taking them apart. Where draws are scripted, scriptedUsed is often compared as well:
// a rule that draws once too often or too seldom would shift every later draw, even if its own
// result were right.
constexpr int kRow = 3;
constexpr int kCharacterFields = 55;
constexpr int kStartingGoldCell = 62;
constexpr int kBonusCell = 80;  // written whole through the rule cell as the editor stores it

struct Scenario {
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  Scenario() {
    data::defaults::setHandMade(t, 10);
    // The functions under test expect a record that has been through this reset; the hand-made
    // defaults alone do not prepare it.
    adv::resetForCreation(t, kRow);
  }
  void useOnlyFourAbilities() {
    // Abilities are stored in pairs, and this switches off the second of each, leaving 1, 3, 5 and
    // 7.
    for (int a = 2; a <= kAbilityCount; a += 2) settings::setAbilityUsed(t, a, false);
  }
};

void setBonusCell(data::Tables& t, int v) { t.SystemSettings(kBonusCell) = v; }

TEST(CreationRules, BonusPointRulesAreReadFromTheirCell) {
  struct Case {
    const char* what;
    int cell;
    int most, fewest, ease;
  };
  // The last two digits give the most: below 60 they are added to 40, so 20 means 60 and 59 means
  // 99; from 60 on, 50 is taken off, so 60 means 10. The two digits before them are the fewest, 15
  // in 51520. The digit in front is the ease: 5 reads as 1, 8 as 4, and 0 as 5.
  const std::vector<Case> cases{
      {"51520", 51520, 60, 15, 1},
      {"unset, read after the default is stored", 0, 30, 3, 5},
      {"stored part 59", 59, 99, 0, 5},
      {"stored part 60", 60, 10, 0, 5},
      {"stored part 0 with ease 4", 80000, 40, 0, 4},
  };
  for (const Case& c : cases) {
    Scenario s;
    setBonusCell(s.t, c.cell);
    // The readers do not replace an unset cell themselves, so the default has to be stored before
    // they are called.
    settings::fillUnsetBonusPoints(s.t);
    EXPECT_EQ(settings::mostBonusPoints(s.t), c.most) << c.what;
    EXPECT_EQ(settings::fewestBonusPoints(s.t), c.fewest) << c.what;
    EXPECT_EQ(settings::bonusPointEase(s.t), c.ease) << c.what;
  }
  Scenario s;
  setBonusCell(s.t, 0);
  Random none = Random::scripted({0.0f, 0.99f});
  // Drawing stores the default on its own, so a caller need not fill the cell first.
  drawBonusPoints(s.t, 0, none);
  EXPECT_EQ(double(s.t.SystemSettings(kBonusCell)), settings::kBonusPointsWhenUnset);
}

TEST(CreationRules, BonusPointsAreDrawnWithinTheRoomAndTheLimits) {
  struct Case {
    const char* what;
    int cell;
    int maximum;     // SystemSettings 13
    int base;        // race 0's base value of every ability
    bool fourInUse;  // abilities 2, 4, 6, 8 switched off
    std::vector<float> draws;
    int points;
  };
  // In the first case 0.5 picks 2 out of 0 to 4, added to the fewest, 3, and 0.99 misses the 7 %
  // chance. In the second the step leads to 17; another would pass the most, 30, so no further
  // draw is made. With a most of 99 the steps go on until a draw of 0.99 ends them. Room is the
  // gap between maximum and base, summed over the abilities in use: 5 * 4 = 20 or 5 * 8 = 40.
  const std::vector<Case> cases{
      // ease 5, eight abilities: 0-4 then a 7 % chance for steps of 14
      {"default rules, no step", 0, 20, 1, false, {0.5f, 0.99f}, 3 + 2},
      {"default rules, one step reaching the ceiling", 0, 20, 1, false, {0.0f, 0.0f}, 3 + 14},
      {"most 99, two steps", 359, 20, 1, false, {0.0f, 0.0f, 0.0f, 0.99f}, 3 + 14 + 14},
      {"minimum equals maximum: no draw", 2070, 20, 1, false, {}, 20},
      {"ease 1 with four abilities: the minimum", 51520, 20, 1, true, {0.99f, 0.0f}, 15},
      {"absolute maximum 20, base 15, four abilities: room 20 meets the minimum", 2000, 20, 15, true, {}, 20},
      {"relative maximum 55, eight abilities: room 40 meets the minimum", 4020, 55, 1, false, {}, 40},
      {"room below the minimum: the minimum", 3020, 20, 19, true, {0.0f, 0.99f}, 30},
  };
  for (const Case& c : cases) {
    Scenario s;
    setBonusCell(s.t, c.cell);
    settings::setNormalAbilityMaximum(s.t, c.maximum);
    for (int a = 1; a <= kAbilityCount; ++a) races::setBaseAbility(s.t, 0, a, c.base);
    if (c.fourInUse) s.useOnlyFourAbilities();
    Random random = Random::scripted(c.draws);
    EXPECT_EQ(drawBonusPoints(s.t, 0, random), c.points) << c.what;
    // When the ceiling equals the minimum nothing is drawn. When the room is smaller, as 1 * 4 = 4
    // against a minimum of 30, the two draws are still taken.
    EXPECT_EQ(random.scriptedUsed(), c.draws.size()) << c.what;
  }
}

TEST(CreationRules, StartingAbilitiesKeepTheFloorMarkAndStayWithin0To99) {
  Scenario s;
  // Only the floor mark is set beforehand; it must survive the writing of the two abilities stored
  // below it.
  s.t.CharacterTable(kRow, adv::field::kFirstAbilities) = 10000;
  settings::setSexesUsed(s.t, true);
  races::setBaseAbility(s.t, 0, 1, 12);
  races::setBaseAbility(s.t, 0, 2, 9);
  settings::setSexAbilityModifier(s.t, 0, 1, 1);
  settings::setSexAbilityModifier(s.t, 0, 2, -2);
  settings::setSexAbilityModifier(s.t, 0, 3, -3);  // base 1: would be -2
  const SexModifiers mods = sexModifiers(s.t, 0);
  writeStartingAbilities(s.t, kRow, 0, mods);
  // 10000 for the mark, 12 + 1 = 13 in the hundreds and 9 - 2 = 7 in the units.
  EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kFirstAbilities)), 11307);
  EXPECT_EQ(adv::ability(s.t, kRow, 3), 0);
  EXPECT_EQ(adv::ability(s.t, kRow, 4), 1);
  // The lower limit is held to 0 in the same way as the written value, so the two agree.
  EXPECT_EQ(lowerLimit(s.t, 0, mods, 3), 0);
}

TEST(CreationRules, SexModifiersCountOnlyForAbilitiesInUseWhenSexesAreUsed) {
  Scenario s;
  settings::setSexAbilityModifier(s.t, 1, 1, 4);
  settings::setSexAbilityModifier(s.t, 1, 2, -5);
  // The modifiers are already stored here; without the sexes in use they are all read as 0.
  EXPECT_EQ(sexModifiers(s.t, 1), SexModifiers{}) << "sexes not used";
  settings::setSexesUsed(s.t, true);
  settings::setAbilityUsed(s.t, 2, false);
  const SexModifiers mods = sexModifiers(s.t, 1);
  EXPECT_EQ(modifierOf(mods, 1), 4);
  EXPECT_EQ(modifierOf(mods, 2), 0);
}

TEST(CreationRules, AbilityLimits) {
  struct Case {
    const char* what;
    bool races;
    int maximum;
    int base;
    int modifier;
    int lower, upper;
  };
  // Settings 55 and 70 are relative to the race's base: 5 + 55 - 50 + 2 = 12. The lower limit is
  // base plus modifier in every case. Both limits are held to 0 to 99: 90 + 70 - 50 + 4 = 114
  // becomes 99, and 1 - 5 becomes 0.
  const std::vector<Case> cases{
      {"absolute maximum takes no modifier", true, 20, 5, 2, 7, 20},
      {"relative maximum: base + setting - 50 + modifier", true, 55, 5, 2, 7, 12},
      {"a relative setting without races reads as absolute", false, 55, 5, 0, 5, 55},
      {"held to 99", true, 70, 90, 4, 94, 99},
      {"held to 0", true, 20, 1, -5, 0, 20},
  };
  for (const Case& c : cases) {
    Scenario s;
    settings::setNoRaces(s.t, !c.races);
    settings::setNormalAbilityMaximum(s.t, c.maximum);
    races::setBaseAbility(s.t, 0, 1, c.base);
    SexModifiers mods{};
    // The array counts from 0 and the abilities from 1, so entry 0 belongs to ability 1.
    mods[0] = c.modifier;
    EXPECT_EQ(lowerLimit(s.t, 0, mods, 1), c.lower) << c.what;
    EXPECT_EQ(upperLimit(s.t, 0, mods, 1), c.upper) << c.what;
  }
}

TEST(CreationRules, ClassFit) {
  struct Case {
    const char* what;
    void (*change)(data::Tables&);
    ClassFit fit;
  };
  // A rule on sex or alignment closes a class only while the scenario uses that trait, and a
  // requirement counts only for an ability in use. A class out of use has its own answer,
  // NotInUse, which callers can tell from one this adventurer merely cannot enter.
  const std::vector<Case> cases{
      {"requirements met", [](data::Tables&) {}, ClassFit::Open},
      {"requirement equal to the ability", [](data::Tables& t) { classes::setRequiredAbility(t, 1, 1, 5); },
       ClassFit::Open},
      {"requirement above the ability", [](data::Tables& t) { classes::setRequiredAbility(t, 1, 1, 6); },
       ClassFit::Closed},
      {"requirement above an ability not in use",
       [](data::Tables& t) {
         classes::setRequiredAbility(t, 1, 8, 40);
         settings::setAbilityUsed(t, 8, false);
       },
       ClassFit::Open},
      {"not in use", [](data::Tables& t) { classes::setInUse(t, 1, false); }, ClassFit::NotInUse},
      {"women only, a man, sexes used",
       [](data::Tables& t) {
         classes::setSexRule(t, 1, classes::kFemaleOnly);
         settings::setSexesUsed(t, true);
       },
       ClassFit::Closed},
      {"women only, sexes not used", [](data::Tables& t) { classes::setSexRule(t, 1, classes::kFemaleOnly); },
       ClassFit::Open},
      {"neutral refused, alignments used",
       [](data::Tables& t) {
         classes::setAlignmentExcluded(t, 1, adv::kNeutral, true);
         settings::setAlignmentUsed(t, true);
       },
       ClassFit::Closed},
      {"neutral refused, alignments not used",
       [](data::Tables& t) {
         classes::setAlignmentExcluded(t, 1, adv::kNeutral, true);
         settings::setAlignmentUsed(t, false);
       },
       ClassFit::Open},
  };
  for (const Case& c : cases) {
    Scenario s;
    // Ability 5 against a requirement of 1 opens the class everywhere, so the single change
    // applied afterwards is the only thing that can alter the answer.
    for (int a = 1; a <= kAbilityCount; ++a) {
      adv::setAbility(s.t, kRow, a, 5);
      classes::setRequiredAbility(s.t, 1, a, 1);
    }
    adv::setAlignment(s.t, kRow, adv::kNeutral);
    c.change(s.t);
    EXPECT_EQ(classFit(s.t, kRow, 1), c.fit) << c.what;
  }
}

TEST(CreationRules, SetAbilityHoldsItsValueTo0To99) {
  Scenario s;
  s.t.CharacterTable(kRow, adv::field::kFirstAbilities) = 10000;
  adv::setAbility(s.t, kRow, 1, -2);
  adv::setAbility(s.t, kRow, 2, 140);
  // -2 is held to 0 and 140 to 99. Stored unheld, 140 would run into the hundreds and change the
  // first ability of the pair.
  EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kFirstAbilities)), 10099);
}

TEST(CreationRules, TheRecordIsResetKeepingTheFloorMarks) {
  struct Case {
    double field10, field11;
    double after10, after11;
  };
  // Whatever is 10000 or more becomes exactly 10000, even 31234, and anything below becomes 0.
  // Only the mark is kept, not the abilities or a higher digit.
  const std::vector<Case> cases{
      {15040, 19999, 10000, 10000},
      {9999, 0, 0, 0},
      {20000, 31234, 10000, 10000},
  };
  for (const Case& c : cases) {
    Scenario s;
    s.t.CharacterTable(kRow, adv::field::kFirstAbilities) = c.field10;
    s.t.CharacterTable(kRow, adv::field::kFirstAbilities + 1) = c.field11;
    s.t.CharacterTable(kRow, adv::field::kFirstAbilities + 2) = 1234;
    // Each extension field holds its own number, so a field that is cleared or moved by the reset
    // is noticed. These fields do not belong to what creation resets.
    for (int f = adv::field::kFirstExtension; f < kCharacterFields; ++f) s.t.CharacterTable(kRow, f) = f;
    s.t.CharacterCounters(kRow, adv::counter::kGold) = 77;
    adv::resetForCreation(s.t, kRow);
    EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kFirstAbilities)), c.after10) << c.field10;
    EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kFirstAbilities + 1)), c.after11) << c.field11;
    EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kFirstAbilities + 2)), 0);
    EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kAge)), -32000);
    EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kCondition)), adv::condition::kFit);
    EXPECT_EQ(s.t.CharacterCounters(kRow, adv::counter::kGold).value(), 0);
    for (int f = adv::field::kFirstExtension; f < kCharacterFields; ++f) {
      EXPECT_EQ(double(s.t.CharacterTable(kRow, f)), f) << "field " << f;
    }
  }
}

/// Three draws making a roll of r (4-16): the dice are spread over the draws.
std::vector<float> rollDraws(int r) {
  std::vector<float> draws;
  // A roll is 4 plus three dice of 0 to 4, which gives the range 4 to 16. The dice are filled from
  // the first on: 15 leaves 11, spread as 4, 4 and 3.
  int left = r - 4;
  for (int i = 0; i < 3; ++i) {
    const int die = std::min(left, 4);
    left -= die;
    // Half a step is added so that the draw lies in the middle of its fifth and rounding cannot
    // move it to the next die value: 4 becomes 0.9 and 0 becomes 0.1.
    draws.push_back((die + 0.5f) / 5.0f);
  }
  return draws;
}

TEST(CreationRules, RollsAreThrownAwayAboveTheMaximum) {
  struct Case {
    const char* what;
    int maximum;
    int modifier;
    std::vector<int> rolls;  // of ability 1; the others roll 4
    int value;
  };
  // The maximum is compared with the roll after its modifier: 8 + 3 = 11 is above 10, while 7 + 3
  // = 10 is kept. With -2 and a maximum of 12, 16 and 15 still come to 14 and 13 and are thrown
  // away.
  const std::vector<Case> cases{
      {"maximum 10, modifier +3: 8 thrown away, 7 kept", 10, 3, {8, 7}, 10},
      {"maximum 12, modifier -2: 14 kept", 12, -2, {16, 15, 14}, 12},
      {"modifier -3 on a roll of 4", 20, -3, {4}, 1},
  };
  for (const Case& c : cases) {
    Scenario s;
    settings::setNoRaces(s.t, true);
    settings::setNormalAbilityMaximum(s.t, c.maximum);
    // With every requirement at 1, class 0 is open to the lowest result, so the finished set is
    // accepted at once and no second set needs draws.
    for (int a = 1; a <= kAbilityCount; ++a) classes::setRequiredAbility(s.t, 0, a, 1);
    SexModifiers mods{};
    mods[0] = c.modifier;
    std::vector<float> draws;
    // The draws must lie in the order they are used: all the throws of ability 1, then one each
    // for abilities 2 to 8. Only the ability that was too high is thrown again.
    for (const int r : c.rolls) {
      for (const float d : rollDraws(r)) draws.push_back(d);
    }
    for (int a = 2; a <= kAbilityCount; ++a) {
      for (const float d : rollDraws(4)) draws.push_back(d);
    }
    Random random = Random::scripted(draws);
    EXPECT_TRUE(rollAbilities(s.t, kRow, mods, random)) << c.what;
    EXPECT_EQ(adv::ability(s.t, kRow, 1), c.value) << c.what;
    // Each throw costs three draws, thrown away or not: the first case uses 2 * 3 + 7 * 3 = 27.
    EXPECT_EQ(random.scriptedUsed(), draws.size()) << c.what;
  }
}

TEST(CreationRules, TheRollGivesUpWithoutADrawWhenItCannotEnd) {
  struct Case {
    const char* what;
    void (*change)(data::Tables&);
  };
  // In each case no possible roll could lead to a class, so trying would never end. Either all
  // classes are shut by use, alignment or sex, or a number is out of reach: 17 is above the
  // highest roll of 16, 11 above the maximum of 10, and the lowest roll of 4 above a maximum of 3.
  const std::vector<Case> cases{
      {"no class in use",
       [](data::Tables& t) {
         for (int c = 0; c < data::kClassCount; ++c) classes::setInUse(t, c, false);
       }},
      {"every class asks more than a roll gives",
       [](data::Tables& t) {
         for (int c = 0; c < data::kClassCount; ++c) classes::setRequiredAbility(t, c, 1, 17);
       }},
      {"a requirement within 16 but above the maximum",
       [](data::Tables& t) {
         // The maximum and the requirement must be judged together here; a check against the
         // highest roll of 16 alone would let this case run on.
         settings::setNormalAbilityMaximum(t, 10);
         for (int c = 0; c < data::kClassCount; ++c) classes::setRequiredAbility(t, c, 2, 11);
       }},
      {"every class refuses the alignment",
       [](data::Tables& t) {
         settings::setAlignmentUsed(t, true);
         for (int c = 0; c < data::kClassCount; ++c) classes::setAlignmentExcluded(t, c, adv::kGood, true);
       }},
      {"every class refuses the sex",
       [](data::Tables& t) {
         settings::setSexesUsed(t, true);
         for (int c = 0; c < data::kClassCount; ++c) classes::setSexRule(t, c, classes::kFemaleOnly);
       }},
      {"the least roll plus modifier above the maximum", [](data::Tables& t) { settings::setNormalAbilityMaximum(t, 3); }},
  };
  for (const Case& c : cases) {
    Scenario s;
    settings::setNoRaces(s.t, true);
    adv::setAlignment(s.t, kRow, adv::kGood);
    c.change(s.t);
    Random random = Random::scripted({0.5f, 0.5f, 0.5f});
    EXPECT_FALSE(rollAbilities(s.t, kRow, SexModifiers{}, random)) << c.what;
    // Draws were on offer but none is taken, so the decision is made before the first throw and
    // not after a number of tries.
    EXPECT_EQ(random.scriptedUsed(), 0u) << c.what;
  }
}

TEST(CreationRules, StartingHitPointsAndGold) {
  struct HpCase {
    int f17, f18;
    float draw;
    int hp;
  };
  // The hundreds of the first field are the sides of a die, at least one, and its tens digit is a
  // bonus; the second field adds the bonus's tens. 1210 with 10 is a die of 12 plus 11, hence 12
  // to 23. 288 gives 1 or 2 plus 8, and 101 a die of one side with no bonus, hence 1. The units
  // digit of the first field has no effect on the result.
  for (const HpCase& c : std::vector<HpCase>{
           {288, 0, 0.0f, 9}, {288, 0, 0.99f, 10}, {88, 0, 0.99f, 9}, {101, 0, 0.99f, 1}, {1210, 10, 0.0f, 12},
           {1210, 10, 0.99f, 23}, {10, 0, 0.5f, 2}}) {
    Scenario s;
    s.t.ClassTable(0, classes::kHpUnitsField) = c.f17;
    s.t.ClassTable(0, classes::kHpTensAndHitField) = c.f18;
    Random random = Random::scripted({c.draw});
    EXPECT_EQ(startingHitPoints(s.t, 0, random), c.hp) << c.f17 << "/" << c.f18 << " draw " << c.draw;
  }
  struct GoldCase {
    int cell;
    float draw;
    int gold;
  };
  // The last two digits are the width of the draw and the rest is the base: 12060 gives 120 plus 0
  // to 59. With width 0, as in 500, the base alone remains.
  for (const GoldCase& c : std::vector<GoldCase>{
           {12060, 0.0f, 120}, {12060, 0.99f, 179}, {10050, 0.99f, 149}, {10, 0.99f, 9}, {500, 0.99f, 5}}) {
    Scenario s;
    s.t.SystemSettings(kStartingGoldCell) = c.cell;
    Random random = Random::scripted({c.draw});
    EXPECT_EQ(startingGold(s.t, random), c.gold) << c.cell;
  }
}

TEST(CreationRules, StartingValuesCompleteTheRecord) {
  Scenario s;
  settings::setAbilityUsed(s.t, 2, false);
  // Only the abilities and the alignment are given beforehand, as they are chosen or rolled before
  // the class. The call must keep them and fill in the rest.
  adv::setAbility(s.t, kRow, 1, 7);
  adv::setAlignment(s.t, kRow, adv::kEvil);
  Random random = Random::scripted({0.0f, 0.0f, 0.99f, 0.99f, 0.99f});
  // The result tells the caller which choice of spell school comes next. Class 7 casts both kinds,
  // so its holy half comes first and castsMagicAfterHoly announces the magic half.
  EXPECT_EQ(applyStartingValues(s.t, kRow, 7, random), AfterClass::HolyHalf);
  EXPECT_EQ(adv::classRow(s.t, kRow), 7);
  EXPECT_EQ(adv::alignment(s.t, kRow), adv::kEvil);
  EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kPlaceAndLevel)), 1);
  EXPECT_EQ(adv::ageYears(s.t, kRow), 17);
  EXPECT_EQ(adv::ability(s.t, kRow, 2), 7) << "an ability not in use takes its partner's value";
  // A new adventurer starts unhurt, whatever maximum the draw gave.
  EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kHitPoints)),
            double(s.t.CharacterTable(kRow, adv::field::kMaxHitPoints)));
  EXPECT_TRUE(castsMagicAfterHoly(7));
  EXPECT_EQ(afterClass(6), AfterClass::Finished);
  EXPECT_EQ(afterClass(12), AfterClass::MagicHalf);
  EXPECT_EQ(afterClass(11), AfterClass::HolyHalf);
}

TEST(CreationRules, TheSchoolBarAndTheRefusalsAgreeForEveryCode) {
  for (int code = 0; code <= classes::kCommonSpellsOnly; ++code) {
    for (int choice = 1; choice <= kCommonChoice; ++choice) {
      // A button that is shown but refused, or accepted but not shown, would fail here for any
      // combination in the range.
      EXPECT_EQ(schoolAccepted(code, choice), schoolButtonShown(code, choice)) << code << " " << choice;
    }
  }
  // Code 8 lies beyond the loop, and there the two differ: choice 1 is accepted although its
  // button is not shown. Choice 5 in the last line is past the common one and is refused.
  EXPECT_TRUE(schoolAccepted(8, 1));
  EXPECT_FALSE(schoolAccepted(8, kCommonChoice));
  EXPECT_FALSE(schoolButtonShown(8, 1));
  EXPECT_FALSE(schoolAccepted(0, 5));
}

TEST(CreationRules, TheSchoolFieldByHalfAndChoice) {
  struct Case {
    const char* what;
    int holy, magic;  // choices, 0 for a half not run
    double field;
  };
  // Both halves share one field. Holy adds 1000 for each choice above the first, up to 3000 for
  // the common one. Magic adds 10000 for school 2 and 20000 for school 3, but its common choice
  // adds 4000, so holy and magic common make 3000 + 4000 = 7000.
  const std::vector<Case> cases{
      {"holy school 2", 2, 0, 1000},
      {"holy 3 and magic 2", 3, 2, 12000},
      {"holy and magic common", 4, 4, 7000},
      {"magic common alone", 0, 4, 4000},
      {"magic school 3 alone", 0, 3, 20000},
  };
  for (const Case& c : cases) {
    Scenario s;
    if (c.holy) storeSchool(s.t, kRow, Spells::Holy, c.holy);
    // The second store must add to what the first left; if it overwrote the field, the cases with
    // both halves would lose the holy part.
    if (c.magic) storeSchool(s.t, kRow, Spells::Magic, c.magic);
    EXPECT_EQ(double(s.t.CharacterTable(kRow, adv::field::kSpellSchools)), c.field) << c.what;
  }
}

TEST(CreationRules, FirstSpells) {
  struct Spell {
    int number;
    int useDigit;
    int rate;
    int level;
    int school;
  };
  struct Case {
    const char* what;
    bool schools;
    int holyChoice;
    int startLevel;
    int faith;  // ability 4
    std::vector<Spell> offered;
    std::vector<float> draws;
    std::vector<int> learnt;
    int points;
  };
  // Points count the spells that were candidates, not those learnt, and are held to 2: three
  // failures still give 2. Each candidate takes one draw, even when its chance is below 0, and a
  // spell that is passed over takes none. Levels 0 and 1 both count as first level. Unlike the
  // class change, a rate of 0 does not rule a spell out here.
  const std::vector<Case> cases{
      {"a use digit of 2 counts, rate 0 counts", false, 0, 1, 10,
       {{1, 2, 50, 1, 0}, {2, 1, 0, 1, 0}}, {0.4f, 0.0f}, {1, 2}, 2},
      {"three counted spells give two points", false, 0, 1, 10,
       {{1, 1, 50, 1, 0}, {3, 1, 50, 1, 0}, {5, 1, 50, 1, 0}}, {0.99f, 0.99f, 0.99f}, {}, 2},
      {"rate plus bonus below 0: never learnt", false, 0, 1, 4,
       {{1, 1, 10, 1, 0}}, {0.0f}, {}, 1},
      {"level 2 and spells not in use are passed over", false, 0, 1, 10,
       {{1, 1, 100, 2, 0}, {2, 0, 100, 1, 0}, {3, 1, 100, 0, 0}}, {0.5f}, {3}, 1},
      {"another school is passed over, a common spell counts", true, 2, 1, 10,
       {{1, 1, 100, 1, 1}, {2, 1, 100, 1, 2}, {3, 1, 100, 1, 0}}, {0.5f, 0.5f}, {2, 3}, 2},
      {"the common school takes only common spells", true, 4, 1, 10,
       {{1, 1, 100, 1, 1}, {3, 1, 100, 1, 0}}, {0.5f}, {3}, 1},
      {"schools off: every school digit counts", false, 0, 1, 10,
       {{1, 1, 100, 1, 3}}, {0.5f}, {1}, 1},
      {"a class starting later learns nothing", false, 0, 2, 10,
       {{1, 1, 100, 1, 0}}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    Scenario s;
    // The hand-made scenario has spells of its own; switched off, they cannot become candidates
    // and take draws meant for the case's spells.
    for (int sp = 1; sp <= 80; ++sp) spells::setUseFlag(s.t, sp, false);
    settings::setSpellSchoolsUsed(s.t, c.schools);
    for (const Spell& sp : c.offered) {
      // Use digit and learning rate share the cell: digit 2 with rate 50 is stored as 502. Written
      // whole, it can hold a use digit other than 0 and 1.
      s.t.SpellTable(sp.number, spells::field::kUseAndLearning) = sp.useDigit + 10 * sp.rate;
      spells::setLevel(s.t, sp.number, sp.level);
      spells::setSchool(s.t, sp.number, sp.school);
    }
    // Choice 0 leaves the school field as the reset made it, which stands for a half that was not
    // asked.
    if (c.holyChoice) storeSchool(s.t, kRow, Spells::Holy, c.holyChoice);
    classes::setSpellStartLevel(s.t, 1, Spells::Holy, c.startLevel);
    adv::setAbility(s.t, kRow, 4, c.faith);
    Random random = Random::scripted(c.draws);
    EXPECT_EQ(learnFirstSpells(s.t, kRow, 1, Spells::Holy, random), c.points) << c.what;
    EXPECT_EQ(random.scriptedUsed(), c.draws.size()) << c.what;
    // All forty holy spells are looked at, so a spell learnt without being offered fails the case
    // too.
    for (int sp = 1; sp <= 40; ++sp) {
      const bool expected = std::find(c.learnt.begin(), c.learnt.end(), sp) != c.learnt.end();
      EXPECT_EQ(adv::knowsSpell(s.t, kRow, sp), expected) << c.what << " spell " << sp;
    }
    // The number returned must also be stored as the maximum, including the 0 of a class that
    // starts later.
    EXPECT_EQ(s.t.CharacterCounters(kRow, adv::counter::kHolyPointsMax).value(), c.points) << c.what;
  }
}

}  // namespace
}  // namespace tarno::training::test
