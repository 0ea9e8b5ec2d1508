/// The walk screen's click regions: which key a click stands for.
#pragma once

#include <string>

#include "ui/menu.hpp"

namespace tarno::dungeon {

/// What a click on the walk screen means: a key of the walking input, the
/// test play's direct move or display switch, or nothing.
struct WalkClick {
  enum class Kind { Key, DirectMove, DisplaySwitch, Nothing };
  Kind kind = Kind::Nothing;
  std::string key{};
};

/// The click at (x, y) with the test-play state (`pb::kTestPlayState`) and
/// whether the map is offered: the centre split by its diagonals into step
/// forward, turn left, right and around; the bands around it; the corners
/// for straight on, the door, the camp and the map or display switch.
WalkClick walkClick(int x, int y, int testPlayState, bool mapOffered);

/// The 2D test play's "直接移動" button over the map: drawn, erased and
/// hit-tested from this one description.
const ui::MenuEntry& directMoveButton();

}  // namespace tarno::dungeon
