/*
 * Fills the class and race tables with a baseline in which one class and one race are in use, and
 * can then turn the first four classes into those of a party. Several fields pack separate decimal
 * digits into one number, so rows are cleared before the setters work on them. Naming, baseline
 * and overlay must run in that order, because each earlier pass would wipe what a later one wrote.
 * The constant tables are indexed by class or race number.
 */
#include "generator/classes_races.hpp"

#include <array>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"

namespace tarno::generator {
namespace {

namespace classes = data::classes;
namespace races = data::races;

constexpr int kClassFields = 23;
constexpr int kAbilities = 8;

/// The skills digits of the use-and-skills field (not in use) and the dispel
/// modifier, per class.
struct ClassBase {
  int skills;
  int dispel;
};
// The 15 rows are the 15 non-empty combinations of four skill digits, from tens to ten-thousands:
// four single, six double, four triple and one with all. The units digit stays 0 here, free for
// the in-use mark.
constexpr std::array<ClassBase, data::kClassCount> kClassBases{{
    {10000, 6},
    {1000, 0},
    {100, 6},
    {10, 6},
    {11000, 4},
    {10100, 6},
    {10010, 6},
    {1100, 2},
    {1010, 4},
    {110, 6},
    {11100, 4},
    {11010, 4},
    {10110, 6},
    {1110, 4},
    {11110, 4},
}};

constexpr int kInUse = 1;
constexpr int kNoRequirement = 1;
constexpr int kBaselineHpDice = 288;  ///< a die of 2 plus 8 at first, a die of 8 a level
constexpr int kBaselineLevelTwo = 500;
constexpr int kAdventurerCombat = 51514;
constexpr int kAdventurerAvoidance = 3;

constexpr int kRaceLifeSpan = 80;  ///< holding power stored as 0
constexpr int kFirstRaceAbilities = 14;
constexpr int kFirstRaceDarkVision = 2;
constexpr std::array<int, data::kRaceCount> kRaceAvoidance{1, 200, 4000, 20, 30000, 20200, 2002, 220};

/// A class of the party overlay: the two abilities it requires, at least
/// 12 and 10, and the spells it learns, if any.
struct PartyClass {
  std::string_view name;
  int skills;
  int ability12;
  int ability10;
  bool learnsSpells;
  classes::Spells spells;
  int hpDice;
  int combat;
  int avoidance;
};
// The skills values already include the in-use digit: 1001 is the baseline's 1000 for class 1 plus
// 1. The row number is the class number.
constexpr std::array<PartyClass, 4> kPartyClasses{{
    {"戦士", 10001, 1, 2, false, classes::Spells::Holy, 88, 1514, 3},
    {"神官", 1001, 4, 8, true, classes::Spells::Holy, 87, 514, 30000},
    {"魔術師", 101, 3, 7, true, classes::Spells::Magic, 85, 514, 30},
    {"盗族", 11, 6, 5, false, classes::Spells::Holy, 86, 56514, 300},
}};
constexpr int kSpellStartLevel = 1;
constexpr int kSpellLevelStep = 2;

}  // namespace

void nameClassesAndRaces(data::Tables& t) {
  for (int r = 0; r < data::kRaceCount; ++r) t.RaceNames(r) = "";
  for (int c = 0; c < data::kClassCount; ++c) {
    // Trap names are emptied in the class loop, so exactly kClassCount of them are cleared.
    t.ClassNames(c) = "";
    t.ChestTrapNames(c) = "";
  }
  // Has to follow the loop, which would otherwise empty this name again.
  t.ClassNames(classes::kFightingClass) = sjis::fromUtf8("冒険者");
}

void buildClassesAndRaces(data::Tables& t, const Choices& choices) {
  // Runs from 31 / 20 = 1.55 at difficulty 0 to 40 / 20 = 2.0 at difficulty 9. The 31.0 keeps the
  // division from truncating to whole numbers.
  const double coefficient = (31.0 + choices.difficulty) / 20.0;
  for (int c = 0; c < data::kClassCount; ++c) {
    for (int f = 0; f < kClassFields; ++f) t.ClassTable(c, f) = 0;
    t.ClassTable(c, classes::kUseAndSkillsField) = kClassBases[c].skills;
    t.ClassTable(c, classes::kDispelAndSpellLevelsField) = kClassBases[c].dispel;
    // Abilities are numbered from 1 to 8, not from 0. Each class gets the requirement 1 for all of
    // them.
    for (int a = 1; a <= kAbilities; ++a) classes::setRequiredAbility(t, c, a, kNoRequirement);
    classes::setExperienceForLevel2(t, c, kBaselineLevelTwo);
    t.ClassTable(c, classes::kHpUnitsField) = kBaselineHpDice;
    t.ClassLevelCoefficients(c) = coefficient;
  }
  // The one class in use.
  const int fighting = classes::kFightingClass;
  // Writes the whole field anew instead of adding to it: for class 0 that is 10000 + 1 = 10001.
  t.ClassTable(fighting, classes::kUseAndSkillsField) = kClassBases[fighting].skills + kInUse;
  t.ClassTable(fighting, classes::kCombatField) = kAdventurerCombat;
  t.ClassTable(fighting, classes::kAvoidanceField) = kAdventurerAvoidance;

  for (int r = 0; r < data::kRaceCount; ++r) {
    for (int f = races::kInUseField; f <= races::kDarkVisionField; ++f) t.RaceTable(r, f) = 0;
    t.RaceTable(r, races::kLifeAndHoldingField) = kRaceLifeSpan;
    t.RaceTable(r, races::kAvoidanceField) = kRaceAvoidance[r];
  }
  // Race 0 alone is switched on, after the loop above has cleared the in-use field of every race.
  races::setInUse(t, races::kFirstRace, true);
  for (int a = 1; a <= kAbilities; ++a) races::setBaseAbility(t, races::kFirstRace, a, kFirstRaceAbilities);
  races::setDarkVision(t, races::kFirstRace, kFirstRaceDarkVision);
}

void overlayRace(data::Tables& t) { races::setDarkVision(t, races::kFirstRace, 0); }

// Changes only the fields named here. Experience for level 2, the level coefficient and the
// requirements of the other six abilities keep their baseline values: the first class asks for 12
// in ability 1, 10 in ability 2 and still 1 in the rest. Classes from 4 on stay out of use.
void overlayClasses(data::Tables& t) {
  for (int c = 0; c < static_cast<int>(kPartyClasses.size()); ++c) {
    const PartyClass& pc = kPartyClasses[c];
    t.ClassNames(c) = sjis::fromUtf8(pc.name);
    t.ClassTable(c, classes::kUseAndSkillsField) = pc.skills;
    classes::setRequiredAbility(t, c, pc.ability12, 12);
    classes::setRequiredAbility(t, c, pc.ability10, 10);
    // The rows that learn nothing also carry a spell kind, but it is read only under this flag.
    if (pc.learnsSpells) {
      classes::setSpellStartLevel(t, c, pc.spells, kSpellStartLevel);
      classes::setSpellStageLevels(t, c, pc.spells, kSpellLevelStep);
    }
    t.ClassTable(c, classes::kHpUnitsField) = pc.hpDice;
    t.ClassTable(c, classes::kCombatField) = pc.combat;
    t.ClassTable(c, classes::kAvoidanceField) = pc.avoidance;
  }
}

}  // namespace tarno::generator
