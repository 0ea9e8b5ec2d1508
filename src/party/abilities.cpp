#include "party/abilities.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::party {
namespace {

namespace adv = data::adventurers;
namespace rules = data::settings;

constexpr double kMaxResult = std::numeric_limits<std::int32_t>::max();
/// A hand-edited negative base grows downwards; it saturates there alike.
constexpr double kMinResult = std::numeric_limits<std::int32_t>::min();
/// The first need that the table no longer shows as a number.
constexpr double kShownLimit = 1'000'000'000;
/// An increment's positions in the tables, and the largest increment that
/// leaves one of them for its sign.
constexpr int kIncrementWidth = 9;
constexpr std::int32_t kWidestSignedIncrement = 99'999'999;

/// E × f rounded to the nearest whole number, an exact half to the even one.
/// The product of a 31-bit whole number and a 24-bit single needs 55 bits:
/// it is formed exactly in extended precision and rounded once.
double grow(double e, float f) {
  const long double product = static_cast<long double>(e) * static_cast<long double>(f);
  return std::clamp(static_cast<double>(std::nearbyintl(product)), kMinResult, kMaxResult);
}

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
    result = std::clamp(e + (e - p) * (next - lastGrowing - 1), kMinResult, kMaxResult);
  }
  return static_cast<std::int32_t>(result);
}

int highestReachableLevel(std::int32_t levelTwenty, std::int32_t increment) {
  const float step = static_cast<float>(increment);
  constexpr int kAdditions = kHighestLevel - kLastListedLevel + 1;
  if (static_cast<double>(step) * kAdditions + levelTwenty < kShownLimit) return kHighestLevel;
  // Once the step no longer changes the single-precision sum, the count
  // would never end; it stops at the highest level there is.
  int level = kLastListedLevel;
  for (float sum = static_cast<float>(levelTwenty); level < kHighestLevel; ++level) {
    sum += step;
    if (sum > kShownLimit - 1) break;
  }
  return level;
}

ExperienceColumn experienceColumn(const data::Tables& t, int cls) {
  ExperienceColumn column;
  for (int level = kFirstListedLevel; level <= kLastListedLevel; ++level) {
    column.needed[static_cast<std::size_t>(level - kFirstListedLevel)] = experienceForLevel(t, cls, level);
  }
  const std::int64_t increment =
      std::int64_t{column.neededFor(kLastListedLevel)} - column.neededFor(kLastListedLevel - 1);
  column.increment = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      increment, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  column.highestLevel = highestReachableLevel(column.neededFor(kLastListedLevel), column.increment);
  return column;
}

std::string experienceIncrementText(std::int32_t increment) {
  const std::string digits = std::to_string(increment < 0 ? -std::int64_t{increment} : std::int64_t{increment});
  if (increment >= kShownLimit) return ui::fixedWidth(increment, kIncrementWidth, ui::Overflow::SignAndDigits);
  if (increment > kWidestSignedIncrement) return digits;
  return (increment < 0 ? "-" : "+") + digits;
}

}  // namespace tarno::party
