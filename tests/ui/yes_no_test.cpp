// The yes/no question every screen asks: its keys, its buttons at their
// exact bounds, and what a click or a key that means nothing does.

#include "ui/yes_no.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "shell/shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {
namespace {

using platform::Script;

// The gap between the buttons runs from x 309 to 331, as both edges of a button belong to it.
constexpr YesNoPlace kPlace{.yesLeft = 240, .yesRight = 308, .noLeft = 332, .noRight = 400, .top = 210, .bottom = 238,
                            .yesLabelX = 250, .noLabelX = 350, .labelY = 215};

// An empty optional means that the key is no answer, which is different from a no. Only single
// characters count, so the word "yes" is refused.
TEST(YesNoKeys, EachKeyAnswersOrNot) {
  struct Case {
    const char* key;
    std::optional<bool> answer;
  };
  const std::vector<Case> cases{{"y", true},  {"Y", true},  {"+", true},  {"5", true},   {"n", false},
                                {"N", false}, {"-", false}, {"0", false}, {"1", std::nullopt}, {"", std::nullopt},
                                {"yes", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(yesNoOfKey(c.key), c.answer) << c.key;
}

// This set still takes "+" and "-", but "5" and "0" lose their meaning as yes and no.
TEST(YesNoKeys, TheLettersAndSignsAloneRefuseTheDigits) {
  for (const char* key : {"y", "Y", "+"}) EXPECT_EQ(yesNoOfKey(key, YesNoKeys::NoDigits), true) << key;
  for (const char* key : {"n", "N", "-"}) EXPECT_EQ(yesNoOfKey(key, YesNoKeys::NoDigits), false) << key;
  for (const char* key : {"5", "0", "1"}) EXPECT_EQ(yesNoOfKey(key, YesNoKeys::NoDigits), std::nullopt) << key;
}

TEST(YesNoKeys, TheLettersAloneRefuseTheSignsAndDigits) {
  for (const char* key : {"y", "Y"}) EXPECT_EQ(yesNoOfKey(key, YesNoKeys::Letters), true) << key;
  for (const char* key : {"n", "N"}) EXPECT_EQ(yesNoOfKey(key, YesNoKeys::Letters), false) << key;
  for (const char* key : {"+", "-", "5", "0"}) EXPECT_EQ(yesNoOfKey(key, YesNoKeys::Letters), std::nullopt) << key;
}

/// The answer to a question drawn at kPlace after `script`; nothing when
/// the script ran out while it still waited.
std::optional<YesNoAnswer> answerAfter(Script script) {
  test::ShellRig r(std::move(script));
  armClickHandler(r.ctx);
  // The same buttons are drawn and waited on, so the areas that take clicks are those of the boxes
  // on the screen.
  const auto buttons = yesNoButtons(kPlace);
  drawMenu(r.screen(), buttons);
  try {
    return waitForYesNo(r.ctx, buttons);
  } catch (const platform::ProgramEnd&) {
    return std::nullopt;
  }
}

TEST(YesNoQuestion, ClicksCountOnTheButtonsOnly) {
  struct Case {
    const char* what;
    Script script;
    std::optional<bool> yes;
    bool clicked;
  };
  std::vector<Case> cases;
  cases.push_back({"YES's top left corner", Script().click(240, 210), true, true});
  cases.push_back({"YES's bottom right corner", Script().click(308, 238), true, true});
  cases.push_back({"NO's left edge", Script().click(332, 220), false, true});
  cases.push_back({"NO's bottom right corner", Script().click(400, 238), false, true});
  // The click in the gap is passed over. The answer comes from the key, so clicked is false
  // although a click came first.
  cases.push_back({"the gap, then Y", Script().click(320, 220).key("Y"), true, false});
  cases.push_back({"above the buttons, then -", Script().click(300, 209).key("-"), false, false});
  // The key is ignored and the script runs out, so answerAfter() gives nothing.
  cases.push_back({"a key that means nothing", Script().key("x"), std::nullopt, false});
  for (Case& c : cases) {
    const std::optional<YesNoAnswer> answer = answerAfter(std::move(c.script));
    // Has to be an ASSERT: the lines below dereference both optionals, which is only valid when
    // they agree on holding a value.
    ASSERT_EQ(answer.has_value(), c.yes.has_value()) << c.what;
    if (!answer) continue;
    EXPECT_EQ(answer->yes, *c.yes) << c.what;
    EXPECT_EQ(answer->clicked, c.clicked) << c.what;
  }
}

/// A question with one caption whose clicks reach past its boxes: the gap
/// between the buttons split at x 321, from y 398 to the surface's foot.
constexpr YesNoPlace kSplitPlace{.yesLeft = 251, .yesRight = 301, .noLeft = 339, .noRight = 389, .top = 398, .bottom = 431,
                                 .yesLabelX = 0, .noLabelX = 0, .labelY = 0,
                                 .caption = YesNoCaption{240, 406, "Y  Yes     N   No"},
                                 .split = YesNoSplit{398, 431, 321}};

TEST(YesNoQuestion, SplitAreasAnswerAcrossTheGap) {
  struct Case {
    int x, y;
    std::optional<bool> yes;
  };
  // Yes takes x 251 to 320 and no takes 321 to 389, so the gap between the boxes answers too. One
  // pixel left of 251, right of 389 or above 398 answers nothing.
  const std::vector<Case> cases{{251, 398, true}, {302, 420, true}, {320, 420, true}, {321, 420, false},
                                {389, 431, false}, {250, 420, {}},  {390, 420, {}},  {300, 397, {}}};
  for (const Case& c : cases) {
    test::ShellRig r(Script().click(c.x, c.y));
    armClickHandler(r.ctx);
    const auto buttons = yesNoButtons(kSplitPlace);
    // Stays empty when the click hits nothing, because the exception leaves the try block before
    // the assignment.
    std::optional<bool> yes;
    try {
      yes = waitForYesNo(r.ctx, buttons, YesNoKeys::NoDigits).yes;
    } catch (const platform::ProgramEnd&) {
    }
    EXPECT_EQ(yes, c.yes) << c.x << "," << c.y;
  }
}

TEST(YesNoQuestion, ANoButtonOfItsOwnRowsAndAYesAreaReachingLeft) {
  // The fourth number of the split lets clicks for yes start at x 180, left of its box at 190.
  // noRows gives the no box rows 340 to 416 of its own, while yes keeps top and bottom.
  constexpr YesNoPlace kUneven{.yesLeft = 190, .yesRight = 306, .noLeft = 324, .noRight = 460, .top = 350,
                               .bottom = 406, .yesLabelX = 200, .noLabelX = 360, .labelY = 360,
                               .split = YesNoSplit{340, 431, 321, 180}, .noRows = YesNoRows{340, 416}};
  const auto buttons = yesNoButtons(kUneven);
  // The split widens only the areas for clicks. The boxes themselves keep the edges they were
  // given.
  EXPECT_EQ(std::vector<int>({buttons[0].left, buttons[0].top, buttons[0].right, buttons[0].bottom}),
            std::vector<int>({190, 350, 306, 406}));
  EXPECT_EQ(std::vector<int>({buttons[1].left, buttons[1].top, buttons[1].right, buttons[1].bottom}),
            std::vector<int>({324, 340, 460, 416}));
  struct Case {
    int x, y;
    std::string_view key;
  };
  // Yes reaches from x 180 to 320 and no from 321 to 460, both over y 340 to 431, which is more
  // than the height of either box.
  const std::vector<Case> cases{{180, 340, "y"}, {179, 340, ""}, {320, 431, "y"}, {321, 431, "n"}, {460, 340, "n"},
                                {461, 340, ""},  {300, 339, ""}};
  for (const Case& c : cases) EXPECT_EQ(keyAt(buttons, c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST(YesNoQuestion, OneCaptionForBothAnswers) {
  test::ShellRig r;
  drawYesNo(r.screen(), kSplitPlace);
  // The single entry shows that the caption stands in for both labels. The label positions of 0 in
  // kSplitPlace are not used for drawing.
  EXPECT_EQ(r.graphicTexts(), (std::vector<std::string>{"240 406 1x1 13 Y  Yes     N   No"}));
}

TEST(YesNoQuestion, DrawsBothButtonsWithTheirLabels) {
  test::ShellRig r;
  drawMenu(r.screen(), yesNoButtons(kPlace));
  const std::vector<std::string> texts = r.graphicTexts();
  // The list is compared whole, so an extra text or another order of drawing fails as well.
  EXPECT_EQ(texts, (std::vector<std::string>{"250 215 1x1 13 ＹＥＳ", "350 215 1x1 13 ＮＯ"}));
}

TEST(YesNoQuestion, LabelsOfTheirOwnAtAMagnification) {
  // Both labels are given here, which replaces the default words, and a magnification of 2 applies
  // to width and height alike.
  constexpr YesNoPlace kLarge{.yesLeft = 100, .yesRight = 200, .noLeft = 300, .noRight = 400, .top = 10, .bottom = 60,
                              .yesLabelX = 110, .noLabelX = 310, .labelY = 20, .yesText = "はい", .noText = "いいえ",
                              .labelMagnification = 2};
  test::ShellRig r;
  drawYesNo(r.screen(), kLarge);
  EXPECT_EQ(r.graphicTexts(), (std::vector<std::string>{"110 20 2x2 13 はい", "310 20 2x2 13 いいえ"}));
}

TEST(YesNoQuestion, ACaptionOnTheTextGrid) {
  // With a textColour the caption's x and y are a column and a row, not pixels. Columns are 8
  // pixels wide and rows 18 high, so row 23 covers y 414 to 431, just the height of the boxes, and
  // column 58 starts at x 464, inside the yes box.
  constexpr YesNoPlace kRow{.yesLeft = 440, .yesRight = 512, .noLeft = 528, .noRight = 600, .top = 414, .bottom = 431,
                            .yesLabelX = 0, .noLabelX = 0, .labelY = 0,
                            .caption = YesNoCaption{.x = 58, .y = 23, .text = "Yes        No", .textColour = 6}};
  test::ShellRig r;
  drawYesNo(r.screen(), kRow);
  // Nothing may reach the graphics texts, as the caption is printed on the grid instead.
  EXPECT_TRUE(r.graphicTexts().empty());
  EXPECT_EQ(r.screen().rowUtf8(23).substr(58, 13), "Yes        No");
  EXPECT_EQ(r.screen().cell(58, 23).colour, 6);
}

}  // namespace
}  // namespace tarno::ui
