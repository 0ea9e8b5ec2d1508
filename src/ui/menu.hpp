/// A menu described once: each entry's button, click area, key, label,
/// colour and whether it is offered, so that the same description draws
/// the menu and is hit-tested by the wait.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "platform/screen.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {

/// Where a label in graphic text stands, for a menu drawn in graphic text
/// rather than on the text grid.
struct GraphicLabel {
  int x, y;           ///< the label's top left pixel
  int magnification;  ///< both ways
  int keyX, keyY;     ///< where the entry's key stands, single size, left of its button
};

struct MenuEntry {
  int left, top, right, bottom;  ///< the button's outline; the fill is one pixel inside
  ClickArea area;                ///< the pixels a click on it may hit (edges included) and its key
  int column = 0, row = 0;       ///< where the label stands on the text grid
  std::string label;             ///< CP932
  int colour = 6;                ///< the label's text colour
  /// An entry that is not offered has no button and its label in text
  /// colour 2. It is still hit-tested: whether it is refused is the
  /// caller's rule.
  bool enabled = true;
  /// Set for a menu in graphic text: the label is graphic text at this place
  /// in `colour` (column and row are not used), after the entry's key.
  std::optional<GraphicLabel> graphic = std::nullopt;
};

/// Draws the entries in order, each its button, its key where a graphic
/// label puts it, and its label.
void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries);

/// The entries' click areas, in order.
std::vector<ClickArea> menuAreas(std::span<const MenuEntry> entries);

/// Waits for a key, or for a click on an entry (which gives its key);
/// clicks elsewhere are ignored.
std::string waitForEntry(Context& ctx, std::span<const MenuEntry> entries);

}  // namespace tarno::ui
