/// What the editor's screens share: the start of a screen (cleared, filled,
/// the title lines) and menus described once, so that the same description
/// draws a menu and is hit-tested by the wait.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/context.hpp"
#include "ui/waits.hpp"

namespace tarno::platform {
class Screen;
}

namespace tarno::editor {

/// Clears the screen, fills it with `colour` and draws the title lines.
void startScreen(platform::Screen& screen, int colour);

/// A menu entry: its button's outline (the inner box one pixel inside it),
/// the pixels a click on it may hit (edges included) with the key it stands
/// for, and its label (UTF-8) at a text position in text colour 6.
struct MenuEntry {
  int x1, y1, x2, y2;
  ui::ClickArea area;
  int column, row;
  std::string_view label;
};

/// Draws the buttons, then the labels in text colour 6.
void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries);

/// Waits for a key, or for a click on an entry (which gives its key);
/// clicks elsewhere are ignored.
std::string waitForEntry(Context& ctx, std::span<const MenuEntry> entries);

/// Prints `utf8` at (column, row) in the current colour.
void printUtf8(platform::Screen& screen, int column, int row, std::string_view utf8);

}  // namespace tarno::editor
