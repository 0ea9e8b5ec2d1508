/*
 * Draws the slot boxes and works out their click areas from the same layout, with the column as
 * slot % 9 and the row as slot / 9, so that boxes and areas line up. The choice grid adds its "0"
 * button to both, and `keyOfSlot` supplies the keys that `slotOfKey` turns back into slots.
 */
#include "ui/slot_grid.hpp"

#include <array>

#include "data/line_format.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "platform/keys.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::ui {
namespace {

// The size of a text cell in pixels, which turns a pitch in pixels into text columns and rows.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 18;
constexpr int kOpenName = 13;
constexpr int kClosed = 4;
constexpr int kFill = 1;

}  // namespace

void drawSlotGrid(platform::Screen& screen, const SlotGridLayout& g, int count,
                  const std::function<SlotLook(int slot)>& lookOf) {
  for (int slot = 0; slot < count; ++slot) {
    const int c = slot % kSlotGridColumns;
    const int r = slot / kSlotGridColumns;
    const int x = g.left + g.pitchX * c;
    const int y = g.top + g.pitchY * r;
    const SlotLook look = lookOf(slot);
    const bool open = look.state == SlotState::Open;
    const int closed = look.state == SlotState::NotAvailable ? kNotOfferedColour : kClosed;
    if (open) {
      drawButton(screen, x, y, x + g.width, y + g.height);
    } else {
      screen.box(x, y, x + g.width, y + g.height, closed);
      // One pixel in on each side, so the fill leaves the outline standing.
      if (g.fillClosed) screen.filledBox(x + 1, y + 1, x + g.width - 1, y + g.height - 1, kFill);
    }
    const std::string name = data::slotCharacter(slot);
    if (!name.empty()) screen.graphicText(x + g.nameDx, y + g.nameDy, name, open ? kOpenName : closed, 4, 2);
    if (look.digit != 0) {
      // Multiplying before dividing keeps rounding from adding up across the grid. In
      // `kChoiceGrid`, slot 10 (column 1, row 1) has its digit at column 9 + 64 / 8 = 17, row 13 +
      // 54 / 18 = 16.
      printAt(screen, g.digitColumn + c * g.pitchX / kCellWidth, g.digitRow + r * g.pitchY / kCellHeight,
              data::printedNumber(look.digit));
    }
  }
}

// The areas view the strings in `keys`, which must outlive them.
std::vector<ClickArea> slotGridAreas(const SlotGridLayout& g, std::span<const std::string> keys) {
  const int cells = static_cast<int>(keys.size());
  const int lastRow = (cells - 1) / kSlotGridColumns;
  // The blank pixel rows between two boxes; the 1 is there because an outline includes its bottom
  // row. `kChoiceGrid` has 54 - 49 - 1 = 4: row 0 then takes clicks down to 251 and row 1 from
  // 252. With an odd gap the upper box gets the extra pixel, so no hole or overlap arises.
  const int gap = g.pitchY - g.height - 1;
  std::vector<ClickArea> areas;
  areas.reserve(keys.size());
  for (int n = 0; n < cells; ++n) {
    const int c = n % kSlotGridColumns;
    const int r = n / kSlotGridColumns;
    const int x = g.left + g.pitchX * c;
    const int y = g.top + g.pitchY * r;
    const int top = r == 0 ? y : y - gap / 2;
    const int bottom = r == lastRow ? y + g.height : y + g.height + gap - gap / 2;
    areas.push_back({x, top, x + g.width, bottom, keys[n]});
  }
  return areas;
}

void drawChoiceGrid(platform::Screen& screen, const std::function<SlotLook(int slot)>& lookOf) {
  drawSlotGrid(screen, kChoiceGrid, data::kSlotCount, lookOf);
  drawButton(screen, 483, 151, 602, 191);
}

const std::vector<ClickArea>& choiceGridAreas() {
  // Static because the areas below, kept for the whole run, view these strings.
  static const std::array<std::string, data::kSlotCount> keys = [] {
    std::array<std::string, data::kSlotCount> k;
    for (int slot = 0; slot < data::kSlotCount; ++slot) k[slot] = keyOfSlot(slot);
    return k;
  }();
  static const std::vector<ClickArea> areas = [] {
    // The "0" button comes first, so slot n stands at index n + 1.
    std::vector<ClickArea> a{{483, 152, 602, 191, "0"}};
    for (const ClickArea& slot : slotGridAreas(kChoiceGrid, keys)) a.push_back(slot);
    return a;
  }();
  return areas;
}

std::string keyOfSlot(int slot) {
  return slot == data::kNamelessSlot ? std::string(1, platform::keycode::kEnter) : data::slotCharacter(slot);
}

std::optional<int> slotOfKey(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char k = key[0];
  if (k == platform::keycode::kEnter) return data::kNamelessSlot;
  // Slot characters are capitals, so "c" is looked up as "C".
  if (k >= 'a' && k <= 'z') return data::slotOfCharacter(std::string(1, static_cast<char>(k - 'a' + 'A')));
  return data::slotOfCharacter(key);
}

}  // namespace tarno::ui
