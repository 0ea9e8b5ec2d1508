/// The grid of the 36 scenario slots, nine boxes a row, each with its slot
/// character: drawn by the scenario choice, the series transfer and the
/// editor's choice of a slot for a new scenario, each with its own place
/// and size; with the click areas and the keys that choose a slot.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {

inline constexpr int kSlotGridColumns = 9;

/// Where and how big a grid's boxes are.
struct SlotGridLayout {
  int left, top;             ///< slot 0's outline
  int width, height;         ///< an outline runs from (x, y) to (x + width, y + height)
  int pitchX, pitchY;        ///< from one slot to the next across and down
  int nameDx, nameDy;        ///< the slot character's place inside the box
  int digitColumn, digitRow;  ///< slot 0's format digit on the text grid; one box on is pitchX / 8 columns, pitchY / 18 rows
  bool fillClosed;           ///< a closed slot's box is filled too
};

/// Whether a slot may be chosen. Open: the outline in colour 15, filled one
/// pixel inside with colour 1, the character in 13. Closed: the outline and
/// the character in 4. Not available (a scenario stands there that this
/// program does not read): as closed, in the colour of a menu entry not
/// offered (`kNotOfferedColour`).
enum class SlotState { Closed, Open, NotAvailable };

/// How one slot looks.
struct SlotLook {
  SlotState state = SlotState::Closed;
  int digit = 0;  ///< the format digit at the box's lower right, in the current text colour; 0 none
};

/// Draws slots 0 to `count` − 1, each as `lookOf` says; the nameless slot
/// has no character.
void drawSlotGrid(platform::Screen& screen, const SlotGridLayout& layout, int count,
                  const std::function<SlotLook(int slot)>& lookOf);

/// The click areas of grid cells 0 to `keys.size()` − 1, each with its key:
/// across, exactly the box; down, the rows share out the gaps between the
/// boxes, the top and bottom rows ending at their boxes' edges.
std::vector<ClickArea> slotGridAreas(const SlotGridLayout& layout, std::span<const std::string> keys);

/// The grid of every slot that the scenario choice and the series transfer
/// share, with the button of "0" (the way back) above its right end.
inline constexpr SlotGridLayout kChoiceGrid{35, 200, 55, 49, 64, 54, 12, 7, 9, 13, false};
/// Draws `kChoiceGrid`'s 36 slots as `lookOf` says, and its "0" button.
void drawChoiceGrid(platform::Screen& screen, const std::function<SlotLook(int slot)>& lookOf);
/// The click areas of the "0" button and of each slot by its key.
const std::vector<ClickArea>& choiceGridAreas();

/// The key that chooses a slot: its character, Enter for the nameless slot.
std::string keyOfSlot(int slot);
/// The slot a key chooses: Enter the nameless slot, a letter of either case
/// slots 9-34, a digit 1-9 slots 0-8.
std::optional<int> slotOfKey(std::string_view key);

}  // namespace tarno::ui
