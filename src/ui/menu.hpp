/// A menu described once: each entry's button, click area, key, label,
/// colour and whether it is offered, so that the same description draws
/// the menu and is hit-tested by the wait.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.hpp"
#include "platform/screen.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {

/// Where a label in graphic text stands, for a menu drawn in graphic text
/// rather than on the text grid.
struct GraphicLabel {
  int x, y;           ///< the label's top left pixel
  int magnification;  ///< across, and down unless `downMagnification` is set
  int keyX, keyY;     ///< where the entry's key stands, single size, left of its button
  bool keyShown = true;       ///< false: the label alone (it holds the key itself, or none)
  int downMagnification = 0;  ///< 0: as across
  std::string keyText = {};   ///< what stands at the key's place; empty: the entry's key
};

/// Where an entry's key stands on the text grid, apart from its label: in
/// text colour 6 while the entry is offered, in 2 when it is not.
struct GridKey {
  int column, row;
  std::string text = {};       ///< what stands there; empty: the entry's key
  bool inLabelColour = false;  ///< in the label's colour, offered or not, instead
};

/// The colour of what is not offered: a menu entry's label, unless the
/// entry says otherwise, and a slot of the slot grid that is not available.
inline constexpr int kNotOfferedColour = 2;

struct MenuEntry {
  int left, top, right, bottom;  ///< the button's outline; the fill is one pixel inside
  ClickArea area;                ///< the pixels a click on it may hit (edges included) and its key
  int column = 0, row = 0;       ///< where the label stands on the text grid
  std::string label;             ///< CP932; empty where another entry's label names this one too
  int colour = 6;                ///< the label's text colour
  /// An entry that is not offered has no button and its label in
  /// `refusedColour`. It is still hit-tested: whether it is refused is the
  /// caller's rule.
  bool enabled = true;
  /// Set for a menu in graphic text: the label is graphic text at this place
  /// in `colour` (column and row are not used), after the entry's key.
  std::optional<GraphicLabel> graphic = std::nullopt;
  /// A hidden entry is neither drawn nor hit-tested.
  bool hidden = false;
  /// The label's colour when the entry is not offered; a label that keeps
  /// its colour sets it to `colour`.
  int refusedColour = kNotOfferedColour;
  /// An undrawn entry shows nothing, yet a click on its area is still taken,
  /// for the caller to refuse or act on.
  bool undrawn = false;
  /// False for a row of a panel its caller draws whole (a legend): the
  /// entry has no button of its own, only its label.
  bool framed = true;
  /// Set for a frame drawn as its outline alone, in this graphics colour,
  /// with no box filled inside.
  std::optional<int> outlineColour = std::nullopt;
  /// Set for a key printed on the text grid beside the button.
  std::optional<GridKey> gridKey = std::nullopt;
  /// Keys besides `area.key` that choose the entry (a letter of either
  /// case, a mnemonic); the wait for an entry's key gives `area.key` for them.
  std::vector<std::string_view> otherKeys = {};
};

/// A text in graphic text that no one entry owns: it may run across several
/// buttons. Captions are drawn after every entry, so that no button covers
/// them; one that names an entry takes that entry's refused colour while the
/// entry is not offered.
struct MenuCaption {
  int x, y;  ///< the text's top left pixel, single size
  std::string text;
  int colour = 13;
  std::optional<std::size_t> names = std::nullopt;  ///< the entry's place in its menu
};

/// Draws the entries in order, each its button (or outline), its key where a
/// graphic label or a grid key puts it, and its label; hidden and undrawn
/// entries are left out.
void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries);

/// Draws the entries, then the captions over them.
void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries, std::span<const MenuCaption> captions);

/// The click areas of the entries not hidden (undrawn ones included), in order.
std::vector<ClickArea> menuAreas(std::span<const MenuEntry> entries);

/// The key of the first entry not hidden whose click area holds (x, y);
/// empty when none does.
std::string_view keyAt(std::span<const MenuEntry> entries, int x, int y);

/// The place of the first entry not hidden whose click area holds (x, y).
std::optional<std::size_t> entryAt(std::span<const MenuEntry> entries, int x, int y);

/// The place of the first entry not hidden that `key` chooses, by its own
/// key or one of its other keys; an empty key chooses none.
std::optional<std::size_t> entryOfKey(std::span<const MenuEntry> entries, std::string_view key);

/// The key of the entry `key` chooses (`entryOfKey`); empty when none does.
std::string_view entryKeyOf(std::span<const MenuEntry> entries, std::string_view key);

/// Waits for a key, or for a click on an entry (which gives its key);
/// clicks elsewhere are ignored.
std::string waitForEntry(Context& ctx, std::span<const MenuEntry> entries);

/// Waits for a key that chooses an entry (`entryKeyOf`) or a click on an
/// entry; other keys and clicks are ignored. Returns the entry's own key.
std::string waitForEntryKey(Context& ctx, std::span<const MenuEntry> entries);

}  // namespace tarno::ui
