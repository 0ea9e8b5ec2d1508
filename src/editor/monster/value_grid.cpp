#include "editor/monster/value_grid.hpp"

#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

/// The slot of a grid that tests x only: the column as the picker finds it
/// on its first row, the row counted from y 196 in 36-pixel bands, rounded
/// towards minus infinity (negative above the grid).
int slotAtAnyHeight(int x, int y) {
  constexpr int kFirstRowY = 202;
  constexpr int kBandStart = 196;
  constexpr int kPitch = 36;
  constexpr int kPerRow = 17;
  const int column = gridValueAt(x, kFirstRowY);
  if (column < 0) return -1;
  const int offset = y - kBandStart;
  const int row = offset >= 0 ? offset / kPitch : -((-offset + kPitch - 1) / kPitch);
  return kPerRow * row + column;
}

}  // namespace

std::vector<GridSlot> numberSlots(int first, int last) {
  std::vector<GridSlot> slots;
  for (int v = first; v <= last; ++v) slots.push_back({v, v, data::singleText(static_cast<float>(v)), gridLabelShift(v)});
  return slots;
}

void drawValueGrid(platform::Screen& screen, const ValueGrid& grid) {
  for (const GridSlot& s : grid.slots) drawGridPlace(screen, s.slot, s.label, s.labelShift);
  for (const GridBox& b : grid.boxes) {
    ui::drawButton(screen, b.outline.left, b.outline.top, b.outline.right, b.outline.bottom);
    if (!b.label.empty()) screen.graphicText(b.labelX, b.labelY, b.label, 13, b.magnification, b.magnification);
  }
}

std::optional<int> valueAt(const ValueGrid& grid, int x, int y) {
  for (const GridBox& b : grid.boxes) {
    if (b.outline.contains(x, y)) return b.value;
  }
  const int slot = grid.anyHeight ? slotAtAnyHeight(x, y) : gridValueAt(x, y);
  for (const GridSlot& s : grid.slots) {
    if (s.slot == slot) return s.value;
  }
  return std::nullopt;
}

int askOnValueGrid(Context& ctx, const ValueGrid& grid) {
  drawValueGrid(ctx.io.screen(), grid);
  return ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<int>{}; },
      [&](ui::Click c) { return valueAt(grid, c.x, c.y); });
}

}  // namespace tarno::editor::monster
