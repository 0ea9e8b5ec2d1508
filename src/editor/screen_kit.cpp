#include "editor/screen_kit.hpp"

#include <vector>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "shell/screen_parts.hpp"
#include "shell/title.hpp"

namespace tarno::editor {

void startScreen(platform::Screen& screen, int colour) {
  screen.clear();
  screen.filledBox(0, 0, 639, 431, colour);
  shell::drawTitle(screen);
}

void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries) {
  for (const MenuEntry& e : entries) shell::drawButton(screen, e.x1, e.y1, e.x2, e.y2);
  screen.setColour(6);
  for (const MenuEntry& e : entries) printUtf8(screen, e.column, e.row, e.label);
}

std::string waitForEntry(Context& ctx, std::span<const MenuEntry> entries) {
  std::vector<shell::ClickArea> areas;
  areas.reserve(entries.size());
  for (const MenuEntry& e : entries) areas.push_back(e.area);
  return shell::waitForKeyOrArea(ctx, areas);
}

void printUtf8(platform::Screen& screen, int column, int row, std::string_view utf8) {
  shell::printAt(screen, column, row, sjis::fromUtf8(utf8));
}

}  // namespace tarno::editor
