/*
 * Checks the experience rule that follows from a base, a coefficient and a growth limit. Level 2
 * needs the base, each level up to the one after the limit multiplies it by the coefficient, and
 * beyond that the last step is added again for each level. A table judges the two flags and the
 * cap, and the other tests pin the need of level 20 and the increment.
 */
#include "editor/classes_races/level_rule.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tarno::editor::classes_races {
namespace {

struct Case {
  const char* what;
  double base, k;
  int growthLimit;
  bool stepBelowOne, tooLarge;
  std::optional<int> cap;
};

TEST(LevelRuleCheck, JudgesTheStepTheLimitAndTheCap) {
  // 1000 by 2 needs 16384000 at level 16 and 8192000 more for each later level, so level 258 needs
  // 1998848000; 2000 by 2 comes to the same need at level 136. 1.05 on 10 adds half a point at
  // first, on 100 it adds five.
  const Case cases[] = {
      {"a coefficient of 1 refuses every base", 10, 1, 15, true, false, std::nullopt},
      {"1.05 on 10 steps by half a point", 10, 1.05, 15, true, false, std::nullopt},
      {"1.05 on 100 steps by five", 100, 1.05, 15, false, false, std::nullopt},
      {"3 on 5000 passes the limit by level 15", 5000, 3, 14, false, true, 20},
      {"1000 by 2 to level 16", 1000, 2, 15, false, false, 258},
      {"2000 by 2 to level 16", 2000, 2, 15, false, false, 136},
      {"the growth followed to level 20", 10, 3, 19, false, true, 20},
      {"growth to level 5, then by its last step", 1000, 2, 4, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    const LevelRuleCheck check = levelRuleCheck(c.base, c.k, c.growthLimit);
    EXPECT_EQ(check.stepBelowOne, c.stepBelowOne) << c.what;
    EXPECT_EQ(check.tooLarge, c.tooLarge) << c.what;
    EXPECT_EQ(check.cap, c.cap) << c.what;
  }
}

TEST(LevelRuleCheck, LevelTwentyAndTheIncrement) {
  // Level 16 needs 16384000, and four more steps of 8192000 make 49152000.
  const LevelRuleCheck fifteen = levelRuleCheck(1000, 2, 15);
  EXPECT_EQ(fifteen.levelTwenty, 49152000.0F);
  EXPECT_EQ(fifteen.increment, 8192000.0F);
  // With the growth to level 20 the need of level 20 is B × k^18.
  const LevelRuleCheck nineteen = levelRuleCheck(2, 2, 19);
  EXPECT_EQ(nineteen.levelTwenty, 2.0F * std::pow(2.0F, 18.0F));
  // With the growth to level 5, every later level adds E(5) − E(4).
  const LevelRuleCheck four = levelRuleCheck(1000, 2, 4);
  EXPECT_EQ(four.increment, 4000.0F);
  EXPECT_EQ(four.levelTwenty, 8000.0F + 4000.0F * 15);
}

TEST(LevelRuleCheck, NoIncrementNeverReachesTheLimit) {
  // A coefficient of 1 leaves the need at 5000 on every level.
  const LevelRuleCheck check = levelRuleCheck(5000, 1, 15);
  EXPECT_EQ(check.increment, 0.0F);
  EXPECT_FALSE(check.cap.has_value());
}

}  // namespace
}  // namespace tarno::editor::classes_races
