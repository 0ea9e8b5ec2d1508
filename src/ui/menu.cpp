#include "ui/menu.hpp"

#include "ui/screen_parts.hpp"

namespace tarno::ui {
namespace {
constexpr int kOfferedKeyColour = 6;
constexpr int kRefusedKeyColour = 2;
}  // namespace

void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries) {
  for (const MenuEntry& e : entries) {
    if (e.hidden || e.undrawn) continue;
    if (e.enabled && e.outlineColour) {
      screen.box(e.left, e.top, e.right, e.bottom, *e.outlineColour);
    } else if (e.enabled && e.framed) {
      drawButton(screen, e.left, e.top, e.right, e.bottom);
    }
    const int colour = e.enabled ? e.colour : e.refusedColour;
    if (e.gridKey) {
      const int keyColour = e.enabled ? kOfferedKeyColour : kRefusedKeyColour;
      screen.setColour(e.gridKey->inLabelColour ? colour : keyColour);
      printAt(screen, e.gridKey->column, e.gridKey->row, e.gridKey->text.empty() ? e.area.key : e.gridKey->text);
    }
    if (e.label.empty()) continue;  // another entry's label names it
    if (const std::optional<GraphicLabel>& g = e.graphic) {
      if (g->keyShown) screen.graphicText(g->keyX, g->keyY, g->keyText.empty() ? e.area.key : g->keyText, colour);
      const int down = g->downMagnification == 0 ? g->magnification : g->downMagnification;
      screen.graphicText(g->x, g->y, e.label, colour, g->magnification, down);
      continue;
    }
    screen.setColour(colour);
    printAt(screen, e.column, e.row, e.label);
  }
}

std::vector<ClickArea> menuAreas(std::span<const MenuEntry> entries) {
  std::vector<ClickArea> areas;
  areas.reserve(entries.size());
  for (const MenuEntry& e : entries) {
    if (!e.hidden) areas.push_back(e.area);
  }
  return areas;
}

std::string_view keyAt(std::span<const MenuEntry> entries, int x, int y) {
  for (const MenuEntry& e : entries) {
    if (!e.hidden && e.area.holds(x, y)) return e.area.key;
  }
  return {};
}

std::string waitForEntry(Context& ctx, std::span<const MenuEntry> entries) {
  return waitForKeyOrArea(ctx, menuAreas(entries));
}

}  // namespace tarno::ui
