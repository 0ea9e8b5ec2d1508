/*
 * Works out an adventurer's five danger throws from level, luck, class, race and sex.
 * setDangerTargets fills the row in ResistanceTargets by calling dangerTarget once per throw, with
 * a luck value its caller passes in; dangerLuck reads such a value from the tables. The results
 * are stored, so a later change of level, luck or rules shows only after another call.
 */
#include "load/danger_targets.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::load {
namespace {

namespace field = data::adventurers::field;
namespace settings = data::settings;

constexpr int kHighestTarget = 19;

int luckTerm(const data::Tables& t, int luck) {
  const int weight = settings::avoidanceAbility7Weight(t);
  // The modifier-table setting is a marker and no divisor, so it is tested before the division; a
  // weight of 0 means no influence and must not reach the division either.
  if (weight == settings::kWeightFromModifierTable) {
    return data::modifiers::modifier(t, data::modifiers::kAbility7DangerAvoidance, luck);
  }
  return weight == 0 ? 0 : luck / weight;
}

}  // namespace

int dangerLuck(const data::Tables& t, int row) {
  const int a = settings::abilityUsed(t, data::adventurers::abilities::kLuck) ? data::adventurers::abilities::kLuck : data::adventurers::abilities::kLuck + 1;
  return data::adventurers::ability(t, row, a);
}

int dangerTarget(const data::Tables& t, int row, int i, int luck) {
  const double identity = t.CharacterTable(row, field::kIdentity);
  const int level = num::mod(t.CharacterTable(row, field::kPlaceAndLevel), 1000);
  const int cls = num::mod(identity, 100);
  const int race = data::digits::digit(identity, 3);
  const int sex = data::digits::from(identity, 4);
  const int l = std::clamp(luck, 1, 40);
  const int classMod = data::classes::avoidanceModifier(t, cls, i);
  // Only a whole 1 means no races here; settings::noRaces takes any non-zero value.
  const int raceMod = t.SystemSettings(settings::kNoRacesCell) == 1 ? 0 : data::races::avoidanceModifier(t, race, i);
  int target = 0;
  if (!settings::ownAvoidanceFactors(t)) {
    // Each division drops its remainder: level 12 and luck 18 without modifiers give 19 - 2 - 3 =
    // 14, returned as 15.
    target = kHighestTarget - level / 5 - l / 6 - classMod - raceMod;
  } else {
    const int d = settings::avoidanceLevelWeight(t);
    const int levelTerm = d == 0 ? 0 : level / d;
    const int sexTerm = settings::sexesUsed(t) ? settings::sexAvoidanceFactor(t, sex, i) : 0;
    target = kHighestTarget - levelTerm - luckTerm(t, l) - classMod - raceMod - sexTerm;
  }
  // The floor of 0 comes before the added 1, so however large the deductions are, the result stays
  // at 1 or more.
  return std::max(target, 0) + 1;
}

void setDangerTargets(data::Tables& t, int row, int luck) {
  for (int i = 0; i < kDangerThrows; ++i) t.ResistanceTargets(row, i) = dangerTarget(t, row, i, luck);
}

}  // namespace tarno::load
