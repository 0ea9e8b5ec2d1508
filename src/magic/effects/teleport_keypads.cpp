#include "magic/effects/teleport_keypads.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "data/line_format.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::magic::effects {
namespace {

constexpr int kLabelColour = 13;
constexpr int kPitch = 56;  ///< one column of buttons
constexpr int kColumns = 10;
constexpr int kButtonWidth = 36;
constexpr int kButtonHeight = 28;

// The floor keypad: the up buttons from the band at y 293 upwards, the down
// buttons from the band at y 329 downwards; a click's band is read from y
// alone, so the bands meet at the thresholds between the rows.
constexpr int kUpTop = 293;
constexpr int kDownTop = 329;
constexpr int kRowPitch = 36;
constexpr std::array<int, 7> kFloorBandEdges{221, 253, 289, 326, 362, 398, 430};  ///< up 20s, up 10s, up, down ...

// The distance keypad's rows, top to bottom: y of the outline, of the labels,
// the first value and the keys from the first column on.
struct DistanceRow {
  int top, labelY, firstValue, columns;
  const char* keys;
  int clickTop, clickBottom;
};
constexpr std::array<DistanceRow, 4> kDistanceRows{{
    {293, 298, 10, 10, "ABCDEFGHIJ", 293, 324},
    {329, 334, 0, 10, "0123456789", 325, 360},
    {365, 369, -10, 10, "TSRQPONMLK", 361, 397},
    {401, 406, -19, 9, "%$#ZYXWVU", 398, 429},
}};
/// Beside the last row's empty tenth place, the third row's last button
/// counts only down to here.
constexpr int kEmptyPlaceTop = 393;
constexpr int kEmptyPlaceLeft = 547;

std::string label(int value) { return data::singleText(static_cast<float>(value)); }

}  // namespace

Keypad floorKeypad(int depth) {
  Keypad keypad;
  for (int i = 0; i < depth; ++i) {
    const int m = i % kColumns;
    const int n = i / kColumns;
    const int upLeft = kPitch + kPitch * m;
    const int upTop = kUpTop - kRowPitch * n;
    const int upBand = 2 - n;  // the band index from the top
    keypad.push_back({upLeft, upTop, upLeft + kButtonWidth, upTop + kButtonHeight, upLeft, kFloorBandEdges[upBand],
                      upLeft + kButtonWidth, kFloorBandEdges[upBand + 1] - 1, i + 1, (i < 9 ? 67 : 59) + kPitch * m,
                      298 - kRowPitch * n});
    const int downLeft = 560 - kPitch * m;
    const int downTop = kDownTop + kRowPitch * n;
    const int downBand = 4 + n;
    keypad.push_back({downLeft, downTop, downLeft + kButtonWidth, downTop + kButtonHeight, downLeft,
                      kFloorBandEdges[downBand - 1], downLeft + kButtonWidth, kFloorBandEdges[downBand] - 1, -i,
                      (i < 10 ? 571 : 563) - kPitch * m, 334 + kRowPitch * n});
  }
  return keypad;
}

const Keypad& distanceKeypad() {
  static const Keypad keypad = [] {
    Keypad buttons;
    for (std::size_t r = 0; r < kDistanceRows.size(); ++r) {
      const DistanceRow& row = kDistanceRows[r];
      const bool digits = row.firstValue == 0;
      for (int k = 1; k <= row.columns; ++k) {
        const int left = kPitch * k + 6;
        const int value = row.firstValue + k - 1;
        const bool threeWide = value <= -10;  // "-10" and below: the label starts one place left
        const int clickBottom = left >= kEmptyPlaceLeft ? std::min(row.clickBottom, kEmptyPlaceTop) : row.clickBottom;
        const std::string key(1, row.keys[k - 1]);
        buttons.push_back({left, row.top, left + kButtonWidth, row.top + kButtonHeight, left, row.clickTop,
                           left + kButtonWidth, clickBottom, value, kPitch * k + (threeWide || r == 0 ? 9 : 17),
                           row.labelY, digits ? label(value) : key, kPitch * k - (digits ? 15 : 7), row.labelY});
      }
    }
    return buttons;
  }();
  return keypad;
}

void drawKeypad(platform::Screen& screen, const Keypad& keypad) {
  for (const KeypadButton& b : keypad) {
    ui::drawButton(screen, b.left, b.top, b.right, b.bottom);
    if (!b.key.empty()) screen.graphicText(b.keyX, b.keyY, b.key, kLabelColour);
    screen.graphicText(b.labelX, b.labelY, label(b.value), kLabelColour);
  }
}

std::optional<int> clickedValue(const Keypad& keypad, int x, int y) {
  for (const KeypadButton& b : keypad)
    if (x >= b.clickLeft && x <= b.clickRight && y >= b.clickTop && y <= b.clickBottom) return b.value;
  return std::nullopt;
}

std::optional<int> keyedValue(const Keypad& keypad, std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  for (const KeypadButton& b : keypad) {
    if (b.key.empty()) continue;
    // The digit keys are shown as number text (" 5"); the key is the digit.
    if (b.key.back() == upper) return b.value;
  }
  return std::nullopt;
}

}  // namespace tarno::magic::effects
