/*
 * Checks the small calculations that protect and shape the saved files: splitting coefficients and
 * pins into whole numbers, the check values of the user file, and cutting text to a length in
 * bytes. The integrity tests form the check values first, then change one thing and test again
 * with the old values.
 */
#include "data/files/checks.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/files/text_cut.hpp"
#include "scenario_fixture.hpp"

namespace tarno::data::files::test {
namespace {

TEST(Coefficients, AreMadeWholeOnceBeforeTheSplit) {
  struct Case {
    double coefficient;
    int thousands;
    int units;
  };
  // 1.50025 is 1500250 millionths, which split into 1500 and 250. Truncating the thousands
  // directly could lose one where the binary value lies just under the decimal one.
  for (const Case& c : {Case{1.004, 1004, 0}, Case{1.25, 1250, 0}, Case{2, 2000, 0}, Case{1.50025, 1500, 250},
                        Case{2.999999, 2999, 999}}) {
    const checks::CoefficientParts parts = checks::coefficientParts(c.coefficient);
    EXPECT_EQ(parts.thousands, c.thousands) << c.coefficient;
    EXPECT_EQ(parts.units, c.units) << c.coefficient;
  }
  EXPECT_EQ(checks::coefficientFromParts(1000, 0), 1.0f);
  EXPECT_EQ(checks::coefficientFromParts(2999, 999), 2.999999f);
}

TEST(PinGroups, ComeBackAsThePin) {
  for (std::int32_t pin : {0, 1, 7, 1234, 10000000, 12345678, 99999999, 40000005}) {
    const checks::PinGroups g = checks::pinGroups(pin);
    EXPECT_EQ(checks::pinFromGroups(g.upper, g.lower), pin);
    // Both groups are 0 for pin 0 and for none of the others, not even for 40000005 with its run
    // of zeros.
    EXPECT_EQ(pin == 0, g.upper == 0 && g.lower == 0) << pin;
  }
}

/// One datum changed after the check values were formed.
struct Change {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<void(Tables&)> apply;
  bool caught;
};

class Integrity : public ::testing::TestWithParam<Change> {};

TEST_P(Integrity, CatchesAChangeInTheDigestedRangesOnly) {
  auto t = std::make_unique<Tables>();
  fillScenario(*t, 13);
  const checks::UserChecks c = checks::userChecks(*t, 4567, 2345);
  // Without this pass on unchanged tables, a check that always failed would look like one that
  // catches changes.
  ASSERT_TRUE(checks::userChecksPass(*t, 4567, 2345, c.identity, c.digest));
  GetParam().apply(*t);
  EXPECT_EQ(!checks::userChecksPass(*t, 4567, 2345, c.identity, c.digest), GetParam().caught);
}

// The last three cases expect the change to go unnoticed. They hold the limits of the digest:
// group 4 of the explored marks, `ShopStock(0)` and the character table lie outside it, while
// groups 1 and 2 and `ShopStock(120)` lie inside.
INSTANTIATE_TEST_SUITE_P(
    Changes, Integrity,
    ::testing::Values(
        Change{"WalkedDigit", [](Tables& t) { t.ExploredMarks(3, 4, 1) = t.ExploredMarks(3, 4, 1) + 1000; }, true},
        Change{"WalkedUnits", [](Tables& t) { t.ExploredMarks(19, 19, 2) = t.ExploredMarks(19, 19, 2) + 1; }, true},
        Change{"StockCount", [](Tables& t) { t.ShopStock(120) = t.ShopStock(120) - 1; }, true},
        Change{"Identity", [](Tables& t) { t.ScenarioStamp(0) = t.ScenarioStamp(0) + 1; }, true},
        Change{"LaterGroups", [](Tables& t) { t.ExploredMarks(3, 4, 4) = t.ExploredMarks(3, 4, 4) + 10; }, false},
        Change{"MessageTime", [](Tables& t) { t.ShopStock(0) = 777; }, false},
        Change{"Roster", [](Tables& t) { t.CharacterTable(1, 1) = 5; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Integrity, TiesTheUserFileToItsSystemKey) {
  auto t = std::make_unique<Tables>();
  fillScenario(*t, 17);
  const checks::UserChecks c = checks::userChecks(*t, 4567, 2345);
  // The tables are unchanged here; a first number one higher is enough to make the check fail.
  EXPECT_FALSE(checks::userChecksPass(*t, 4568, 2345, c.identity, c.digest));
}

TEST(TextCut, NeverLeavesHalfACharacter) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string cut;
  };
  const std::string sword = "剣"_sj;
  // The limit counts bytes and the sword character takes two. With limit 3 only its first half
  // would fit after "ab", so a blank takes that place; with limit 4 it fits whole. Shorter text is
  // not padded.
  for (const Case& c : {Case{"abc", 5, "abc"}, Case{"abcdef", 4, "abcd"}, Case{"ab" + sword + "c", 3, "ab "},
                        Case{"ab" + sword + "c", 4, "ab" + sword}, Case{sword + sword, 2, sword}}) {
    EXPECT_EQ(cutText(c.text, c.limit), c.cut);
  }
}

}  // namespace
}  // namespace tarno::data::files::test
