/// The elevator's floor buttons: where each of the 30 floors stands in the
/// picker, how its label reads, and which floor a click or a key chooses.
#pragma once

#include <string>
#include <string_view>

namespace tarno::dungeon {

struct ElevatorButton {
  int left, top, right, bottom;  ///< the outline, also the click area
  int labelX, labelY;
};

/// The button of floor n (1-30).
ElevatorButton elevatorButton(int n);

/// "n" for floors 1-9, " n" from 10 up.
std::string elevatorLabel(int n);

/// The floor whose area holds (x, y), drawn or not; 0 for the leave area
/// (one pixel right of the drawn leave button); −1 for no area.
int elevatorClick(int x, int y);

/// "0" leaves (0); "1"-"9" choose floors 1-9; "a"/"A" to "u"/"U" floors 10-30;
/// −1 for any other key.
int elevatorKey(std::string_view key);

}  // namespace tarno::dungeon
