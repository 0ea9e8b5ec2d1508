/*
 * Checks which alignments each alignment rule number lets through, including numbers with no rule
 * behind them.
 */
#include "data/fields/alignment_rule.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tarno::data::alignment {
namespace {

// Rules 1 to 3 admit one alignment each, rules 4 to 6 shut one out, and 0 admits all.
TEST(AlignmentRule, EachRuleAdmitsItsAlignments) {
  struct Case {
    int rule;
    bool good, neutral, evil;
  };
  const std::vector<Case> cases{
      {0, true, true, true},  {1, true, false, false}, {2, false, true, false}, {3, false, false, true},
      {4, true, true, false}, {5, false, true, true},  {6, true, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(admits(c.rule, kGood), c.good) << c.rule;
    EXPECT_EQ(admits(c.rule, kNeutral), c.neutral) << c.rule;
    EXPECT_EQ(admits(c.rule, kEvil), c.evil) << c.rule;
  }
}

TEST(AlignmentRule, ValuesOutsideTheRangesRestrictNobody) {
  EXPECT_TRUE(admits(7, kGood));
  EXPECT_TRUE(admits(-1, kEvil));
  // Rule 1 admits only good, yet an alignment of 0 passes it.
  EXPECT_TRUE(admits(1, 0));
}

}  // namespace
}  // namespace tarno::data::alignment
