#include "ui/menu.hpp"

#include "ui/screen_parts.hpp"

namespace tarno::ui {
namespace {

constexpr int kNotOffered = 2;

}  // namespace

void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries) {
  for (const MenuEntry& e : entries) {
    if (e.enabled) drawButton(screen, e.left, e.top, e.right, e.bottom);
    const int colour = e.enabled ? e.colour : kNotOffered;
    if (const std::optional<GraphicLabel>& g = e.graphic) {
      screen.graphicText(g->keyX, g->keyY, e.area.key, colour);
      screen.graphicText(g->x, g->y, e.label, colour, g->magnification, g->magnification);
      continue;
    }
    screen.setColour(colour);
    printAt(screen, e.column, e.row, e.label);
  }
}

std::vector<ClickArea> menuAreas(std::span<const MenuEntry> entries) {
  std::vector<ClickArea> areas;
  areas.reserve(entries.size());
  for (const MenuEntry& e : entries) areas.push_back(e.area);
  return areas;
}

std::string waitForEntry(Context& ctx, std::span<const MenuEntry> entries) {
  return waitForKeyOrArea(ctx, menuAreas(entries));
}

}  // namespace tarno::ui
