// The spell editor's number pads: where a click falls, and the typed line.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../editor_rig.hpp"
#include "editor/spell/pads.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::spell {
namespace {

using platform::Script;

// Checks the two number pads in three ways: the value numberAt gives for a click, the boxes
// pickOnPad draws and takes, and the answers it accepts as typed lines. All expected positions are
// pixels, and the edges are tested on both sides. The picking tests go through ask(), which plays
// a script until pickOnPad returns or the script runs out.
TEST(SpellPads, TheValueOfAClick) {
  struct Case {
    const char* pad;
    int x, y;
    int value;
  };
  // Small pad rows hold 7 numbers and large pad rows 4. The click at 464,394 is row 14, column 2,
  // so 14*7+2=100.
  const std::vector<Case> cases{
      {"small", 392, 30, 0},    {"small", 422, 54, 0},   {"small", 423, 40, -1},  {"small", 427, 40, -1},
      {"small", 428, 40, 1},    {"small", 400, 55, 7},   {"small", 400, 54, 0},   {"small", 464, 394, 100},
      {"small", 494, 418, 100}, {"small", 494, 419, -1}, {"small", 391, 40, -1},  {"small", 400, 29, -1},
      {"large", 392, 30, 0},    {"large", 446, 72, 0},   {"large", 447, 40, -1},  {"large", 455, 40, -1},
      {"large", 456, 40, 1},    {"large", 400, 73, 0},   {"large", 400, 74, 0},   {"large", 400, 75, 4},
      {"large", 520, 380, 30}, {"large", 520, 362, 26},  {"large", 520, 408, 30}, {"large", 520, 409, -1}, {"large", 639, 40, -1},
  };
  for (const Case& c : cases) {
    const NumberPad& pad = std::string(c.pad) == "small" ? kSmallPad : kLargePad;
    // 0 is a real answer, so -1 stands for a click that hits nothing.
    EXPECT_EQ(numberAt(pad.grid, c.x, c.y).value_or(-1), c.value) << c.pad << " " << c.x << "," << c.y;
  }
}

std::optional<int> ask(test::EditorRig& r, const NumberPad& pad, int minimum, int maximum, bool typed) {
  try {
    return pickOnPad(r.ctx, pad, minimum, maximum, typed);
  } catch (const platform::ProgramEnd&) {
    // The script ran out with the pad still waiting, which means that none of its input was
    // accepted.
    return std::nullopt;
  }
}

TEST(SpellPads, BoxesTakeClicksOnlyWithinTheRange) {
  // The key is ignored, the first click falls on 0, below the minimum, and the second on 1.
  test::EditorRig r(Script().key("5").click(400, 40).click(460, 40));
  EXPECT_EQ(ask(r, kLargePad, 1, 30, false), 1);
  const std::vector<std::string> texts = r.graphicTexts();
  EXPECT_EQ(texts.front(), "459 34 2x2 13  1");
  EXPECT_EQ(texts.back(), "515 370 2x2 13  30");

  test::EditorRig small(Script().click(560, 400));
  EXPECT_EQ(ask(small, kSmallPad, 0, 100, false), std::nullopt) << "102 has no box";
  const std::vector<std::string> labels = small.graphicTexts();
  EXPECT_EQ(labels.front(), "395 33 1x1 13  0");
  EXPECT_EQ(labels.back(), "459 397 1x1 13  100");
}

TEST(SpellPads, TypedAnswersAreRoundedDownAndAskedAgainOutOfRange) {
  struct Case {
    int minimum;
    std::vector<std::string> lines;
    std::optional<int> value;
  };
  const std::vector<Case> cases{
      {0, {"75"}, 75}, {0, {"0.5"}, 0}, {0, {""}, 0}, {0, {"abc"}, 0}, {1, {""}, {}},
      {1, {"", "31", "30.9"}, 30}, {0, {"101", "-1", "100"}, 100},
  };
  for (const Case& c : cases) {
    Script script;
    for (const std::string& l : c.lines) script.line(l);
    // Rounding comes before the range check, or 30.9 would be refused against 30.
    test::EditorRig r(std::move(script));
    EXPECT_EQ(ask(r, c.minimum == 0 ? kSmallPad : kLargePad, c.minimum, c.minimum == 0 ? 100 : 30, true), c.value)
        << c.lines.back();
  }
  test::EditorRig r{Script()};
  ask(r, kSmallPad, 0, 100, true);
  EXPECT_EQ(r.at(30, 23), "Input  0 - 100");
}

}  // namespace
}  // namespace tarno::editor::spell
