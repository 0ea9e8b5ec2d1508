/*
 * Translates between plain rule values and the packed cells of the class and race tables. An
 * accessor picks a row by class or race and a field by constant, then cuts one digit group out of
 * the cell or writes the cell back with that group replaced. Several rules share a cell, so
 * assigning the whole of a shared field would wipe its neighbours; whole-cell writes are kept to
 * fields with one value and to the race resets. The state lives in the `Tables` passed in. Class,
 * race and ability numbers are not range-checked here, so callers must pass valid ones.
 */
#include "data/fields/classes_races.hpp"

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::data {
namespace classes {
namespace {

// Constness picks the overload: a setter's mutable tables give a reference to write through, a
// reader's const tables give a plain double.
Single& field(Tables& t, int cls, int f) { return t.ClassTable(cls, f); }
double field(const Tables& t, int cls, int f) { return t.ClassTable(cls, f); }

int digitOf(const Tables& t, int cls, int f, int n) { return digits::digit(field(t, cls, f), n); }
void setDigitOf(Tables& t, int cls, int f, int n, int d) {
  Single& cell = field(t, cls, f);
  cell = digits::withDigit(cell, n, d);
}

int wholeOf(const Tables& t, int cls, int f) { return digits::from(field(t, cls, f), 0); }
// Replaces the entire cell, fraction included, so it suits a field with a single value, such as
// field 12; on field 17 it would erase three values at once.
void setWholeOf(Tables& t, int cls, int f, int v) { field(t, cls, f) = v; }

bool holy(Spells spells) { return spells == Spells::Holy; }

// The school code sits above the alignment flag of the same field, which is digit 0.
constexpr int kSchoolDigit = 2;

}  // namespace

// The flag shares field 0 with the skills: 10001 is a class in use with fighting alone. Because
// the flag is written as one digit, switching that class off leaves 10000 and the skill survives.
bool inUse(const Tables& t, int cls) { return digitOf(t, cls, kUseAndSkillsField, 0) != 0; }
int useDigit(const Tables& t, int cls) { return digitOf(t, cls, kUseAndSkillsField, 0); }
void setInUse(Tables& t, int cls, bool on) { setDigitOf(t, cls, kUseAndSkillsField, 0, on ? 1 : 0); }

// The enumerator's value is itself the digit position, so renumbering `Skill` would read other
// digits. A nonzero digit counts as having the skill, while `skillDigit` lets a caller tell 1 from
// higher values.
bool hasSkill(const Tables& t, int cls, Skill skill) {
  return digitOf(t, cls, kUseAndSkillsField, static_cast<int>(skill)) != 0;
}

int skillDigit(const Tables& t, int cls, Skill skill) {
  return digitOf(t, cls, kUseAndSkillsField, static_cast<int>(skill));
}

int requiredAbility(const Tables& t, int cls, int ability) {
  return wholeOf(t, cls, kFirstRequiredAbilityField + ability - 1);
}
void setRequiredAbility(Tables& t, int cls, int ability, int v) {
  setWholeOf(t, cls, kFirstRequiredAbilityField + ability - 1, v);
}

double requiredAbilityAsStored(const Tables& t, int cls, int ability) {
  return field(t, cls, kFirstRequiredAbilityField + ability - 1);
}
void setRequiredAbilityAsStored(Tables& t, int cls, int ability, double v) {
  field(t, cls, kFirstRequiredAbilityField + ability - 1) = v;
}

// Alignments 1 to 3 select fields 9 to 11, whose digit 2 holds the holy schools, the magic schools
// and the sex rule. A field 9 of 401 bars good adventurers and also gives school code 4.
bool alignmentExcluded(const Tables& t, int cls, int alignment) {
  return digitOf(t, cls, kGoodExcludedField + alignment - 1, 0) != 0;
}
void setAlignmentExcluded(Tables& t, int cls, int alignment, bool on) {
  setDigitOf(t, cls, kGoodExcludedField + alignment - 1, 0, on ? 1 : 0);
}

int schoolCode(const Tables& t, int cls, Spells spells) {
  return digitOf(t, cls, holy(spells) ? kHolySchoolField : kMagicSchoolField, kSchoolDigit);
}
// Differs from `schoolCode` once the cell has digits above the hundreds: 1401 gives 14 here and 4
// there.
int schoolCodeAsShown(const Tables& t, int cls, Spells spells) {
  return digits::from(field(t, cls, holy(spells) ? kHolySchoolField : kMagicSchoolField), kSchoolDigit);
}
void setSchoolCode(Tables& t, int cls, Spells spells, int code) {
  setDigitOf(t, cls, holy(spells) ? kHolySchoolField : kMagicSchoolField, kSchoolDigit, code);
}

int sexRule(const Tables& t, int cls) { return digitOf(t, cls, kSexRuleField, 2); }
int sexRuleAsShown(const Tables& t, int cls) { return digits::from(field(t, cls, kSexRuleField), digits::kHundredsDigit); }
void setSexRule(Tables& t, int cls, int rule) { setDigitOf(t, cls, kSexRuleField, 2, rule); }

int experienceForLevel2(const Tables& t, int cls) { return wholeOf(t, cls, kExperienceField); }
void setExperienceForLevel2(Tables& t, int cls, int experience) { setWholeOf(t, cls, kExperienceField, experience); }

int spellStartLevel(const Tables& t, int cls, Spells spells) {
  return wholeOf(t, cls, holy(spells) ? kHolyStartField : kMagicStartField);
}
void setSpellStartLevel(Tables& t, int cls, Spells spells, int level) {
  setWholeOf(t, cls, holy(spells) ? kHolyStartField : kMagicStartField, level);
}
int spellStageLevels(const Tables& t, int cls, Spells spells) {
  return wholeOf(t, cls, holy(spells) ? kHolyStageField : kMagicStageField);
}
void setSpellStageLevels(Tables& t, int cls, Spells spells, int levels) {
  setWholeOf(t, cls, holy(spells) ? kHolyStageField : kMagicStageField, levels);
}

int hpStartDie(const Tables& t, int cls) { return digits::from(field(t, cls, kHpUnitsField), 2); }
// The die can need two digits, so it takes everything from the hundreds up; the two units digits
// that `setSplit` writes below it are kept.
void setHpStartDie(Tables& t, int cls, int die) {
  Single& cell = field(t, cls, kHpUnitsField);
  cell = digits::withFrom(cell, 2, die);
}

namespace {
// A 0-20 value split between a units digit in field 17 and a tens digit in
// field 18, both at digit n.
int split(const Tables& t, int cls, int n) {
  // With start die 12, base constant 17, increase die 8 and 3 hit-rate steps, field 17 is 1278 and
  // field 18 is 310. Digit 1 then gives 10 * 1 + 7 = 17 and digit 0 gives 10 * 0 + 8 = 8.
  return 10 * digitOf(t, cls, kHpTensAndHitField, n) + digitOf(t, cls, kHpUnitsField, n);
}
void setSplit(Tables& t, int cls, int n, int v) {
  // The tens digit is written even when it is 0: going from 17 to 8 must clear the old 1, or the
  // value would read as 18.
  setDigitOf(t, cls, kHpTensAndHitField, n, v / 10);
  setDigitOf(t, cls, kHpUnitsField, n, v % 10);
}
}  // namespace

int hpBaseConstant(const Tables& t, int cls) { return split(t, cls, 1); }
void setHpBaseConstant(Tables& t, int cls, int v) { setSplit(t, cls, 1, v); }
int hpIncreaseDie(const Tables& t, int cls) { return split(t, cls, 0); }
void setHpIncreaseDie(Tables& t, int cls, int die) { setSplit(t, cls, 0, die); }

int baseHitRateSteps(const Tables& t, int cls) { return digitOf(t, cls, kHpTensAndHitField, 2); }
void setBaseHitRateSteps(Tables& t, int cls, int steps) { setDigitOf(t, cls, kHpTensAndHitField, 2, steps); }

// A field 19 of 65321 means growth code 1, 2 attacks, one more after 3 levels, identifying skill 5
// and disarming skill 6. These setters replace a single digit, so values must stay within 0 to 9.
int hitRateGrowth(const Tables& t, int cls) { return digitOf(t, cls, kCombatField, 0); }
void setHitRateGrowth(Tables& t, int cls, int code) { setDigitOf(t, cls, kCombatField, 0, code); }
int baseAttacks(const Tables& t, int cls) { return digitOf(t, cls, kCombatField, 1); }
void setBaseAttacks(Tables& t, int cls, int attacks) { setDigitOf(t, cls, kCombatField, 1, attacks); }
int levelsPerExtraAttack(const Tables& t, int cls) { return digitOf(t, cls, kCombatField, 2); }
void setLevelsPerExtraAttack(Tables& t, int cls, int levels) { setDigitOf(t, cls, kCombatField, 2, levels); }
int trapIdentifySkill(const Tables& t, int cls) { return digitOf(t, cls, kCombatField, 3); }
void setTrapIdentifySkill(Tables& t, int cls, int skill) { setDigitOf(t, cls, kCombatField, 3, skill); }
int trapDisarmSkill(const Tables& t, int cls) { return digitOf(t, cls, kCombatField, 4); }
void setTrapDisarmSkill(Tables& t, int cls, int skill) { setDigitOf(t, cls, kCombatField, 4, skill); }

int avoidanceModifier(const Tables& t, int cls, int dangerKind) {
  return digitOf(t, cls, kAvoidanceField, dangerKind);
}
void setAvoidanceModifier(Tables& t, int cls, int dangerKind, int v) {
  setDigitOf(t, cls, kAvoidanceField, dangerKind, v);
}
// Replaces the digits from 10^4 up together, where `setAvoidanceModifier` with kind 4 replaces
// one. A 12 stored here would read back through `avoidanceModifier` as 2.
void setSpellAvoidanceModifier(Tables& t, int cls, int v) {
  digits::setFrom(field(t, cls, kAvoidanceField), digits::kAbove10000, v);
}

int dispelModifierSteps(const Tables& t, int cls) { return digitOf(t, cls, kDispelAndSpellLevelsField, 0); }
void setDispelModifierSteps(Tables& t, int cls, int steps) {
  setDigitOf(t, cls, kDispelAndSpellLevelsField, 0, steps);
}
// A field 21 of 354 is 4 dispel steps, a holy limit of 5 and a magic limit of 3.
int spellLevelLimit(const Tables& t, int cls, Spells spells) {
  return digitOf(t, cls, kDispelAndSpellLevelsField, holy(spells) ? 1 : 2);
}
void setSpellLevelLimit(Tables& t, int cls, Spells spells, int level) {
  setDigitOf(t, cls, kDispelAndSpellLevelsField, holy(spells) ? 1 : 2, level);
}
int highestSpellLevel(const Tables& t, int cls, Spells spells) {
  // A nonzero limit is returned as it stands, without comparing it with the scenario's highest.
  const int own = spellLevelLimit(t, cls, spells);
  if (own != 0) return own;
  return holy(spells) ? settings::highestHolySpellLevel(t) : settings::highestMagicSpellLevel(t);
}

double levelCoefficient(const Tables& t, int cls) { return t.ClassLevelCoefficients(cls); }
void setLevelCoefficient(Tables& t, int cls, double coefficient) { t.ClassLevelCoefficients(cls) = coefficient; }

namespace {
constexpr double kPartsScale = 1000000;
constexpr int kPart1Span = 1000;
}  // namespace

double coefficientFromParts(const Tables& t, int cls) {
  const double part0 = t.ClassCoefficientParts(cls, kCoefficientThousandsPart);
  const double part1 = t.ClassCoefficientParts(cls, kCoefficientUnitsPart);
  return (part0 * kPart1Span + part1) / kPartsScale;
}
// A coefficient of 1.0625 scales to 1062500 and is stored as 1062 and 500. This writes the file
// form alone; `ClassLevelCoefficients` changes through `setLevelCoefficient`, so a caller that
// wants both in step must set both.
void setCoefficientParts(Tables& t, int cls, double coefficient) {
  const std::int32_t scaled = num::whole(coefficient * kPartsScale);
  t.ClassCoefficientParts(cls, kCoefficientThousandsPart) = scaled / kPart1Span;
  t.ClassCoefficientParts(cls, kCoefficientUnitsPart) = scaled % kPart1Span;
}

}  // namespace classes

namespace races {
namespace {

Single& field(Tables& t, int race, int f) { return t.RaceTable(race, f); }
double field(const Tables& t, int race, int f) { return t.RaceTable(race, f); }

constexpr int kHoldingDigit = 4;
constexpr int kLifeSpanDigits = 3;

}  // namespace

// Tests the whole cell, so a stored 10 counts as in use although `useDigit` gives 0 for it. The
// setter may assign the whole cell because, unlike the class field, it holds nothing but the flag.
bool inUse(const Tables& t, int race) { return field(t, race, kInUseField) != 0; }
int useDigit(const Tables& t, int race) { return digits::digit(field(t, race, kInUseField), 0); }
void setInUse(Tables& t, int race, bool on) { field(t, race, kInUseField) = on ? 1 : 0; }

int baseAbility(const Tables& t, int race, int ability) {
  return digits::from(field(t, race, kFirstBaseAbilityField + ability - 1), 0);
}
void setBaseAbility(Tables& t, int race, int ability, int v) { field(t, race, kFirstBaseAbilityField + ability - 1) = v; }
double baseAbilityAsStored(const Tables& t, int race, int ability) {
  return field(t, race, kFirstBaseAbilityField + ability - 1);
}
void setBaseAbilityAsStored(Tables& t, int race, int ability, double v) {
  field(t, race, kFirstBaseAbilityField + ability - 1) = v;
}

int darkVision(const Tables& t, int race) { return digits::from(field(t, race, kDarkVisionField), 0); }
void setDarkVision(Tables& t, int race, int v) { field(t, race, kDarkVisionField) = v; }

// A field 10 of 20080 is a life span of 80 with holding code 2, which `holdingPower` reads as 4.
int lifeSpan(const Tables& t, int race) { return digits::below(field(t, race, kLifeAndHoldingField), kLifeSpanDigits); }
void setLifeSpan(Tables& t, int race, int years) {
  Single& cell = field(t, race, kLifeAndHoldingField);
  cell = digits::withBelow(cell, kLifeSpanDigits, years);
}

int holdingPower(const Tables& t, int race) {
  const int s = digits::digit(field(t, race, kLifeAndHoldingField), kHoldingDigit);
  return s < 3 ? s + 2 : s - 3;
}
void setHoldingPower(Tables& t, int race, int power) {
  Single& cell = field(t, race, kLifeAndHoldingField);
  // The inverse of the reading above: power 4 is stored as 2 and power 1 as 4. Changing one
  // formula without the other would alter the meaning of stored races.
  cell = digits::withDigit(cell, kHoldingDigit, power >= 2 ? power - 2 : power + 3);
}

// Also clears digits from 10^5 up, which `setHoldingPower` leaves standing.
void replaceHoldingPower(Tables& t, int race, int power) {
  Single& cell = field(t, race, kLifeAndHoldingField);
  cell = digits::withFrom(cell, kHoldingDigit, power >= 2 ? power - 2 : power + 3);
}

void resetLifeAndHolding(Tables& t, int race) {
  constexpr int kPlainLifeSpan = 80;
  // A plain 80 has 0 in digit 4, and code 0 decodes to power 2, so no separate holding code has to
  // be written.
  field(t, race, kLifeAndHoldingField) = kPlainLifeSpan;
}

void resetRace(Tables& t, int race) {
  constexpr int kPlainBase = 5;
  setInUse(t, race, false);
  for (int a = 1; a <= kAbilityCount; ++a) setBaseAbility(t, race, a, kPlainBase);
  field(t, race, kDarkVisionField) = 0;
  field(t, race, kReservedField) = 0;
  // Zeroing the whole cell clears the modifiers of the five throws at once.
  field(t, race, kAvoidanceField) = 0;
  resetLifeAndHolding(t, race);
}

int avoidanceModifier(const Tables& t, int race, int dangerKind) {
  return digits::digit(field(t, race, kAvoidanceField), dangerKind);
}
void setAvoidanceModifier(Tables& t, int race, int dangerKind, int v) {
  Single& cell = field(t, race, kAvoidanceField);
  cell = digits::withDigit(cell, dangerKind, v);
}
void setSpellAvoidanceModifier(Tables& t, int race, int v) {
  digits::setFrom(field(t, race, kAvoidanceField), digits::kAbove10000, v);
}

}  // namespace races
}  // namespace tarno::data
