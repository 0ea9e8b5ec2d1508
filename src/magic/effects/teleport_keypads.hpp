/// The teleport's two keypads, each described once: every button's outline,
/// the area a click on it counts in, its value and label, and on the distance
/// keypad the key that chooses it. The same description draws the keypad and
/// reads the clicks and keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.hpp"

namespace tarno::magic::effects {

struct KeypadButton {
  int left, top, right, bottom;                   ///< the outline
  int clickLeft, clickTop, clickRight, clickBottom;  ///< where a click chooses it, edges included
  int value;
  int labelX, labelY;   ///< the value's label
  std::string key{};    ///< the key shown beside it; empty on the floor keypad
  int keyX = 0, keyY = 0;
};

using Keypad = std::vector<KeypadButton>;

/// The floors-up keypad of a dungeon `depth` floors deep (at most 30): up
/// buttons 1 to depth, down buttons 0 to 1 − depth.
Keypad floorKeypad(int depth);
/// The distance keypad: −19 to 19 in four rows.
const Keypad& distanceKeypad();

/// Draws every button: the outline, the value and the key as graphic text.
void drawKeypad(platform::Screen& screen, const Keypad& keypad);

/// The value of the button whose click area holds (x, y); none between or
/// beside the buttons.
std::optional<int> clickedValue(const Keypad& keypad, int x, int y);
/// The value of the button of `key`, in either case; none for other keys.
std::optional<int> keyedValue(const Keypad& keypad, std::string_view key);

}  // namespace tarno::magic::effects
