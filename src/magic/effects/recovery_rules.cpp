/*
 * Works out the numbers behind healing, curing, raising and level restoration, and leaves storing
 * and printing them to the callers. The tables are only read, and the draws come from the `Random`
 * passed in, so a draw added, dropped or moved shifts the ones after it. Chances are computed
 * apart from their use: `cureCondition` takes three finished percentages and returns the new
 * condition in a `Cured`. For lost levels, `levelsToRestore` gives the count first, and
 * `thrownMaxHp` then needs the level already raised by it.
 */
#include "magic/effects/recovery_rules.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "magic/resistance.hpp"

namespace tarno::magic::effects {
namespace {

namespace adv = data::adventurers;
namespace cond = data::adventurers::condition;
namespace digits = data::digits;
namespace mods = data::modifiers;
namespace settings = data::settings;

constexpr int kMostHp = 9999;
constexpr int kSoulAbove = 24000;
constexpr int kFaith = 4;  // the ability whose holy success modifier counts for the dead

enum CureSubKind : int {
  kPoison = 1,
  kParalysis = 2,
  kStone = 3,
  kSleep = 4,
  kParalysisAndSleep = 5,
  kRaiseDead = 8,
};

// Only a 1 in the ten-thousands digit counts, so 10000 to 19999 are stone and a value from 20000
// on is not.
bool stoned(int v) { return digits::digit(v, digits::kTenThousandsDigit) == 1; }

/// One cure of one condition by chance: the draw, and the condition cured
/// only when the member has it.
bool cureByChance(int& v, bool has, int (*cure)(int), int chance, Random& random) {
  // The draw is made before `has` is looked at, so a test costs one draw even when the member
  // lacks the condition.
  const bool success = beats(chance, random.next());
  if (success && has) v = cure(v);
  return success && has;
}

}  // namespace

int healAmount(int hp, int maxHp, int faces, int dice, Random& random) {
  const int missing = maxHp - hp;
  if (faces == data::spells::kFullRecovery) return missing;
  int amount = 0;
  // Each die gives 1 to `faces`: with 8 faces a draw of 0.5 gives 5. Two such dice make 10, but a
  // member at 28 of 30 HP gets only 2.
  for (int i = 0; i < dice; ++i) amount += num::intFloor(random.next() * faces + 1);
  return std::min(amount, missing);
}

int cureChance(const data::Tables& t, int cure, int casterRow) {
  const int health = adv::ability(t, casterRow, adv::abilities::kHealth);
  // The sum is not held to 0-100: a base of 70, a modifier of 10 and a drop of 20 give 60, but
  // other settings can pass either end.
  return settings::cureChance(t, cure) + mods::modifier(t, mods::kAbility2Recovery, health) -
         settings::spellCureDrop(t);
}

// Sub-kind 8 takes the death rate. Otherwise a condition above 24000 takes the soul rate, and one
// up to 24000 the death rate only if its stored value is the higher; equal values stay with the
// soul.
int raiseChance(const data::Tables& t, int subKind, int condition, int casterRow) {
  int cure = settings::kCureSoul;
  if (subKind == kRaiseDead) {
    cure = settings::kCureDeath;
  } else if (condition <= kSoulAbove &&
             settings::storedCure(t, settings::kCureDeath) > settings::storedCure(t, settings::kCureSoul)) {
    cure = settings::kCureDeath;
  }
  int chance = settings::cureChance(t, cure) - settings::spellCureDrop(t);
  chance += mods::modifier(t, mods::kAbility2Revival, adv::ability(t, casterRow, adv::abilities::kHealth));
  chance += mods::modifier(t, mods::kAbility7Revival, adv::ability(t, casterRow, adv::abilities::kLuck));
  if (subKind == kRaiseDead) chance += mods::modifier(t, mods::kAbility4HolySuccess, adv::ability(t, casterRow, kFaith));
  return chance;
}

Cured cureCondition(int subKind, int condition, bool belowMaxHp, const std::array<int, 3>& chances, Random& random) {
  const auto [poisonChance, paralysisChance, stoneChance] = chances;
  Cured r{condition, false, false};
  int& v = r.condition;
  switch (subKind) {
    case kParalysis:
      // The condition is checked before the call, so a member that is not paralysed costs no draw;
      // stone and poison alone work the same way.
      r.told = cond::isParalysed(v) && cureByChance(v, true, cond::withoutParalysis, paralysisChance, random);
      return r;
    case kStone:
      r.told = stoned(v) && cureByChance(v, true, cond::underTheStone, stoneChance, random);
      return r;
    case kSleep:
      // Sleep needs no draw: a sleeping member always wakes.
      r.told = cond::isAsleep(v);
      v = r.told ? cond::awake(v) : v;
      return r;
    case kParalysisAndSleep:
      // With neither condition no draw is made. With either one the paralysis chance is tested,
      // even for a member that is only asleep.
      if (!cond::isParalysed(v) && !cond::isAsleep(v)) return r;
      // A failed test still wakes the member, without a word.
      r.told = beats(paralysisChance, random.next());
      v = r.told ? cond::awake(cond::withoutParalysis(v)) : cond::awake(v);
      return r;
    case kCureEverything:
    case kCureEverythingAndHp: {
      bool cured = false;
      if (v != adv::condition::kFit) {
        cured = cureByChance(v, cond::isPoisoned(v), cond::withoutPoison, poisonChance, random);
        // The call stands left of `|| cured` on purpose: the other way round, an earlier success
        // would skip this test and its draw.
        cured = cureByChance(v, cond::isParalysed(v), cond::withoutParalysis, paralysisChance, random) || cured;
        cured = cureByChance(v, stoned(v), cond::underTheStone, stoneChance, random) || cured;
        if (cond::isAsleep(v)) v = cond::awake(v), cured = true;
        if (subKind == kCureEverything) {
          r.told = cured;
          return r;
        }
      }
      r.fullHp = belowMaxHp;
      r.told = cured || belowMaxHp;
      return r;
    }
    default:
      r.told = cond::isPoisoned(v) && cureByChance(v, true, cond::withoutPoison, poisonChance, random);
      return r;
  }
}

// A value of 2005 means 5 levels lost less 2, so 3 come back. The result can be 0 or negative, as
// 2001 gives −1; `restore` treats anything below 1 as nothing to give back.
int levelsToRestore(int pendingDrain) { return pendingDrain % 1000 - num::intFloor(pendingDrain / 1000.0); }

// With 825 in the field the start die has 8 faces, the constant is 2 and the level die has 5. At
// level 3 with draws of 0.5 that is 2 + 4, then 3 for each of two levels, 12 in all. The limit is
// applied once, after the last throw.
int thrownMaxHp(const data::Tables& t, int cls, int level, Random& random) {
  const double dice = t.ClassTable(cls, data::classes::kHpUnitsField);
  const int startDie = digits::from(dice, digits::kHundredsDigit);
  const int perLevelDie = digits::digit(dice, digits::kUnitsDigit);
  long hp = digits::digit(dice, digits::kTensDigit) + num::intFloor(startDie * random.next() + 0.999);
  for (int l = 2; l <= level; ++l) hp += num::intFloor(random.next() * perLevelDie + 1);
  return static_cast<int>(std::min<long>(hp, kMostHp));
}

}  // namespace tarno::magic::effects
