/// The monster editor's grid of values: boxes in the number picker's grid
/// places, each standing for a value of the use's own, and boxes above the
/// grid; answered by a click only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "platform/geometry.hpp"
#include "platform/screen.hpp"

namespace tarno::editor::monster {

/// A box in the grid place of `slot` (the picker's place of that number).
struct GridSlot {
  int slot;
  int value;
  std::string label;  ///< graphic text, colour 13
  int labelShift;     ///< pixels right of the box's left edge
};

/// A box outside the grid's places, tested before them by its outline.
struct GridBox {
  platform::Rect outline;
  int value;
  std::string label;  ///< graphic text, colour 13, at (labelX, labelY)
  int labelX, labelY;
  int magnification = 1;
};

struct ValueGrid {
  std::vector<GridSlot> slots;
  std::vector<GridBox> boxes;
  /// True for a grid that tests a click's x only: the rows are counted on
  /// above and below the grid, where no slot is offered.
  bool anyHeight = false;
};

/// The slots from `first` to `last`, each standing for its own number and
/// labelled as the number picker labels it.
std::vector<GridSlot> numberSlots(int first, int last);

void drawValueGrid(platform::Screen& screen, const ValueGrid& grid);

/// The value a click at (x, y) chooses: a box by its outline (edges
/// included), else the slot of the picker's grid place the click falls in,
/// when the grid offers it.
std::optional<int> valueAt(const ValueGrid& grid, int x, int y);

/// Draws the grid and waits until a click chooses a value; keys do nothing.
int askOnValueGrid(Context& ctx, const ValueGrid& grid);

}  // namespace tarno::editor::monster
