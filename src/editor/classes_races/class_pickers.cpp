/*
 * Each picker draws its buttons, then hands ui::waitForMeaning two readers, one for keys and one
 * for clicks, and returns the first value either gives. A reader that gives an empty optional
 * leaves the wait running. The drawing and the click readers share the same left and right edge
 * functions, so the two agree on where a button stands across the screen. The rows are written as
 * numbers in both places and have to be changed together.
 */
#include "editor/classes_races/class_pickers.hpp"

#include <algorithm>
#include <cctype>

#include "core/sjis.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_table.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
using namespace tarno::literals;

namespace {


// --- the digit picker ---
constexpr int kDigitPitch = 64;
constexpr int kDigitTop = 385;
constexpr int kDigitBottom = 430;
constexpr int kLowestDigit = 1;
constexpr int kHighestDigit = 9;
// Digit 1 spans x 69 to 124 and digit 2 spans 133 to 188; a click in the eight pixels between them
// chooses nothing.
int digitLeft(int i) { return kDigitPitch * i + 5; }
int digitRight(int i) { return kDigitPitch * i + 60; }

// --- the school picker ---
constexpr int kSchoolPitch = 144;
constexpr int kSchoolColumns = 4;
int schoolLeft(int j) { return kSchoolPitch * j + 80; }
int schoolRight(int j) { return kSchoolPitch * j + 192; }

// --- the dice picker ---
constexpr int kDicePitch = 58;
constexpr int kDiceTop = 374;
constexpr int kDiceSplit = 402;
constexpr int kDicePlaces = 11;
constexpr int kSecondRowFirst = 11;
constexpr int kMostFaces = 20;
int diceLeft(int p) { return kDicePitch * p + 2; }
int diceRight(int p) { return kDicePitch * p + 58; }

bool isDigitKey(const std::string& key) { return key.size() == 1 && std::isdigit(static_cast<unsigned char>(key[0])); }

}  // namespace

// Only the top edge is tested, so a click below the buttons still counts for the digit above it.
// The range is taken as given; pickDigit passes the one it has already narrowed.
std::optional<int> digitAt(int lowest, int highest, int x, int y) {
  if (y < kDigitTop) return std::nullopt;
  for (int i = lowest; i <= highest; ++i) {
    if (x >= digitLeft(i) && x <= digitRight(i)) return i;
  }
  return std::nullopt;
}

int pickDigit(Context& ctx, int lowest, int highest) {
  platform::Screen& screen = ctx.io.screen();
  // A range of 0 to 12 becomes 1 to 9, and 5 to 3 becomes 5 to 5, so at least one digit is
  // offered. `lowest` may not exceed 9, because std::clamp needs its bounds in order.
  lowest = std::max(lowest, kLowestDigit);
  highest = std::clamp(highest, lowest, kHighestDigit);
  for (int i = lowest; i <= highest; ++i) {
    ui::drawButton(screen, digitLeft(i), kDigitTop, digitRight(i), kDigitBottom);
    screen.graphicText(kDigitPitch * i + 18, 390, std::to_string(i), kLabelColour, 4, 2);
  }
  return ui::waitForMeaning(
      ctx,
      [&](const std::string& key) -> std::optional<int> {
        const int v = ui::keyValue(key);
        if (isDigitKey(key) && v >= lowest && v <= highest) return v;
        return std::nullopt;
      },
      [&](ui::Click c) { return digitAt(lowest, highest, c.x, c.y); });
}

// The upper buttons end at y 404 and the lower ones start at 406; the line between counts as
// lower. A click at (230, 410) falls in column 1, x 224 to 336, and gives 1 + 4 = 5.
std::optional<int> schoolAt(int x, int y) {
  constexpr int kTop = 379;
  constexpr int kLowerRowFrom = 405;
  if (y < kTop) return std::nullopt;
  for (int j = 0; j < kSchoolColumns; ++j) {
    if (x >= schoolLeft(j) && x <= schoolRight(j)) return y >= kLowerRowFrom ? j + kSchoolColumns : j;
  }
  return std::nullopt;
}

int pickSchool(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  // This wipes the whole prompt area, so it has to come before the question and the buttons.
  clearPrompt(screen);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 15, 20, "選択可能な呪文の系統は ?"_sj);
  for (int j = 0; j < kSchoolColumns; ++j) {
    ui::drawButton(screen, schoolLeft(j), 379, schoolRight(j), 404);
    ui::drawButton(screen, schoolLeft(j), 406, schoolRight(j), 431);
  }
  screen.graphicText(64, 383, "0  制限なし       1  １のみ         2  ２のみ         3  ３のみ"_sj, kLabelColour);
  screen.graphicText(64, 410, "4  １と２のみ     5  １と３のみ     6  ２と３のみ     7  共通呪文のみ"_sj, kLabelColour);
  screen.setColour(kValueColour);
  constexpr int kLastRule = 7;
  return ui::waitForMeaning(
      ctx,
      [](const std::string& key) -> std::optional<int> {
        const int v = ui::keyValue(key);
        // Rule 0 is a real choice, so the value alone can't tell a "0" from a key that isn't a
        // digit; isDigitKey does that.
        if (isDigitKey(key) && v <= kLastRule) return v;
        return std::nullopt;
      },
      [](ui::Click c) { return schoolAt(c.x, c.y); });
}

std::optional<int> diceAt(int x, int y) {
  if (y < kDiceTop) return std::nullopt;
  for (int p = 0; p < kDicePlaces; ++p) {
    if (x < diceLeft(p) || x > diceRight(p)) continue;
    // The lower row starts at 11, so place 9 is 20. Place 10 would be 21; it has no button there
    // and is refused.
    const int v = y >= kDiceSplit ? p + kSecondRowFirst : p;
    if (v > kMostFaces) return std::nullopt;
    return v;
  }
  return std::nullopt;
}

int diceOfKey(const std::string& key) {
  if (key.size() == 1) {
    // Letters stand in for the two-digit values, which one key can't type: "C" or "c" gives 10 + 2
    // = 12.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (c >= 'A' && c <= 'K') return 10 + (c - 'A');
  }
  return ui::keyValue(key);
}

int pickDice(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(2, 385, 638, 430, 0);
  for (int p = 0; p < kDicePlaces; ++p) {
    ui::drawButton(screen, diceLeft(p), 374, diceRight(p), 401);
    if (p < 10) screen.graphicText(kDicePitch * p + 35, 380, std::to_string(p), kLabelColour);
  }
  screen.graphicText(601, 380, "1", kLabelColour);
  screen.graphicText(613, 380, "0", kLabelColour);
  for (int p = 0; p < 10; ++p) {
    ui::drawButton(screen, diceLeft(p), 403, diceRight(p), 430);
    if (p < 9) {
      screen.graphicText(kDicePitch * p + 23, 409, "1", kLabelColour);
      screen.graphicText(kDicePitch * p + 35, 409, std::to_string(p + 1), kLabelColour);
    }
  }
  screen.graphicText(543, 409, "2", kLabelColour);
  screen.graphicText(555, 409, "0", kLabelColour);
  screen.setColour(kValueColour);
  ui::printAt(screen, 62, 19, "(10 は Hit A key)"_sj);
  // This key reader refuses nothing: whatever diceOfKey returns is taken as the choice.
  return ui::waitForMeaning(
      ctx, [](const std::string& key) { return std::optional<int>(diceOfKey(key)); },
      [](ui::Click c) { return diceAt(c.x, c.y); });
}

}  // namespace tarno::editor::classes_races
