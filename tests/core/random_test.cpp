#include "core/random.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/numbers.hpp"

namespace {

using tarno::Random;

std::vector<float> draws(std::uint32_t seed, int count) {
  Random random(seed);
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.next());
  return values;
}

TEST(Random, ValuesLieInZeroToOne) {
  for (float r : draws(7, 100000)) {
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST(Random, SameSeedSameSequence) {
  EXPECT_EQ(draws(1234, 1000), draws(1234, 1000));
  EXPECT_NE(draws(1234, 1000), draws(1235, 1000));
}

TEST(Random, LargestDrawStaysBelowOneAndBelowN) {
  // With seed 293 the engine's 8198th output has its top 24 bits all set,
  // which makes the largest value next() can return.
  Random random(293);
  for (int i = 0; i < 8197; ++i) random.next();
  const float largest = random.next();
  EXPECT_EQ(largest, 1.0f - 0x1p-24f);
  // Expressions are computed in double precision: INT(r * n) never reaches n.
  for (double n : {1.0, 2.0, 3.0, 6.0, 10.0, 100.0, 1000.0, 9999.0, 16777216.0, 1e9}) {
    EXPECT_LT(tarno::num::intFloor(static_cast<double>(largest) * n), n) << n;
  }
}

}  // namespace
