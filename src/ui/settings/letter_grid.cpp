/*
 * Turns a list of drive letters into menu entries, pairing the click areas from `slotGridAreas`
 * with boxes computed from the same layout, so the two stay aligned.
 */
#include <span>
#include <string>
#include <vector>

#include "ui/settings/screens.hpp"
#include "ui/slot_grid.hpp"

namespace tarno::ui::settings {
namespace {

// A pitch of 64 by 50 against boxes of 55 by 45 puts facing sides 9 pixels apart across and 5
// down.
constexpr ui::SlotGridLayout kGrid{.left = 37, .top = 195, .width = 55, .height = 45, .pitchX = 64, .pitchY = 50,
                                   .nameDx = 13, .nameDy = 5, .digitColumn = 0, .digitRow = 0, .fillClosed = false};
constexpr int kLetterColour = 13;
constexpr int kMissingColour = 4;

}  // namespace

// Entry k uses `letters[k]` and `present[k]` unchecked, so both need an element for each area
// returned.
std::vector<ui::MenuEntry> letterGrid(std::span<const std::string> letters, const std::vector<bool>& present) {
  const std::vector<ui::ClickArea> areas = ui::slotGridAreas(kGrid, letters);
  std::vector<ui::MenuEntry> grid;
  grid.reserve(areas.size());
  for (std::size_t k = 0; k < areas.size(); ++k) {
    const int x = kGrid.left + kGrid.pitchX * static_cast<int>(k % ui::kSlotGridColumns);
    const int y = kGrid.top + kGrid.pitchY * static_cast<int>(k / ui::kSlotGridColumns);
    ui::MenuEntry e{.left = x, .top = y, .right = x + kGrid.width, .bottom = y + kGrid.height, .area = areas[k],
                    .label = letters[k], .colour = kLetterColour,
                    .graphic = ui::GraphicLabel{.x = x + kGrid.nameDx, .y = y + kGrid.nameDy, .magnification = 4,
                                                .keyX = 0, .keyY = 0, .keyShown = false, .downMagnification = 2}};
    // Only the colours change: the entry keeps its click area, so refusing a missing letter is
    // left to the caller.
    if (!present[k]) {
      e.outlineColour = kMissingColour;
      e.colour = kMissingColour;
    }
    grid.push_back(std::move(e));
  }
  return grid;
}

}  // namespace tarno::ui::settings
