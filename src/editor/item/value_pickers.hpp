/// The item editor's value pickers. The all-items grid is the editors'
/// number picker with the toggle "全アイテム一括設定" beside its grid: the
/// same places, the same typed path. The signed click grid has negative
/// values in bands above y 196, counted upwards from the middle, and
/// non-negative ones below it on the editors' number grid; optionally the
/// all-items toggle and one more button that answers instead of a value. It
/// takes clicks only, keys staying queued for the next wait. Neither offers
/// a way back.
#pragma once

#include <optional>
#include <string_view>

#include "core/context.hpp"
#include "editor/number_picker.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::item {

/// A value and whether it goes to every item: the toggle's state when the
/// value was chosen, always false for a typed value.
struct GridChoice {
  int value;
  bool allItems = false;
};

/// How the all-items grid's wait treats keys.
enum class GridKeys {
  Dropped,  ///< read and dropped, as the number picker does
  Queued,   ///< not read: they stay for the next wait
};

/// The all-items toggle's click area: x 150-314, y 139-167.
bool onGridToggle(int x, int y);

/// The value from `minimum` to `maximum` whose place on the number picker's
/// grid a click at (x, y) chooses; nothing outside the range.
std::optional<int> gridChoiceAt(int minimum, int maximum, int x, int y);

/// A whole number from `minimum` to `maximum` (within 0-101): typed at
/// `typedAt` when given, through the number picker's typed path, else on
/// its grid with the all-items toggle, keys read and dropped.
GridChoice pickWithAllItems(Context& ctx, int minimum, int maximum, std::optional<TypedCell> typedAt);

/// The grid with the toggle alone, over the screen as it stands; the toggle
/// starts off.
GridChoice clickWithAllItems(Context& ctx, int minimum, int maximum, GridKeys keys);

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
