/*
 * Checks the random source through its public draws: range, repeatability by seed, and scripts of
 * fixed values that are used up before the seeded sequence or end in an error.
 */
#include "core/random.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/numbers.hpp"

namespace {

using tarno::Random;

// Each call builds a new generator, so the draws begin at the start of that seed's sequence.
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
  // With 24 set bits the value is (2^24 - 1) / 2^24, the largest float below 1.
  EXPECT_EQ(largest, 1.0f - 0x1p-24f);
  // Expressions are computed in double precision: INT(r * n) never reaches n.
  for (double n : {1.0, 2.0, 3.0, 6.0, 10.0, 100.0, 1000.0, 9999.0, 16777216.0, 1e9}) {
    // For n = 16777216 the product is exactly 16777215, still one below n.
    EXPECT_LT(tarno::num::intFloor(static_cast<double>(largest) * n), n) << n;
  }
}

TEST(Random, ScriptedValuesComeFirstThenTheSeededSequence) {
  Random random(1234);
  random.script({0.5f, 0.0f, 0.25f}, Random::PastScript::GoOnSeeded);
  EXPECT_EQ(random.next(), 0.5f);
  EXPECT_EQ(random.next(), 0.0f);
  EXPECT_EQ(random.scriptedUsed(), 2u);
  EXPECT_EQ(random.next(), 0.25f);
  // Scripted draws take nothing from the engine, so the seeded part starts at the seed's first
  // value. It does not raise scriptedUsed() either, which stays at 3.
  const std::vector<float> seeded = draws(1234, 2);
  EXPECT_EQ(random.next(), seeded[0]);
  EXPECT_EQ(random.next(), seeded[1]);
  EXPECT_EQ(random.scriptedUsed(), 3u);
  EXPECT_EQ(random.scriptedCount(), 3u);
}

TEST(Random, ADrawPastAStrictScriptFails) {
  Random random = Random::scripted({0.75f});
  EXPECT_EQ(random.next(), 0.75f);
  EXPECT_THROW(random.next(), tarno::RandomScriptExhausted);
}

TEST(Random, ScriptedValuesMustLieInZeroToOne) {
  Random random(1);
  // NaN makes every ordered comparison false, so a check for r < 0 or r >= 1 would let it in. One
  // bad value spoils the script even after a good one.
  for (const float bad : {1.0f, -0.25f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(random.script({0.5f, bad}, Random::PastScript::Fail), std::invalid_argument) << bad;
  }
}

}  // namespace
