// The question screen as the user meets it: which keys and clicks choose a
// depth and a difficulty, and what the screen shows.

#include "generator/questions.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "generator_rig.hpp"

namespace tarno::generator {
namespace {

using platform::Script;
using test::GeneratorRig;

TEST(DepthQuestion, KeysGiveDepthsOneToThirty) {
  struct Case {
    const char* key;
    std::optional<int> depth;
  };
  // Letters carry on after 9 in either case: a is 10, k is 20 and u is 30, so v would be 31 and is
  // refused.
  for (const Case& c : {Case{"1", 1}, Case{"9", 9}, Case{"a", 10}, Case{"A", 10}, Case{"k", 20}, Case{"u", 30},
                        Case{"U", 30}, Case{"0", std::nullopt}, Case{"v", std::nullopt}, Case{"V", std::nullopt},
                        Case{"z", std::nullopt}, Case{"\r", std::nullopt}, Case{" ", std::nullopt}}) {
    EXPECT_EQ(depthForKey(c.key), c.depth) << c.key;
  }
  // A full-width digit is a different, two-byte character in Shift_JIS and does not count as the
  // key 1.
  EXPECT_EQ(depthForKey(sjis::fromUtf8("１")), std::nullopt);
}

TEST(DifficultyQuestion, KeysGiveZeroToNine) {
  // Zero is a real answer here, so callers must test whether a value is present and not whether it
  // is nonzero.
  EXPECT_EQ(difficultyForKey("0"), 0);
  EXPECT_EQ(difficultyForKey("9"), 9);
  EXPECT_EQ(difficultyForKey("a"), std::nullopt);
  EXPECT_EQ(difficultyForKey("\r"), std::nullopt);
}

TEST(DepthQuestion, AClickCountsAnywhereOnABoxOutline) {
  struct Case {
    int x, y;
    std::optional<int> depth;
  };
  // Box 1 covers x 19 to 78 and y 110 to 155, ends included. Boxes repeat every 80 across, eight
  // to a row, and every 54 down: depth 30 is the sixth in the fourth row, at x 19 + 5 × 80 = 419
  // and y 110 + 3 × 54 = 272.
  for (const Case& c :
       {Case{19, 110, 1}, Case{78, 155, 1}, Case{50, 130, 1}, Case{18, 130, std::nullopt}, Case{79, 130, std::nullopt},
        Case{50, 109, std::nullopt}, Case{50, 156, std::nullopt}, Case{99, 110, 2}, Case{638, 263, 24},
        Case{419, 272, 30}, Case{499, 272, std::nullopt}, Case{50, 273, 25}}) {
    EXPECT_EQ(depthAtClick(c.x, c.y), c.depth) << c.x << "," << c.y;
  }
}

TEST(DifficultyQuestion, AClickLeftOfTheRowGivesZeroAndBoxesOneToNine) {
  struct Case {
    int x, y;
    std::optional<int> difficulty;
  };
  // Boxes start at 52 and repeat every 64, so box 9 ends at 97 + 8 × 64 = 609. Zero has no box: it
  // is anything left of 50 within the row's height, and 50 and 51 belong to neither.
  for (const Case& c :
       {Case{49, 373, 0}, Case{0, 418, 0}, Case{49, 372, std::nullopt}, Case{49, 419, std::nullopt},
        Case{50, 400, std::nullopt}, Case{51, 400, std::nullopt}, Case{52, 400, 1}, Case{97, 418, 1},
        Case{98, 400, std::nullopt}, Case{116, 373, 2}, Case{609, 400, 9}, Case{610, 400, std::nullopt}}) {
    EXPECT_EQ(difficultyAtClick(c.x, c.y), c.difficulty) << c.x << "," << c.y;
  }
}

TEST(QuestionScreen, ShowsBothPickersAndStoresTheDepthAtOnce) {
  // The depth question passes over 0, V and the click before taking 5; the difficulty question
  // passes over x and takes the click as 0.
  GeneratorRig g(Script().key("0").key("V").click(700, 10).key("5").key("x").click(49, 400));
  Choices c;
  askDepthAndDifficulty(g.ctx, c);
  EXPECT_EQ(c.depth, 5);
  EXPECT_EQ(c.difficulty, 0);
  EXPECT_EQ(double(g.t().SystemSettings(28)), 5);
  EXPECT_NE(g.row(1).find("ＴＡＲＮＯ シナリオメーカー  for WINDOWS 95以降"), std::string::npos);
  EXPECT_EQ(g.row(4).find("迷宮は地下何階までですか ?"), 25u);
  EXPECT_EQ(g.row(19).find("難易度は ?"), 32u);
  EXPECT_EQ(g.row(7).substr(0, 2), " 1");
  EXPECT_EQ(g.row(16).substr(50, 2), " U");
  const std::vector<std::string> texts = g.graphicTexts();
  // Two-digit numbers start 16 further left than one-digit ones: depth 30 sits at 5 × 80 - 16 =
  // 384.
  for (const char* want : {"0 115 4x2 13  1", "64 169 4x2 13  10", "-16 223 4x2 13  17", "384 277 4x2 13  30",
                           "27 378 4x2 13  1", "539 378 4x2 13  9"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
  }
  EXPECT_FALSE(g.rig.platform.clickEventOn());
}

}  // namespace
}  // namespace tarno::generator
