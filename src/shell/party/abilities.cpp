#include "shell/party/abilities.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::shell::party {
namespace {

namespace adv = data::adventurers;
namespace rules = data::settings;

constexpr double kMaxResult = std::numeric_limits<std::int32_t>::max();

/// E × f rounded to the nearest whole number, an exact half to the even one,
/// formed in double precision from the whole E and the single-precision f.
double grow(double e, float f) { return std::min(std::nearbyint(e * static_cast<double>(f)), kMaxResult); }

}  // namespace

void applyAbilitySwitches(data::Tables& t, int row) {
  // Abilities 2p + 1 and 2p + 2 share a field: one switched off takes its partner's value.
  for (int first = 1; first <= 8; first += 2) {
    const int second = first + 1;
    if (!rules::abilityUsed(t, first)) adv::setAbility(t, row, first, adv::ability(t, row, second));
    if (!rules::abilityUsed(t, second)) adv::setAbility(t, row, second, adv::ability(t, row, first));
  }
}

int raisedAbilityLimit(const data::Tables& t, int row, int a) {
  constexpr int kAbsoluteBelow = 40;  // a limit below this is the limit itself
  constexpr int kRelativeZero = 50;
  const int setting = rules::specialAbilityMaximum(t);
  if (setting < kAbsoluteBelow || rules::noRaces(t)) return setting;
  const bool modified = rules::sexesUsed(t) && rules::abilityUsed(t, a);
  const int modifier = modified ? rules::sexAbilityModifier(t, static_cast<int>(adv::sex(t, row)), a) : 0;
  return data::races::baseAbility(t, adv::race(t, row), a) + modifier + setting - kRelativeZero;
}

std::int32_t nextLevelExperience(data::Tables& t, int row) {
  const std::int32_t experience = experienceForLevel(t, adv::classRow(t, row), adv::level(t, row) + 1);
  data::battle::setNextLevelExperience(t, experience);
  return experience;
}

std::int32_t experienceForLevel(const data::Tables& t, int cls, int next) {
  const double base = data::classes::experienceForLevel2(t, cls);
  const float factor = static_cast<float>(data::classes::levelCoefficient(t, cls));
  const int lastGrowing = rules::experienceGrowthLimit(t);
  const bool geometric = next < lastGrowing + 2;

  double e = base;
  const int steps = geometric ? next - 2 : lastGrowing - 1;
  for (int i = 0; i < steps; ++i) e = grow(e, factor);
  double result = e;
  if (!geometric) {
    double p = base;
    for (int i = 0; i < lastGrowing - 2; ++i) p = grow(p, factor);
    result = std::min(e + (e - p) * (next - lastGrowing - 1), kMaxResult);
  }
  return static_cast<std::int32_t>(result);
}

}  // namespace tarno::shell::party
