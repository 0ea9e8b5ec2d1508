/*
 * Draws menus and turns keys and clicks into entries, both from the same list of entries. Drawing
 * goes through the list in order, while the lookups return the first match, so on overlapping
 * areas the earlier entry takes the click. Hidden entries are left out everywhere, but refused
 * ones are still found, and acting on them is up to the caller. The waits are built on these
 * lookups.
 */
#include "ui/menu.hpp"

#include <algorithm>

#include "ui/screen_parts.hpp"

namespace tarno::ui {
namespace {
constexpr int kOfferedKeyColour = 6;
constexpr int kRefusedKeyColour = 2;
}  // namespace

void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries) {
  for (const MenuEntry& e : entries) {
    if (e.hidden || e.undrawn) continue;
    // An outline colour takes precedence over the filled button, even when framed is true.
    if (e.enabled && e.outlineColour) {
      screen.box(e.left, e.top, e.right, e.bottom, *e.outlineColour);
    } else if (e.enabled && e.framed) {
      drawButton(screen, e.left, e.top, e.right, e.bottom);
    }
    const int colour = e.enabled ? e.colour : e.refusedColour;
    // The grid key comes before the test for an empty label, so an entry named by another's label
    // still shows its key.
    if (e.gridKey) {
      const int keyColour = e.enabled ? kOfferedKeyColour : kRefusedKeyColour;
      screen.setColour(e.gridKey->inLabelColour ? colour : keyColour);
      printAt(screen, e.gridKey->column, e.gridKey->row, e.gridKey->text.empty() ? e.area.key : e.gridKey->text);
    }
    // This also skips the graphic part, so a graphic key is not drawn for an entry without a
    // label.
    if (e.label.empty()) continue;  // another entry's label names it
    if (const std::optional<GraphicLabel>& g = e.graphic) {
      if (g->keyShown) screen.graphicText(g->keyX, g->keyY, g->keyText.empty() ? e.area.key : g->keyText, colour);
      // With magnification 2 and downMagnification 1 a label is twice as wide but of normal
      // height; with 0 it would be doubled both ways.
      const int down = g->downMagnification == 0 ? g->magnification : g->downMagnification;
      screen.graphicText(g->x, g->y, e.label, colour, g->magnification, down);
      continue;
    }
    screen.setColour(colour);
    printAt(screen, e.column, e.row, e.label);
  }
}

void drawMenu(platform::Screen& screen, std::span<const MenuEntry> entries, std::span<const MenuCaption> captions) {
  drawMenu(screen, entries);
  for (const MenuCaption& c : captions) {
    // names is used as an index without a check, so it must be a place within this same list.
    const bool refused = c.names && !entries[*c.names].enabled;
    screen.graphicText(c.x, c.y, c.text, refused ? entries[*c.names].refusedColour : c.colour);
  }
}

// Since hidden entries are skipped, a position in the result need not equal the entry's place in
// the menu.
std::vector<ClickArea> menuAreas(std::span<const MenuEntry> entries) {
  std::vector<ClickArea> areas;
  areas.reserve(entries.size());
  for (const MenuEntry& e : entries) {
    if (!e.hidden) areas.push_back(e.area);
  }
  return areas;
}

// The view refers to the entry's own key text, so it must be copied if it is to outlive the
// entries.
std::string_view keyAt(std::span<const MenuEntry> entries, int x, int y) {
  const std::optional<std::size_t> at = entryAt(entries, x, y);
  return at ? entries[*at].area.key : std::string_view();
}

std::optional<std::size_t> entryAt(std::span<const MenuEntry> entries, int x, int y) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].hidden && entries[i].area.holds(x, y)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> entryOfKey(std::span<const MenuEntry> entries, std::string_view key) {
  // Without this, an empty key would match an entry whose own key is empty.
  if (key.empty()) return std::nullopt;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MenuEntry& e = entries[i];
    if (e.hidden) continue;
    if (key == e.area.key || std::ranges::find(e.otherKeys, key) != e.otherKeys.end()) return i;
  }
  return std::nullopt;
}

std::string_view entryKeyOf(std::span<const MenuEntry> entries, std::string_view key) {
  const std::optional<std::size_t> at = entryOfKey(entries, key);
  return at ? entries[*at].area.key : std::string_view();
}

std::string waitForEntry(Context& ctx, std::span<const MenuEntry> entries) {
  return waitForKeyOrArea(ctx, menuAreas(entries));
}

std::string waitForEntryKey(Context& ctx, std::span<const MenuEntry> entries) {
  // The lookups report no match as an empty key; turning that into nullopt makes waitForMeaning go
  // on waiting. A match is copied into a string of its own.
  const auto chosen = [](std::string_view key) { return key.empty() ? std::nullopt : std::optional<std::string>(key); };
  return waitForMeaning(
      ctx, [&](const std::string& key) { return chosen(entryKeyOf(entries, key)); },
      [&](Click c) { return chosen(keyAt(entries, c.x, c.y)); });
}

}  // namespace tarno::ui
