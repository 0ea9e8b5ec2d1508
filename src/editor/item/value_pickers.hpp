/// The item editor's signed click grid: negative values in bands above
/// y 196, counted upwards from the middle, and non-negative ones below it
/// on the editors' number grid; optionally the all-items toggle and one
/// more button that answers instead of a value. It takes clicks only, keys
/// staying queued for the next wait, and offers no way back.
#pragma once

#include <optional>
#include <string_view>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::item {

/// A button of the prompt band for the digit `v`: x 64v + 2 to 64v + 62,
/// y 395 down to the bottom, its digit magnified 4 × 2 at (64v − 16, 397);
/// the key is the digit's.
ui::MenuEntry digitButton(int v);

/// The values offered: −`negatives` to −1 and `lowest` to `highest`.
struct SignedGrid {
  int negatives;
  int lowest, highest;
  bool toggle = false;  ///< the all-items toggle offered
};

/// The value whose button band a click falls in: columns strictly inside
/// x 36c + 16 to 36c + 46; non-negative rows from y 196 + 36r, negative
/// bands from y 160 − 36j, meeting at y 196; none outside the grid's values.
std::optional<int> signedValueAt(const SignedGrid& grid, int x, int y);

/// The toggle's click area: x from 166, y 121-148.
bool onSignedToggle(int x, int y);

struct SignedChoice {
  std::optional<int> value;  ///< nothing when the extra button was clicked
  bool allItems = false;     ///< the toggle's state when the choice was made
};

/// Draws the grid (and the toggle, and `extra` when given) over the screen
/// as it stands and waits for a click on a value or on `extra`.
SignedChoice pickSigned(Context& ctx, const SignedGrid& grid, const ui::MenuEntry* extra = nullptr);

}  // namespace tarno::editor::item
