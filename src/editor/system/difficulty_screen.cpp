#include "editor/system/difficulty_screen.hpp"

#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/difficulty_items.hpp"
#include "editor/system/difficulty_list.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;

constexpr int kBack = 0;

/// The item of a list entry: rows 0-23 are items 1-24, then item Q.
int itemOfEntry(std::size_t entry) { return entry == kDifficultyBackButton ? kBack : static_cast<int>(entry) + 1; }

/// What an accepted item clears before its editor starts: the prompt rows,
/// the list's boxes and labels, the back button and the top of the values.
void clearForItem(platform::Screen& screen) {
  ui::blankRows(screen, 22, 23);
  ui::eraseBox(screen, 0, 0, 308, 431);
  screen.setColour(6);
  ui::eraseBox(screen, 360, 396, 630, 431);
  ui::blankText(screen, 52, 0, 24);
}

}  // namespace

bool difficultyItemRefused(const data::Tables& t, int chosen) {
  if (chosen == item::kClassChange || chosen == item::kClassChangeSpells) return !classChangeUsed(t);
  if (chosen == item::kAgeing || chosen == item::kDescentAgeing) return !ageingUsed(t);
  return false;
}

SystemStep difficultyScreen(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::vector<PanelRow> rows = difficultyRows(t);
  const std::vector<ui::MenuEntry> entries = panelEntries(rows);
  screen.clear();
  drawPanel(screen, rows);
  screen.setColour(7);
  ui::printAt(screen, 58, 22, "どれを変更しますか ?"_sj);

  for (;;) {
    const int chosen = ui::waitForMeaning(
        ctx,
        [&](const std::string& key) {
          state.chosenByKey = 1;
          const std::optional<std::size_t> e = ui::entryOfKey(entries, key);
          return e ? std::optional(itemOfEntry(*e)) : std::nullopt;
        },
        [&](ui::Click c) {
          state.chosenByKey = 0;
          const std::optional<std::size_t> e = ui::entryAt(entries, c.x, c.y);
          return e ? std::optional(itemOfEntry(*e)) : std::nullopt;
        });
    if (chosen == kBack) return SystemStep::Menu;
    if (difficultyItemRefused(t, chosen)) continue;
    clearForItem(screen);
    return editDifficultyItem(ctx, state, chosen);
  }
}

}  // namespace tarno::editor::system
