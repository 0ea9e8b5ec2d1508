/*
 * Settles a temple patient in one pass: the condition in the character table selects a cure, the
 * cure and the patient's abilities give a chance, and one random draw decides what is written
 * back. Listing the patients only reads the tables; settlePatient is the step that changes them.
 * Conditions are tested from the gravest down, so a patient gets the cure for the worst state
 * first.
 */
#include "town/temple_rules.hpp"

#include "core/numbers.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace mods = data::modifiers;
namespace rules = data::settings;

constexpr int kDaysPerYear = 365;

int conditionOf(const data::Tables& t, int row) { return num::whole(t.CharacterTable(row, adv::field::kCondition)); }

bool needsHelp(const data::Tables& t, int row) {
  const int c = conditionOf(t, row);
  return !adv::inDungeon(t, row) && c >= 2 && c <= adv::condition::kBeyondDeath;
}

void revive(data::Tables& t, int row) {
  t.CharacterTable(row, adv::field::kCondition) = adv::condition::kFit;
  t.CharacterTable(row, adv::field::kHitPoints) = t.CharacterTable(row, adv::field::kMaxHitPoints);
  // Condition and hit points are already restored here; only the ageing is skipped.
  if (rules::ageNotUsed(t)) return;
  // A setting of 2 years adds 730 days.
  adv::setAgeDays(t, row, adv::ageDays(t, row) + kDaysPerYear * rules::templeResurrectionYears(t));
}

}  // namespace

std::vector<int> patientRows(const data::Tables& t) {
  std::vector<int> rows;
  for (int row = 0; row < data::kRosterSize && static_cast<int>(rows.size()) < kMostPatients; ++row) {
    if (needsHelp(t, row)) rows.push_back(row);
  }
  return rows;
}

int cureFor(int condition) {
  if (condition == adv::condition::kBeyondDeath) return rules::kCureSoul;
  if (condition == adv::condition::kDead) return rules::kCureDeath;
  if (adv::condition::isStonedOrWorse(condition)) return rules::kCureStone;
  if (adv::condition::isPoisoned(condition)) return rules::kCurePoison;
  return rules::kCureParalysis;
}

bool isRevival(int cure) { return cure == rules::kCureDeath || cure == rules::kCureSoul; }

int successChance(const data::Tables& t, int row, int cure) {
  // With a base of 60, a revival with modifiers 5 and -10 has a chance of 55. The sum is not
  // clamped.
  const int second = adv::ability(t, row, 2);
  const int modifier = isRevival(cure) ? mods::modifier(t, mods::kAbility2Revival, second) +
                                             mods::modifier(t, mods::kAbility7Revival, adv::ability(t, row, 7))
                                       : mods::modifier(t, mods::kAbility2Recovery, second);
  return rules::cureChance(t, cure) + modifier;
}

TempleOutcome settlePatient(data::Tables& t, Random& random, int row) {
  // Read before anything is written, because the branches below need the old condition.
  const int condition = conditionOf(t, row);
  const int cure = cureFor(condition);
  const int chance = successChance(t, row, cure);
  // The comparison is strict: a draw of 0.5 makes 50, which succeeds at a chance of 51 and fails
  // at 50.
  const TempleOutcome outcome{isRevival(cure), random.next() * 100 < chance};
  if (outcome.revival) {
    if (outcome.success) {
      revive(t, row);
    } else {
      t.CharacterTable(row, adv::field::kCondition) =
          condition == adv::condition::kDead ? adv::condition::kBeyondDeath : adv::condition::kLost;
    }
  } else if (outcome.success) {
    // A patient both poisoned and paralysed is cured of the poison alone and needs a second cure
    // for the paralysis.
    t.CharacterTable(row, adv::field::kCondition) =
        cure == rules::kCurePoison ? adv::condition::withoutPoison(condition) : adv::condition::kFit;
  }
  return outcome;
}

}  // namespace tarno::town
