// Single-target commands on one group take its members in turn.

#include "battle/targets.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "battle_rig.hpp"
#include "data/fields/battle_arrays.hpp"

namespace tarno::battle::test {
namespace {

namespace ba = data::battle;

// The rig has to be declared before the reference, because members are initialised in this order
// and t is bound to the rig's tables.
struct Targets : ::testing::Test {
  BattleRig r{platform::Script()};
  data::Tables& t = *r.tables;
  BattleState state;
};

// Targets in group 1 start at 10. A fourth fighter would reach 13, a monster that does not exist,
// so he starts again at 10.
TEST_F(Targets, FourFightersOnAGroupOfThreeStartAgainAfterTheLast) {
  ba::setGroupSize(t, 1, 3);
  std::vector<int> got;
  for (int k = 0; k < 4; ++k) got.push_back(aimAtGroup(t, state, 1, true));
  EXPECT_EQ(got, (std::vector<int>{10, 11, 12, 10}));
}

TEST_F(Targets, AGroupWideCommandLeavesTheTurnWhereItIs) {
  // True takes a turn, and false just reads whose turn it is.
  ba::setGroupSize(t, 0, 3);
  EXPECT_EQ(aimAtGroup(t, state, 0, true), 0);
  EXPECT_EQ(aimAtGroup(t, state, 0, false), 1);
  EXPECT_EQ(aimAtGroup(t, state, 0, true), 1);
}

}  // namespace
}  // namespace tarno::battle::test
