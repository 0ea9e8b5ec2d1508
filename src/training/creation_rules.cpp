/*
 * Computes and stores what a new adventurer starts with, reading the scenario tables and writing
 * into one roster row. Abilities come either from a race's base values plus bonus points or from
 * repeated rolls, and both ways lean on the same sex modifiers, which the caller keeps and passes
 * in. Class fitting reads the abilities, sex and alignment already in the row, so these must be
 * stored first. Applying a class then fills in hit points, gold, level and age and tells which
 * spell half follows. Schools have to be stored before the first spells are learnt, since learning
 * filters by them. Random draws are taken in a fixed order, so moving one changes every result
 * after it.
 */
#include "training/creation_rules.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "party/abilities.hpp"

namespace tarno::training {
namespace {

namespace adv = data::adventurers;
namespace classes = data::classes;
namespace races = data::races;
namespace settings = data::settings;
namespace spells = data::spells;
using classes::Spells;

/// Above this the ability maximum is relative to the race's base value.
constexpr int kRelativeMaximumFrom = 40;
// A relative setting is counted from this zero: 50 means the race's base value itself, 58 means 8
// above it.
constexpr int kRelativeMaximumZero = 50;
/// The bonus points' working constants: the abilities counted around six,
/// the step added by each passed chance test, and the cut before a further one.
constexpr int kAbilitiesAroundWhichEaseGrows = 6;
constexpr int kStepBase = 5;
constexpr int kCeilingSlack = 4;  // a further step only while points + step stays within the most
constexpr int kLeastRoll = 4;
constexpr int kRollDice = 3;
constexpr int kRollDieFaces = 5;
// 4 + 3 * (5 - 1) = 16, the bound rollCanEnd tests class requirements against; it follows when the
// dice constants change.
constexpr int kMostRoll = kLeastRoll + kRollDice * (kRollDieFaces - 1);
constexpr int kDaysInYear = 365;
constexpr int kAgeDraws = 3;
constexpr int kFirstHolySpell = 1;
constexpr int kLastHolySpell = 40;
constexpr int kFirstMagicSpell = 41;
constexpr int kLastMagicSpell = 80;
constexpr int kMostFirstSpellPoints = 2;
// Lies above the holy school values 0-3, so one number tells both the holy school and whether
// every magic school is open.
constexpr int kMagicOpenInHolyDigit = 4;  // the holy digit's part for an open magic school
/// The ability of the learning bonus: 4 for holy spells, 3 for magic ones.
constexpr int kHolyLearningAbility = 4;
constexpr int kMagicLearningAbility = 3;
constexpr int kLearningBonusZero = 10;
constexpr int kLearningBonusFactor = 2;

// Gives 0 to n - 1, so n itself is never reached; an n of 0 still uses up one draw and gives 0.
int drawBelow(Random& random, int n) { return num::intFloor(double(random.next()) * n); }

// The rule cell names the refused sex plus one: 1 refuses sex 0, 2 refuses sex 1, and 0 refuses
// neither.
bool sexRefused(const data::Tables& t, int cls, int sex) {
  return settings::sexesUsed(t) && classes::sexRule(t, cls) == sex + 1;
}
// The range is tested before the table is asked, so an alignment outside good to evil is refused
// by no class.
bool alignmentRefused(const data::Tables& t, int cls, int alignment) {
  return settings::alignmentUsed(t) && alignment >= adv::kGood && alignment <= adv::kEvil &&
         classes::alignmentExcluded(t, cls, alignment);
}

int holyDigit(const data::Tables& t, int row) {
  return adv::holySchool(t, row) + (adv::everyMagicSchoolOpen(t, row) ? kMagicOpenInHolyDigit : 0);
}

/// Whether a spell of school digit `school` (1-3) is one of the adventurer's.
bool ofChosenSchool(const data::Tables& t, int row, Spells half, int school) {
  // Spell schools count from 1 and stored schools from 0, hence school - 1. With every magic
  // school open the digit is 4 or more and matches no single school in either half, leaving just
  // the spells of school 0; the holy half must therefore be learnt before that flag is stored.
  const int holy = holyDigit(t, row);
  if (half == Spells::Holy) return holy != adv::kEveryHolySchool && school - 1 == holy;
  return holy < kMagicOpenInHolyDigit && school - 1 == adv::magicSchool(t, row);
}

}  // namespace

SexModifiers sexModifiers(const data::Tables& t, int sex) {
  // Value-initialised to zeros, so an ability not in use, or a scenario without sexes, adds
  // nothing wherever the modifiers are applied.
  SexModifiers mods{};
  if (!settings::sexesUsed(t)) return mods;
  for (int a = 1; a <= kAbilityCount; ++a) {
    if (settings::abilityUsed(t, a)) mods[a - 1] = settings::sexAbilityModifier(t, sex, a);
  }
  return mods;
}

// Abilities count from 1 and the array from 0; at() throws for an ability outside 1-8 instead of
// reading past the array.
int modifierOf(const SexModifiers& mods, int ability) { return mods.at(ability - 1); }

int abilitiesInUse(const data::Tables& t) {
  int n = 0;
  for (int a = 1; a <= kAbilityCount; ++a) n += settings::abilityUsed(t, a) ? 1 : 0;
  return n;
}

int startingValue(const data::Tables& t, int race, const SexModifiers& mods, int ability) {
  return std::clamp(races::baseAbility(t, race, ability) + modifierOf(mods, ability), adv::kLeastAbility,
                    adv::kMostAbility);
}

void writeStartingAbilities(data::Tables& t, int row, int race, const SexModifiers& mods) {
  for (int a = 1; a <= kAbilityCount; ++a) adv::setAbility(t, row, a, startingValue(t, race, mods, a));
}

int drawBonusPoints(data::Tables& t, int race, Random& random) {
  // Must run before the settings are read, as it replaces zero cells; this is why the tables are
  // not const here.
  settings::fillUnsetBonusPoints(t);
  const int fewest = settings::fewestBonusPoints(t);
  const int maximum = settings::normalAbilityMaximum(t);
  int room = 0;
  for (int a = 1; a <= kAbilityCount; ++a) {
    if (!settings::abilityUsed(t, a)) continue;
    // Below 50 the setting is an absolute ceiling: 18 with a base of 8 leaves 10 points. From 50
    // up the room is the same for every race: 60 leaves 10 for each ability in use.
    room += maximum < kRelativeMaximumZero ? maximum - races::baseAbility(t, race, a) : maximum - kRelativeMaximumZero;
  }
  const int most = std::min(settings::mostBonusPoints(t), room);
  int points = fewest;
  if (points == most) return points;

  // Ranges from -2 with four abilities to 2 with all eight, making steps larger and likelier the
  // more abilities there are to feed.
  const int d = abilitiesInUse(t) - kAbilitiesAroundWhichEaseGrows;
  const int ease = settings::bonusPointEase(t);
  const int step = ease + 2 * d + kStepBase;
  points += drawBelow(random, ease);
  // Each passed test lowers the next chance by one percent, so the loop ends by itself once the
  // chance reaches 0. With ease 10 and eight abilities, d is 2: the step is 19 and the chances run
  // 12, 11, 10 percent and so on.
  for (int passed = 0; double(random.next()) * 100 < ease + d - passed;) {
    points += step;
    ++passed;
    if (points >= most - ease - 2 * d - kCeilingSlack) break;  // one more step would pass the most
  }
  // The outer max makes the fewest win when the room is smaller than it.
  return std::max(std::min(points, most), fewest);
}

int lowerLimit(const data::Tables& t, int race, const SexModifiers& mods, int ability) {
  return startingValue(t, race, mods, ability);
}

int upperLimit(const data::Tables& t, int race, const SexModifiers& mods, int ability) {
  const int setting = settings::normalAbilityMaximum(t);
  // With setting 58, base 11 and modifier 2 the limit is 11 + 58 - 50 + 2 = 21. An absolute
  // setting ignores both race and sex.
  const int limit = !settings::noRaces(t) && setting > kRelativeMaximumFrom
                        ? races::baseAbility(t, race, ability) + setting - kRelativeMaximumZero + modifierOf(mods, ability)
                        : setting;
  return std::clamp(limit, adv::kLeastAbility, adv::kMostAbility);
}

ClassFit classFit(const data::Tables& t, int row, int cls) {
  // Tested first so that a class out of use is reported as such even when the abilities would
  // close it; the class choice hides the one and shows the other in red.
  if (!classes::inUse(t, cls)) return ClassFit::NotInUse;
  for (int a = 1; a <= kAbilityCount; ++a) {
    if (settings::abilityUsed(t, a) && classes::requiredAbility(t, cls, a) > adv::ability(t, row, a)) {
      return ClassFit::Closed;
    }
  }
  return refusesSexOrAlignment(t, row, cls) ? ClassFit::Closed : ClassFit::Open;
}

bool refusesSexOrAlignment(const data::Tables& t, int row, int cls) {
  return sexRefused(t, cls, int(adv::sex(t, row))) || alignmentRefused(t, cls, adv::alignment(t, row));
}

bool someClassFits(const data::Tables& t, int row) {
  for (int c = 0; c < data::kClassCount; ++c) {
    if (classFit(t, row, c) == ClassFit::Open) return true;
  }
  return false;
}

int rollOne(Random& random) {
  int r = kLeastRoll;
  // Adding three draws makes middle values such as 10 far more frequent than 4 or 16.
  for (int i = 0; i < kRollDice; ++i) r += drawBelow(random, kRollDieFaces);
  return r;
}

bool rollCanEnd(const data::Tables& t, int row, const SexModifiers& mods) {
  const int maximum = settings::normalAbilityMaximum(t);
  for (int a = 1; a <= kAbilityCount; ++a) {
    // Guards the redraw loop in rollAbilities, which could never end if even the least roll were
    // too high. Abilities not in use count too, because they are rolled as well.
    if (kLeastRoll + modifierOf(mods, a) > maximum) return false;
  }
  for (int c = 0; c < data::kClassCount; ++c) {
    if (!classes::inUse(t, c) || sexRefused(t, c, int(adv::sex(t, row))) ||
        alignmentRefused(t, c, adv::alignment(t, row))) {
      continue;
    }
    bool reachable = true;
    for (int a = 1; a <= kAbilityCount && reachable; ++a) {
      // With modifier 2 and maximum 15 the best result is min(16 + 2, 15) = 15, so a class asking
      // 16 is out of reach.
      const int most = std::min(kMostRoll + modifierOf(mods, a), maximum);
      reachable = !settings::abilityUsed(t, a) || classes::requiredAbility(t, c, a) <= most;
    }
    if (reachable) return true;
  }
  return false;
}

bool rollAbilities(data::Tables& t, int row, const SexModifiers& mods, Random& random) {
  if (!rollCanEnd(t, row, mods)) return false;
  const int maximum = settings::normalAbilityMaximum(t);
  for (long roll = 0; roll < kMostRolls; ++roll) {
    for (int a = 1; a <= kAbilityCount; ++a) {
      // A value over the maximum is drawn again rather than cut down, so results do not pile up at
      // the maximum; the number of draws per ability therefore varies.
      int r = rollOne(random);
      while (r + modifierOf(mods, a) > maximum) r = rollOne(random);
      adv::setAbility(t, row, a, r + modifierOf(mods, a));
    }
    if (someClassFits(t, row)) return true;
  }
  // The values of the last failed roll are still in the record here.
  return false;
}

int startingHitPoints(const data::Tables& t, int cls, Random& random) {
  // The draw starts at 0, so the final 1 turns it into a die: constant 8 and die 6 give 9 to 14.
  return classes::hpBaseConstant(t, cls) + drawBelow(random, classes::hpStartDie(t, cls)) + 1;
}

int startingGold(const data::Tables& t, Random& random) {
  const int spread = settings::startingGoldSpread(t);
  // Least 90 and spread 100 give 90 to 189.
  return drawBelow(random, spread) + settings::startingGoldLeast(t);
}

int startingAgeDays(Random& random) {
  int days = 0;
  // Each draw gives 0-364 days, so the total stays below three years and the adventurer starts
  // aged 15, 16 or 17.
  for (int i = 0; i < kAgeDraws; ++i) days += drawBelow(random, kDaysInYear);
  return days;
}

AfterClass afterClass(int cls) {
  // The class rows stand for fixed skill combinations: 0, 3 and 6 cast
  // nothing; 2, 5, 9 and 12 cast magic spells alone; the rest holy spells.
  constexpr std::array kCastsNothing{0, 3, 6};
  constexpr std::array kMagicOnly{2, 5, 9, 12};
  if (std::ranges::find(kCastsNothing, cls) != kCastsNothing.end()) return AfterClass::Finished;
  if (std::ranges::find(kMagicOnly, cls) != kMagicOnly.end()) return AfterClass::MagicHalf;
  // Covers holy-only classes and those that also cast magic; castsMagicAfterHoly separates them
  // once the holy half is done.
  return AfterClass::HolyHalf;
}

bool castsMagicAfterHoly(int cls) {
  constexpr std::array kHolyAndMagic{7, 10, 13, 14};
  return std::ranges::find(kHolyAndMagic, cls) != kHolyAndMagic.end();
}

AfterClass applyStartingValues(data::Tables& t, int row, int cls, Random& random) {
  adv::setClassRow(t, row, cls);
  // Hit points, gold and age are drawn in this order.
  const int hp = startingHitPoints(t, cls, random);
  t.CharacterTable(row, adv::field::kMaxHitPoints) = hp;
  t.CharacterTable(row, adv::field::kHitPoints) = hp;
  t.CharacterCounters(row, adv::counter::kGold) = startingGold(t, random);
  adv::setStayFloor(t, row, 0);
  adv::setLevel(t, row, 1);
  adv::setAgeDays(t, row, startingAgeDays(random));
  party::applyAbilitySwitches(t, row);
  return afterClass(cls);
}

bool schoolAccepted(int code, int choice) {
  // Lists the codes that refuse a choice, so an unlisted code accepts 1-3; schoolButtonShown lists
  // the codes that show a button, so the same code draws none.
  switch (choice) {
    case 1: return code != classes::kSchool2Only && code != classes::kSchool3Only && code != classes::kSchools2And3 &&
                   code != classes::kCommonSpellsOnly;
    case 2: return code != classes::kSchool1Only && code != classes::kSchool3Only && code != classes::kSchools1And3 &&
                   code != classes::kCommonSpellsOnly;
    case 3: return code != classes::kSchool1Only && code != classes::kSchool2Only && code != classes::kSchools1And2 &&
                   code != classes::kCommonSpellsOnly;
    case kCommonChoice: return code == classes::kCommonSpellsOnly;
    default: return false;
  }
}

bool schoolButtonShown(int code, int button) {
  using namespace classes;
  switch (button) {
    case 1: return code == kAnySchool || code == kSchool1Only || code == kSchools1And2 || code == kSchools1And3;
    case 2: return code == kAnySchool || code == kSchool2Only || code == kSchools1And2 || code == kSchools2And3;
    case 3: return code == kAnySchool || code == kSchool3Only || code == kSchools1And3 || code == kSchools2And3;
    case kCommonChoice: return code == kCommonSpellsOnly;
    default: return false;
  }
}

void storeSchool(data::Tables& t, int row, Spells half, int choice) {
  if (half == Spells::Holy) {
    adv::setHolySchool(t, row, choice - 1);  // the common choice is kEveryHolySchool
  } else if (choice == kCommonChoice) {
    // The common choice sets a flag of its own and leaves the magic school field as it was.
    adv::setEveryMagicSchoolOpen(t, row, true);
  } else {
    adv::setMagicSchool(t, row, choice - 1);
  }
}

int learnFirstSpells(data::Tables& t, int row, int cls, Spells half, Random& random) {
  // Leaves before any draw and without touching the spell points.
  if (classes::spellStartLevel(t, cls, half) > 1) return 0;
  const bool holy = half == Spells::Holy;
  // Ability 15 adds 10 percent to each spell's learning rate, ability 7 takes 6 away.
  const int bonus =
      (adv::ability(t, row, holy ? kHolyLearningAbility : kMagicLearningAbility) - kLearningBonusZero) *
      kLearningBonusFactor;
  const bool schools = settings::spellSchoolsUsed(t);
  int counted = 0;
  for (int s = holy ? kFirstHolySpell : kFirstMagicSpell; s <= (holy ? kLastHolySpell : kLastMagicSpell); ++s) {
    if (spells::level(t, s) > 1 || spells::useDigit(t, s) == 0) continue;
    const int school = spells::school(t, s);
    // Skipped spells use no draw and give no point; spells of school 0 are open to everyone.
    if (schools && school != 0 && !ofChosenSchool(t, row, half, school)) continue;
    ++counted;  // a counted spell gives its point whether or not it is learnt
    // A rate of 60 with bonus 10 learns on a draw up to 0.70. A miss writes nothing, so a spell
    // already known stays known.
    if (!(double(random.next()) * 100 > spells::learningRate(t, s) + bonus)) adv::setKnowsSpell(t, row, s, true);
  }
  // Five counted spells give 2 points and one gives 1, even when none was learnt.
  const int points = std::min(counted, kMostFirstSpellPoints);
  const int left = holy ? adv::counter::kHolyPointsLeft : adv::counter::kMagicPointsLeft;
  const int most = holy ? adv::counter::kHolyPointsMax : adv::counter::kMagicPointsMax;
  t.CharacterCounters(row, left) = points;
  t.CharacterCounters(row, most) = points;
  return points;
}

}  // namespace tarno::training
