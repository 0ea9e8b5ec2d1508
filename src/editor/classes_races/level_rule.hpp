/// The class editor's test of a level-up base value and coefficient: how
/// much level 2 adds over level 1's need, whether level 20 stays within the
/// experience an adventurer can hold, and the highest level the class then
/// reaches. Worked in single precision step by step, as the editor has
/// always judged it (the training grounds' table counts its own cap).
#pragma once

#include <optional>

namespace tarno::editor::classes_races {

/// The most experience an adventurer can hold.
inline constexpr float kMostExperience = 1999999999.0F;
/// Where the cap count stops when the limit is never passed.
inline constexpr int kCapCountEnd = 999;

struct LevelRuleCheck {
  bool stepBelowOne = false;  ///< B × k − B below 1: the table would hardly grow
  bool tooLarge = false;      ///< T above 1,999,999,999
  float levelTwenty = 0;      ///< T: the need of level 20
  float increment = 0;        ///< D: what each level past the growth's end adds
  /// The highest level whose need passes the limit as the count from level
  /// 20 on sums D; nothing when the count reaches 999 first.
  std::optional<int> cap;
};

/// The check of base `base` and coefficient `k` when the growth stops at
/// level `growthLimit` + 1 (`SystemSettings` 58).
LevelRuleCheck levelRuleCheck(double base, double k, int growthLimit);

}  // namespace tarno::editor::classes_races
