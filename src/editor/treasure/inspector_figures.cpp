/*
 * Computes the inspector's percentages and score limits straight from the tables, keeping nothing
 * between calls. A member's hit rate is gathered here as a level term, correction units and a
 * defence term and handed to party::hitChance, while a monster's goes whole to
 * party::meleeHitChance. trapRate leads to one of two formulas that share trapSkill and floorDiv
 * but scale their sums differently. targetLevelCounts decides what a column means, so labels and
 * member rates agree.
 */
#include "editor/treasure/inspector_figures.hpp"

#include <algorithm>
#include <array>

#include "data/fields/ability_modifiers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "party/hit_rules.hpp"

namespace tarno::editor::treasure {
namespace {

namespace set = data::settings;
namespace classes = data::classes;
namespace races = data::races;
namespace mods = data::modifiers;

/// The member the character table stands for: class row 0, every ability at 18.
constexpr int kShownClass = classes::kFightingClass;
constexpr int kShownScore = 18;
/// Ability maxima from 50 on are relative to each race's base value.
constexpr int kRelativeMaximum = 50;
/// The trap view's member has dexterity 8 unless it is at the limit.
constexpr int kPlainDexterity = 8;
// While this ability is not in use both trap rates drop its modifier, yet identifying still
// multiplies the skill by the dexterity score.
constexpr int kDexterity = 6;
constexpr int kHighestIdentifyRate = 95;
constexpr int kHighestDisarmRate = 100;
/// Whether a limit applies to every race alike.
constexpr int kHighestCommonLimit = 40;
/// How much the tenth floor costs per step of the floor settings.
constexpr int kIdentifyFloorCost = 50;
// The sum it enters is divided by 70, so one step costs about 4.3 points, against 50 / 10 = 5
// points when identifying.
constexpr int kDisarmFloorCost = 300;

// Rounds down for negative sums too, where plain division rounds towards zero: -15 by 10 gives -2.
// The divisor must be positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

/// The skills the view assumes while no class has a skill digit of its own:
/// the thief-only class, the class with thief skill besides others, the rest.
int fixedIdentifySkill(int cls) {
  switch (cls) {
    case 3: return 60;
    case 6: return 40;
    default: return 10;
  }
}
int fixedDisarmSkill(int cls) { return cls == classes::kFightingClass ? 0 : 50; }

/// The class's own skill, 10 per digit, when any class has one; else the fixed skill.
int trapSkill(const data::Tables& t, int cls, int (*skillOf)(const data::Tables&, int), int (*fixed)(int)) {
  // One digit anywhere switches every class over: a class whose own digit is 0 then gets skill 0,
  // not its fixed skill, and a digit of 3 counts as 30.
  bool anyDigit = false;
  for (int c = 0; c < data::kClassCount; ++c) anyDigit = anyDigit || skillOf(t, c) > 0;
  return anyDigit ? 10 * skillOf(t, cls) : fixed(cls);
}

int identifyRate(const data::Tables& t, TrapCase c, int trapLevel) {
  const int limit = set::normalAbilityMaximum(t);
  const int dexterity = c.atLimit ? limit : kPlainDexterity;
  const int weight = set::trapIdentifyLevelWeight(t);
  // The weight must stay within 0-9, as a negative shift count is undefined. Weight 9 gives 100, 8
  // gives 50 and 7 gives 25.
  const int levelTerm = weight == 0 ? 0 : 100 >> (9 - weight);
  const int modifier = set::abilityUsed(t, kDexterity) ? mods::modifier(t, mods::kAbility6TrapIdentify, dexterity) : 0;
  const int floorTerm = c.deep ? kIdentifyFloorCost * set::trapIdentifyDropHalfPercents(t) : 0;
  // The sum is in tenths of a percent. Fixed skill 60 at dexterity 8 gives 480 + 50 = 530;
  // difficulty 10 at trap level 1 takes off 10, and with the other terms zero the rate is 52.
  const int sum = dexterity * trapSkill(t, c.cls, classes::trapIdentifySkill, fixedIdentifySkill) + 10 * modifier + 50 -
                  set::trapIdentifyDifficulty(t) * trapLevel + levelTerm - floorTerm;
  return std::clamp(floorDiv(sum, 10), 0, kHighestIdentifyRate);
}

int disarmRate(const data::Tables& t, TrapCase c, int trapLevel) {
  const int dexterity = c.atLimit ? set::normalAbilityMaximum(t) : kPlainDexterity;
  const int levelTerm = 10 >> (9 - set::trapDisarmLevelWeight(t));
  const int modifier = set::abilityUsed(t, kDexterity) ? mods::modifier(t, mods::kAbility6TrapDisarm, dexterity) : 0;
  const int floorTerm = c.deep ? kDisarmFloorCost * set::trapDisarmDropHalfPercents(t) : 0;
  const int skill = trapSkill(t, c.cls, classes::trapDisarmSkill, fixedDisarmSkill);
  // Dexterity counts only through its modifier here. With level term 5, skill 50 and no modifier,
  // 48 * 100 = 4800; trap level 2 at difficulty 10 takes off 200, and 4600 / 70 rounds down to 65.
  const int sum = (levelTerm + skill + modifier - 7) * 100 - floorTerm - trapLevel * set::trapDisarmDifficulty(t) * 10;
  return std::clamp(floorDiv(sum, 70), 0, kHighestDisarmRate);
}

}  // namespace

bool targetLevelCounts(const data::Tables& t) { return set::armourClassRule(t) >= set::kArmourLowersDamage; }

int hitColumnLabel(const data::Tables& t, int column) { return targetLevelCounts(t) ? column : 11 - column; }

int characterHitRate(const data::Tables& t, int level, int column) {
  const int levelTerm = party::levelHitTerm(set::partyLevelHitRule(t), classes::hitRateGrowth(t, kShownClass), level) +
                        5 * classes::baseHitRateSteps(t, kShownClass);
  const int units = mods::modifier(t, mods::kAbility1HitRate, kShownScore) +
                    mods::modifier(t, mods::kAbility5HitRate, kShownScore) +
                    mods::modifier(t, mods::kAbility7HitRate, kShownScore);
  const int defence = targetLevelCounts(t) ? party::monsterLevelHitTerm(set::targetLevelHitRule(t), column)
                                           : party::armourHitTerm(set::armourHitRateStep(t), hitColumnLabel(t, column));
  return party::hitChance({.levelTerm = levelTerm, .modifierUnits = units, .defenceTerm = defence},
                          party::hitBounds(set::cells::value(t, set::kHitRateBoundsCell)));
}

int monsterHitRate(const data::Tables& t, int level, int column) {
  // The column is passed in both its meanings, so column 11 is armour class 0 and level 11 at
  // once.
  return party::meleeHitChance(party::meleeRules(t), level,
                               {.guarding = false, .condition = 1, .shownArmourClass = 11 - column, .level = column});
}

CorrectionMaxima correctionMaxima(const data::Tables& t) {
  const int special = set::specialAbilityMaximum(t);
  if (special < kRelativeMaximum) return {special, special, special, special};
  CorrectionMaxima m;
  for (int race = 0; race < data::kRaceCount; ++race) {
    if (!races::inUse(t, race)) continue;
    // A race base of 12 with the setting at 60 gives 12 + 60 - 50 = 22. The maxima start at 0 and
    // stay there if no race is in use.
    const auto limit = [&](int ability) { return races::baseAbility(t, race, ability) + special - kRelativeMaximum; };
    m.strength = std::max(m.strength, limit(1));
    m.agility = std::max(m.agility, limit(5));
    m.luck = std::max(m.luck, limit(7));
  }
  m.table = std::max({m.strength, m.agility, m.luck});
  return m;
}

bool limitLinesShown(const data::Tables& t) { return set::normalAbilityMaximum(t) <= kHighestCommonLimit; }

int trapRate(const data::Tables& t, TrapPage page, TrapCase c, int trapLevel) {
  return page == TrapPage::Identify ? identifyRate(t, c, trapLevel) : disarmRate(t, c, trapLevel);
}

}  // namespace tarno::editor::treasure
