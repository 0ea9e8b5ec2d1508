#include "editor/screen_kit.hpp"

#include <vector>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/title.hpp"

namespace tarno::editor {

void startScreen(platform::Screen& screen, int colour) {
  screen.clear();
  screen.filledBox(0, 0, 639, 431, colour);
  ui::drawTitle(screen);
}

void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries) {
  for (const MenuEntry& e : entries) ui::drawButton(screen, e.x1, e.y1, e.x2, e.y2);
  screen.setColour(6);
  for (const MenuEntry& e : entries) printUtf8(screen, e.column, e.row, e.label);
}

std::string waitForEntry(Context& ctx, std::span<const MenuEntry> entries) {
  std::vector<ui::ClickArea> areas;
  areas.reserve(entries.size());
  for (const MenuEntry& e : entries) areas.push_back(e.area);
  return ui::waitForKeyOrArea(ctx, areas);
}

void printUtf8(platform::Screen& screen, int column, int row, std::string_view utf8) {
  ui::printAt(screen, column, row, sjis::fromUtf8(utf8));
}

}  // namespace tarno::editor
