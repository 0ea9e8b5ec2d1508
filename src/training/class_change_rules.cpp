/*
 * Decides which classes an adventurer may change to and rewrites the roster row for the new class.
 * applyClassChange does the whole change in a fixed order: class, experience and level, then age,
 * spells, items and abilities. The holy and the magic spells go through the same functions, told
 * apart by a Kind with its spell range, ability and counters. Results are written straight into
 * the tables, and chance comes from the caller's Random.
 */
#include "training/class_change_rules.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "party/abilities.hpp"
#include "training/creation_rules.hpp"

namespace tarno::training {
namespace {

namespace adv = data::adventurers;
namespace classes = data::classes;
namespace races = data::races;
namespace settings = data::settings;
namespace spells = data::spells;
using classes::Spells;

constexpr int kMostLevel = 9;
// A level's count is one decimal digit of the maximum, so 9 is the most it can hold.
constexpr int kMostPerLevel = 9;
constexpr int kLeastUses = 2;
constexpr int kMostCandidatesCounted = 2;
constexpr int kDaysInYear = 365;
constexpr int kAgeingSpreadDays = 2 * kDaysInYear;
constexpr int kLearningBonusZero = 10;
constexpr int kLearningBonusFactor = 2;
constexpr int kCommonHolyDigit = 3;   // the holy digit of the common holy school
constexpr int kMagicCommonFrom = 4;   // a holy digit from 4 up: the magic school is common
constexpr int kItemNumberUnit = 1000;

// What differs between the two halves of the spell list, so that the rules below are written once.
struct Kind {
  Spells half;
  int first, last;  // the spells of the kind
  int ability;      // whose value gives the learning bonus
  int left, most;   // the counters
  classes::Skill skill;
};
constexpr Kind kHoly{Spells::Holy, 1, 40, 4, adv::counter::kHolyPointsLeft, adv::counter::kHolyPointsMax,
                     classes::Skill::HolySpells};
constexpr Kind kMagic{Spells::Magic, 41, 80, 3, adv::counter::kMagicPointsLeft, adv::counter::kMagicPointsMax,
                      classes::Skill::MagicSpells};
// The order matters to the random sequence: holy spells draw their numbers before the magic ones.
constexpr std::array kKinds{kHoly, kMagic};

// Takes the thousands digit of the field: 5214 gives 5.
int holyDigit(const data::Tables& t, int row) {
  return static_cast<int>(t.CharacterTable(row, adv::field::kSpellSchools)) / 1000 % 10;
}

// School 0 passes for everyone, as does any school while schools are switched off. Otherwise the
// digit is moved up by one and wrapped past 4: a holy digit of 5 gives 6, then 2, so only holy
// school 2 passes. Holy digits 3 and 7 leave no holy school but the common one, and a digit from 4
// up does the same for magic.
bool passesSchoolTest(const data::Tables& t, int row, const Kind& k, int spell) {
  const int school = spells::school(t, spell);
  if (school == 0 || !settings::spellSchoolsUsed(t)) return true;
  const int h = holyDigit(t, row);
  if (k.half == Spells::Holy) {
    if (h % kMagicCommonFrom == kCommonHolyDigit) return false;
  } else if (h >= kMagicCommonFrom) {
    return false;
  }
  int target = (k.half == Spells::Holy ? h : adv::magicSchool(t, row)) + 1;
  if (target > kMagicCommonFrom) target -= kMagicCommonFrom;
  return school == target;
}

// A learning rate of 0 rules a spell out here, so that the ability bonus cannot make it learnable.
bool isCandidate(const data::Tables& t, int row, const Kind& k, int spell) {
  const int casters = spells::casters(t, spell);
  return spells::useDigit(t, spell) != 0 && spells::level(t, spell) <= 1 && spells::learningRate(t, spell) >= 1 &&
         casters != spells::kForcedFightMonstersOnly && casters != spells::kOtherMonstersOnly &&
         casters != spells::kMonstersOnly && passesSchoolTest(t, row, k, spell);
}

bool startsAtLevelOne(const data::Tables& t, int cls, const Kind& k) {
  return classes::spellStartLevel(t, cls, k.half) <= 1 && classes::hasSkill(t, cls, k.skill);
}

void learnFirstLevel(data::Tables& t, int row, int cls, const Kind& k, Random& random) {
  if (startsAtLevelOne(t, cls, k)) {
    // Ability 15 adds 10 to the rate and ability 7 takes 6 away. With a rate of 60 and a bonus of
    // 10, a draw of 0.70 or less teaches the spell.
    const int bonus = (adv::ability(t, row, k.ability) - kLearningBonusZero) * kLearningBonusFactor;
    int candidates = 0;
    for (int s = k.first; s <= k.last; ++s) {
      if (!isCandidate(t, row, k, s)) continue;
      // Counted whether or not the roll succeeds, so the maximum depends on what could be learned.
      // A failed roll does not take away a spell already known.
      ++candidates;
      if (!(double(random.next()) * 100 > spells::learningRate(t, s) + bonus)) adv::setKnowsSpell(t, row, s, true);
    }
    const int counted = std::min(candidates, kMostCandidatesCounted);
    // Raises the maximum to 1 or 2 at most and never lowers a higher one.
    if (t.CharacterCounters(row, k.most) < counted) t.CharacterCounters(row, k.most) = counted;
  }
  // Stands outside the test on purpose of every class: even one that learns nothing now leaves
  // with its uses filled to the maximum.
  t.CharacterCounters(row, k.left) = t.CharacterCounters(row, k.most);
}

void settleSpells(data::Tables& t, int row, int cls) {
  switch (settings::spellsAfterClassChange(t)) {
    case settings::kSpellsLost:
      adv::forgetAllSpells(t, row);
      for (const Kind& k : kKinds) t.CharacterCounters(row, k.left) = t.CharacterCounters(row, k.most) = 0;
      return;
    case settings::kSpellsFewerUses:
      // Totals can be halved, 7 becoming 3. Otherwise the maximum holds one digit per spell level,
      // and halving 32 to 16 would mix the levels, so it is counted again from the known spells.
      if (adv::spellPointsAreTotals(t)) {
        for (const Kind& k : kKinds) {
          t.CharacterCounters(row, k.left) = num::intFloor(double(t.CharacterCounters(row, k.left)) / 2);
          t.CharacterCounters(row, k.most) = num::intFloor(double(t.CharacterCounters(row, k.most)) / 2);
        }
      } else {
        for (const Kind& k : kKinds) t.CharacterCounters(row, k.most) = recountedMaximum(t, row, cls, k.half);
      }
      return;
    default: return;
  }
}

// Lifts a maximum of 0 or 1 to 2 for a class whose spells start at exactly level 1. In the digit
// form, 2 means two uses at spell level 1.
void giveMinimumUses(data::Tables& t, int row, int cls) {
  for (const Kind& k : kKinds) {
    if (t.CharacterCounters(row, k.most) < kLeastUses && classes::spellStartLevel(t, cls, k.half) == 1 &&
        classes::hasSkill(t, cls, k.skill)) {
      t.CharacterCounters(row, k.left) = t.CharacterCounters(row, k.most) = kLeastUses;
    }
  }
}

void age(data::Tables& t, int row, Random& random) {
  const int years = settings::classChangeYears(t);
  if (years == 0) return;
  // With 3 years set, a draw of 0.5 adds 365 days and the fixed part 730, together 1095. A setting
  // of 0 returns earlier and draws no number.
  adv::setAgeDays(t, row,
                  adv::ageDays(t, row) + num::intFloor(double(random.next()) * kAgeingSpreadDays) +
                      (years - 1) * kDaysInYear);
}

void resetAbilities(data::Tables& t, int row) {
  if (settings::noRaces(t) || !settings::resetAbilitiesOnClassChange(t)) return;
  const SexModifiers mods = sexModifiers(t, static_cast<int>(adv::sex(t, row)));
  writeStartingAbilities(t, row, adv::race(t, row), mods);
  // Has to follow the writing of the starting values, which would otherwise replace what the
  // switches did.
  party::applyAbilitySwitches(t, row);
}

}  // namespace

// The present class is left out even when the adventurer still meets its terms.
bool classOffered(const data::Tables& t, int row, int cls) {
  return classFit(t, row, cls) == ClassFit::Open && cls != adv::classRow(t, row);
}

int recountedMaximum(const data::Tables& t, int row, int cls, Spells half) {
  const Kind& k = half == Spells::Holy ? kHoly : kMagic;
  std::array<int, kMostLevel + 1> counts{};
  for (int s = k.first; s <= k.last; ++s) {
    const int level = spells::level(t, s);
    // The level test also guards the array, whose indexes end at 9.
    if (adv::knowsSpell(t, row, s) && level >= 1 && level <= kMostLevel) ++counts[level];
  }
  const int highest = classes::spellLevelLimit(t, cls, half);
  int maximum = 0;
  // Going down from level 9 puts level 1 in the last digit: three known spells of level 1 and one
  // of level 2 give 13. Twelve at one level count as 9, so no digit carries over. A limit of 0
  // cuts nothing off.
  for (int level = kMostLevel; level >= 1; --level) {
    int count = std::min(counts[level], kMostPerLevel);
    if (highest > 0 && level > highest) count = 0;
    maximum = maximum * 10 + count;
  }
  return maximum;
}

void applyClassChange(data::Tables& t, int row, int cls, Random& random) {
  adv::setClassRow(t, row, cls);
  // A damaged file may hold a percentage outside 0-100; held there, the
  // experience never grows past what it was.
  const int kept = std::clamp(settings::classChangeExperiencePercent(t), 0, 100);
  // Whole numbers, so that the rounding of the quotient never costs a point
  // (a full percentage keeps every point).
  const std::int64_t product = std::int64_t{t.CharacterCounters(row, adv::counter::kExperience).value()} * kept;
  // Rounds down for negative values too: a product of -150 gives -1 by division and -2 after the
  // correction. The product is 64 bits wide because a large experience times 100 would overflow
  // 32.
  t.CharacterCounters(row, adv::counter::kExperience) =
      static_cast<double>(product / 100 - (product % 100 < 0 ? 1 : 0));
  adv::setLevel(t, row, 1);
  age(t, row, random);
  // This order is needed: settling may set the counters to zero, the minimum then lifts them, and
  // learning comes last because it also copies each maximum into the uses left.
  settleSpells(t, row, cls);
  giveMinimumUses(t, row, cls);
  for (const Kind& k : kKinds) learnFirstLevel(t, row, cls, k, random);
  for (int slot = 1; slot <= adv::kItemSlotCount; ++slot) {
    auto& v = t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1);
    const int stored = static_cast<int>(v);
    // Keeps the whole multiples of kIdentifiedMark and the last three digits; anything the value
    // held besides is dropped. An empty 0 stays 0.
    v = stored / adv::kIdentifiedMark * adv::kIdentifiedMark + stored % kItemNumberUnit;
  }
  // Comes after the learning, so the learning bonus is worked out from the abilities held before
  // the reset.
  resetAbilities(t, row);
}

}  // namespace tarno::training
