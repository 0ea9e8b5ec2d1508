/// Who the scenario's adventurers can be: the fields of `ClassTable` (15
/// classes), `ClassLevelCoefficients` with its file form
/// `ClassCoefficientParts`, and `RaceTable` (8 races). Each accessor reads or
/// writes one digit group of its field and keeps the other digits; the holding
/// power is read as the rules use it and stored in its coded form.
#pragma once

#include "data/tables.hpp"

namespace tarno::data {

/// The five danger-avoidance throws, as they index the digits of the class,
/// race and sex modifiers.
namespace danger {
inline constexpr int kAilment = 0;        ///< 異常
inline constexpr int kMagicPower = 1;     ///< 魔力
inline constexpr int kTransformation = 2; ///< 変化
inline constexpr int kGale = 3;           ///< 烈風
inline constexpr int kSpell = 4;          ///< 呪文
inline constexpr int kCount = 5;
}  // namespace danger

namespace classes {

/// Each class number stands for one combination of the four skills; class 0
/// has fighting alone.
inline constexpr int kFightingClass = 0;

// Fields of a `ClassTable` row.
inline constexpr int kUseAndSkillsField = 0;
inline constexpr int kFirstRequiredAbilityField = 1;  ///< abilities 1-8 in fields 1-8
inline constexpr int kGoodExcludedField = 9;           ///< digit 0 of fields 9-11: alignments 1-3
inline constexpr int kHolySchoolField = 9;
inline constexpr int kMagicSchoolField = 10;
inline constexpr int kSexRuleField = 11;
inline constexpr int kExperienceField = 12;
inline constexpr int kHolyStartField = 13;
inline constexpr int kHolyStageField = 14;
inline constexpr int kMagicStartField = 15;
inline constexpr int kMagicStageField = 16;
inline constexpr int kHpUnitsField = 17;
inline constexpr int kHpTensAndHitField = 18;
inline constexpr int kCombatField = 19;
inline constexpr int kAvoidanceField = 20;
inline constexpr int kDispelAndSpellLevelsField = 21;

/// Field 0 digit 0, flag: the class is offered.
bool inUse(const Tables& t, int cls);
void setInUse(Tables& t, int cls, bool on);
/// Field 0 digit 0 as stored, for the item sheet, which shows a class as in
/// use only for exactly 1.
int useDigit(const Tables& t, int cls);

/// Field 0 digits 1-4: the skills, fixed for each row.
enum class Skill { Thief = 1, MagicSpells = 2, HolySpells = 3, Fighting = 4 };
bool hasSkill(const Tables& t, int cls, Skill skill);
/// The skill's digit as stored: 1 for a skill a scenario gives the class.
int skillDigit(const Tables& t, int cls, Skill skill);

/// Fields 1-8: the value of ability 1-8 the class requires, 1-40; 0 or less
/// requires nothing.
int requiredAbility(const Tables& t, int cls, int ability);
void setRequiredAbility(Tables& t, int cls, int ability, int v);
/// The requirement as stored, a typed fraction included.
double requiredAbilityAsStored(const Tables& t, int cls, int ability);
void setRequiredAbilityAsStored(Tables& t, int cls, int ability, double v);

/// Digit 0 of fields 9, 10, 11, flag: adventurers of alignment 1 (good),
/// 2 (neutral) or 3 (evil) may not take the class.
bool alignmentExcluded(const Tables& t, int cls, int alignment);
void setAlignmentExcluded(Tables& t, int cls, int alignment, bool on);

/// The two kinds of spells, whose class fields come in pairs.
enum class Spells { Holy, Magic };

/// Digit 2 of field 9 (holy) or 10 (magic): the schools a new adventurer of
/// the class may choose.
inline constexpr int kAnySchool = 0;
inline constexpr int kSchool1Only = 1;
inline constexpr int kSchool2Only = 2;
inline constexpr int kSchool3Only = 3;
inline constexpr int kSchools1And2 = 4;
inline constexpr int kSchools1And3 = 5;
inline constexpr int kSchools2And3 = 6;
inline constexpr int kCommonSpellsOnly = 7;
int schoolCode(const Tables& t, int cls, Spells spells);
/// INT(field / 100) of field 9 or 10: the school code with any digit a
/// hand-edited file put above it, as the scenario's rules screen shows it.
int schoolCodeAsShown(const Tables& t, int cls, Spells spells);
void setSchoolCode(Tables& t, int cls, Spells spells, int code);

/// Digit 2 of field 11: the sex rule.
inline constexpr int kAnySex = 0;
inline constexpr int kFemaleOnly = 1;
inline constexpr int kMaleOnly = 2;
int sexRule(const Tables& t, int cls);
/// INT(field 11 / 100): the sex rule as the scenario's rules screen shows it.
int sexRuleAsShown(const Tables& t, int cls);
void setSexRule(Tables& t, int cls, int rule);

/// Field 12: the experience needed to reach level 2, 10-5000.
int experienceForLevel2(const Tables& t, int cls);
void setExperienceForLevel2(Tables& t, int cls, int experience);

/// Fields 13 and 15: the level at which holy or magic spells start, 1-9 (0
/// for a class without them). Fields 14 and 16: the levels between stages.
int spellStartLevel(const Tables& t, int cls, Spells spells);
void setSpellStartLevel(Tables& t, int cls, Spells spells, int level);
int spellStageLevels(const Tables& t, int cls, Spells spells);
void setSpellStageLevels(Tables& t, int cls, Spells spells, int levels);

/// Field 17 from digit 2: the HP start die, 0-20.
int hpStartDie(const Tables& t, int cls);
void setHpStartDie(Tables& t, int cls, int die);
/// The HP base constant, 0-20: tens in digit 1 of field 18, units in digit 1
/// of field 17.
int hpBaseConstant(const Tables& t, int cls);
void setHpBaseConstant(Tables& t, int cls, int v);
/// The HP increase die, 0-20: tens in digit 0 of field 18, units in digit 0
/// of field 17.
int hpIncreaseDie(const Tables& t, int cls);
void setHpIncreaseDie(Tables& t, int cls, int die);

/// Digit 2 of field 18: the base hit rate in steps of 5 %, 0-6.
int baseHitRateSteps(const Tables& t, int cls);
void setBaseHitRateSteps(Tables& t, int cls, int steps);

/// Field 19 digit 0: the hit-rate growth code, 0-9 (0 is 5 % per level).
int hitRateGrowth(const Tables& t, int cls);
void setHitRateGrowth(Tables& t, int cls, int code);
/// Field 19 digit 1: the base number of attacks, 0-5.
int baseAttacks(const Tables& t, int cls);
void setBaseAttacks(Tables& t, int cls, int attacks);
/// Field 19 digit 2: the levels after which one more attack is gained, 1-9;
/// 0 none.
int levelsPerExtraAttack(const Tables& t, int cls);
void setLevelsPerExtraAttack(Tables& t, int cls, int levels);
/// Field 19 digits 3 and 4: the chest-trap identifying skill (a multiple of
/// ability 6, or 5 when 6 is not in use) and disarming skill, 0-9.
int trapIdentifySkill(const Tables& t, int cls);
void setTrapIdentifySkill(Tables& t, int cls, int skill);
int trapDisarmSkill(const Tables& t, int cls);
void setTrapDisarmSkill(Tables& t, int cls, int skill);

/// Field 20 digit k: the class's modifier (0-9) of danger-avoidance throw k.
int avoidanceModifier(const Tables& t, int cls, int dangerKind);
void setAvoidanceModifier(Tables& t, int cls, int dangerKind, int v);
/// The spell throw's modifier as the editor stores it: the whole part of
/// field 20 from 10^4 up, replaced by `v`.
void setSpellAvoidanceModifier(Tables& t, int cls, int v);

/// Field 21 digit 0: the monster-dispel modifier, 0-8, meaning 0 % to -80 %
/// in steps of 10 %.
int dispelModifierSteps(const Tables& t, int cls);
void setDispelModifierSteps(Tables& t, int cls, int steps);
/// Field 21 digit 1 (holy) or 2 (magic): the highest spell level the class
/// can use, 1-9; 0 takes the scenario's highest.
int spellLevelLimit(const Tables& t, int cls, Spells spells);
void setSpellLevelLimit(Tables& t, int cls, Spells spells, int level);
/// The highest level the class can use: its own limit, or the scenario's
/// highest of that kind (`SystemSettings` cell 44 or 45) when that is 0.
int highestSpellLevel(const Tables& t, int cls, Spells spells);

/// `ClassLevelCoefficients`: the factor, 1-3, by which the experience for
/// each further level grows.
double levelCoefficient(const Tables& t, int cls);
void setLevelCoefficient(Tables& t, int cls, double coefficient);
/// `ClassCoefficientParts`, the coefficient's file form: coefficient *
/// 1,000,000 split into its whole thousands (part 0) and its last three
/// digits (part 1). Reading gives (part 0 * 1000 + part 1) / 1,000,000.
inline constexpr int kCoefficientThousandsPart = 0;  ///< coefficient * 1,000,000 in whole thousands
inline constexpr int kCoefficientUnitsPart = 1;      ///< its last three digits
double coefficientFromParts(const Tables& t, int cls);
void setCoefficientParts(Tables& t, int cls, double coefficient);

}  // namespace classes

namespace races {

/// Race 0: the one race a new scenario, made by hand or generated, has in use.
inline constexpr int kFirstRace = 0;

// Fields of a `RaceTable` row.
inline constexpr int kInUseField = 0;
inline constexpr int kFirstBaseAbilityField = 1;  ///< abilities 1-8 in fields 1-8
inline constexpr int kDarkVisionField = 9;
inline constexpr int kLifeAndHoldingField = 10;
inline constexpr int kReservedField = 11;  ///< no rule reads it; a race switched off clears it
inline constexpr int kAvoidanceField = 12;

/// Field 0, flag: the race is offered.
bool inUse(const Tables& t, int race);
void setInUse(Tables& t, int race, bool on);
/// The use flag's units digit, which the item editor's sheet and guard test
/// where its buttons and race chooser test the whole flag.
int useDigit(const Tables& t, int race);

/// Fields 1-8: the race's own value of ability 1-8, a new adventurer's
/// starting value before bonus points.
int baseAbility(const Tables& t, int race, int ability);
void setBaseAbility(Tables& t, int race, int ability, int v);
/// The base as stored, a typed fraction included.
double baseAbilityAsStored(const Tables& t, int race, int ability);
void setBaseAbilityAsStored(Tables& t, int race, int ability, double v);

/// Field 9: dark vision, 0-2.
int darkVision(const Tables& t, int race);
void setDarkVision(Tables& t, int race, int v);

/// Field 10 digits 0-2: the life span in years, 30-180.
int lifeSpan(const Tables& t, int race);
void setLifeSpan(Tables& t, int race, int years);
/// Field 10 digit 4, coded: the holding power p, 0-4; stored 0, 1, 2 are
/// 2, 3, 4 and stored 3, 4 are 0, 1. With no races (`SystemSettings` cell
/// 2) the rules take 2, whatever is stored.
int holdingPower(const Tables& t, int race);
void setHoldingPower(Tables& t, int race, int power);

/// Field 10 whole part above 10^4: the holding power's code replaced whole,
/// the life span and digit 3 kept.
void replaceHoldingPower(Tables& t, int race, int power);
/// Field 10 whole: life span 80, holding power 2, as a race without its own
/// values has them.
void resetLifeAndHolding(Tables& t, int race);
/// A race switched off: out of use, every base 5, dark vision, field 11 and
/// the danger-avoidance modifiers 0, field 10 as `resetLifeAndHolding`.
void resetRace(Tables& t, int race);

/// Field 12 digit k: the race's modifier (0-9) of danger-avoidance throw k.
int avoidanceModifier(const Tables& t, int race, int dangerKind);
void setAvoidanceModifier(Tables& t, int race, int dangerKind, int v);
/// The spell throw's modifier as the editor stores it: the whole part of
/// field 12 from 10^4 up, replaced by `v`.
void setSpellAvoidanceModifier(Tables& t, int race, int v);

}  // namespace races

}  // namespace tarno::data
