/*
 * Judges a level-up base and coefficient by following the need from level 2 towards level 20 in
 * single precision, then adding the last increment level by level until the experience limit is
 * passed.
 */
#include "editor/classes_races/level_rule.hpp"

#include <algorithm>

namespace tarno::editor::classes_races {
namespace {

/// The growth is followed to level 20 at most.
constexpr int kMostGrowthSteps = 18;
constexpr int kCapCountStart = 20;
constexpr int kLevelTwentyTerm = 19;

float grown(float base, float k, int times) {
  float v = base;
  for (int i = 0; i < times; ++i) v = static_cast<float>(v * k);
  return v;
}

std::optional<int> capFrom(float t, float d) {
  for (int level = kCapCountStart; level < kCapCountEnd; ++level) {
    // The first sum is level 21's need, so when it already passes the limit the answer is 20.
    t = static_cast<float>(t + d);
    if (t > kMostExperience) return level;
  }
  return std::nullopt;
}

}  // namespace

LevelRuleCheck levelRuleCheck(double base, double k, int growthLimit) {
  const float b = static_cast<float>(base);
  const float kf = static_cast<float>(k);
  LevelRuleCheck check;
  check.stepBelowOne = static_cast<float>(static_cast<float>(b * kf) - b) < 1.0F;
  const float v = grown(b, kf, std::min(growthLimit - 1, kMostGrowthSteps));
  const float w = grown(b, kf, growthLimit - 2);
  check.increment = static_cast<float>(v - w);
  // With a growth limit of 10, v is level 11's need and 19 - 10 = 9 increments remain to level 20.
  check.levelTwenty = growthLimit < kCapCountStart
                          ? static_cast<float>(v + static_cast<float>(check.increment * (kLevelTwentyTerm - growthLimit)))
                          : v;
  check.tooLarge = check.levelTwenty > kMostExperience;
  check.cap = capFrom(check.levelTwenty, check.increment);
  return check;
}

}  // namespace tarno::editor::classes_races
