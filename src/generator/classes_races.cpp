#include "generator/classes_races.hpp"

#include <array>
#include <string_view>

#include "core/sjis.hpp"

namespace tarno::generator {
namespace {

namespace field {
constexpr int kSkillsAndUse = 0;
constexpr int kFirstRequirement = 1;  ///< fields 1-8: abilities 1-8
constexpr int kLevelTwoExperience = 12;
constexpr int kHolySpellStart = 13;
constexpr int kHolySpellStep = 14;
constexpr int kMagicSpellStart = 15;
constexpr int kMagicSpellStep = 16;
constexpr int kHitDice = 17;
constexpr int kHitAndSkills = 19;
constexpr int kSavingThrows = 20;
constexpr int kDispel = 21;
constexpr int kClassFields = 23;
}  // namespace field

namespace race {
constexpr int kInUse = 0;
constexpr int kFirstBase = 1;  ///< fields 1-8: base values of abilities 1-8
constexpr int kDarkVision = 9;
constexpr int kLifeSpan = 10;
constexpr int kSavingThrows = 12;
}  // namespace race

constexpr int kAbilityFields = 8;

/// Field 0 (skills, not in use) and field 21 (dispel modifier) per class.
struct ClassBase {
  int skills;
  int dispel;
};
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
constexpr int kBaselineHitDice = 288;  ///< a die of 2 plus 8 at first, a die of 8 a level
constexpr int kBaselineLevelTwo = 500;
constexpr int kAdventurerHitAndSkills = 51514;
constexpr int kAdventurerSavingThrows = 3;

constexpr int kRaceLifeSpan = 80;
constexpr int kRaceZeroBase = 14;
constexpr int kRaceZeroDarkVision = 2;
constexpr std::array<int, data::kRaceCount> kRaceSavingThrows{1, 200, 4000, 20, 30000, 20200, 2002, 220};

/// A class of the party overlay.
struct PartyClass {
  std::string_view name;
  int skills;
  int requirementField1, requirement1;  ///< the minimum of 12
  int requirementField2, requirement2;  ///< the minimum of 10
  int spellStartField;                  ///< 0: no spells
  int hitDice;
  int hitAndSkills;
  int savingThrows;
};
constexpr std::array<PartyClass, 4> kPartyClasses{{
    {"戦士", 10001, 1, 12, 2, 10, 0, 88, 1514, 3},
    {"神官", 1001, 4, 12, 8, 10, field::kHolySpellStart, 87, 514, 30000},
    {"魔術師", 101, 3, 12, 7, 10, field::kMagicSpellStart, 85, 514, 30},
    {"盗族", 11, 6, 12, 5, 10, 0, 86, 56514, 300},
}};
constexpr int kSpellStartLevel = 1;
constexpr int kSpellLevelStep = 2;

}  // namespace

void nameClassesAndRaces(data::Tables& t) {
  for (int r = 0; r < data::kRaceCount; ++r) t.RaceNames(r) = "";
  for (int c = 0; c < data::kClassCount; ++c) {
    t.ClassNames(c) = "";
    t.ChestTrapNames(c) = "";
  }
  t.ClassNames(0) = sjis::fromUtf8("冒険者");
}

void buildClassesAndRaces(data::Tables& t, const Choices& choices) {
  const double coefficient = (31.0 + choices.difficulty) / 20.0;
  for (int c = 0; c < data::kClassCount; ++c) {
    for (int f = 0; f < field::kClassFields; ++f) t.ClassTable(c, f) = 0;
    t.ClassTable(c, field::kSkillsAndUse) = kClassBases[c].skills;
    t.ClassTable(c, field::kDispel) = kClassBases[c].dispel;
    for (int a = 0; a < kAbilityFields; ++a) t.ClassTable(c, field::kFirstRequirement + a) = 1;
    t.ClassTable(c, field::kLevelTwoExperience) = kBaselineLevelTwo;
    t.ClassTable(c, field::kHitDice) = kBaselineHitDice;
    t.ClassLevelCoefficients(c) = coefficient;
  }
  t.ClassTable(0, field::kSkillsAndUse) = kClassBases[0].skills + kInUse;
  t.ClassTable(0, field::kHitAndSkills) = kAdventurerHitAndSkills;
  t.ClassTable(0, field::kSavingThrows) = kAdventurerSavingThrows;

  for (int r = 0; r < data::kRaceCount; ++r) {
    for (int f = race::kInUse; f <= race::kDarkVision; ++f) t.RaceTable(r, f) = 0;
    t.RaceTable(r, race::kLifeSpan) = kRaceLifeSpan;
    t.RaceTable(r, race::kSavingThrows) = kRaceSavingThrows[r];
  }
  t.RaceTable(0, race::kInUse) = kInUse;
  for (int a = 0; a < kAbilityFields; ++a) t.RaceTable(0, race::kFirstBase + a) = kRaceZeroBase;
  t.RaceTable(0, race::kDarkVision) = kRaceZeroDarkVision;
}

void overlayRace(data::Tables& t) { t.RaceTable(0, race::kDarkVision) = 0; }

void overlayClasses(data::Tables& t) {
  for (int c = 0; c < static_cast<int>(kPartyClasses.size()); ++c) {
    const PartyClass& pc = kPartyClasses[c];
    t.ClassNames(c) = sjis::fromUtf8(pc.name);
    t.ClassTable(c, field::kSkillsAndUse) = pc.skills;
    t.ClassTable(c, pc.requirementField1) = pc.requirement1;
    t.ClassTable(c, pc.requirementField2) = pc.requirement2;
    if (pc.spellStartField != 0) {
      t.ClassTable(c, pc.spellStartField) = kSpellStartLevel;
      t.ClassTable(c, pc.spellStartField + 1) = kSpellLevelStep;
    }
    t.ClassTable(c, field::kHitDice) = pc.hitDice;
    t.ClassTable(c, field::kHitAndSkills) = pc.hitAndSkills;
    t.ClassTable(c, field::kSavingThrows) = pc.savingThrows;
  }
}

}  // namespace tarno::generator
