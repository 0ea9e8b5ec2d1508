/*
 * Builds the rows once per visit, draws them and waits until an available item or the back area is
 * chosen. The result is the next step for the caller, so no dialog loops back in here directly.
 * `state.chosenByKey` carries the way of choosing on to the dialogs, which offer typing or
 * clicking accordingly.
 */
#include "editor/system/composition_screen.hpp"

#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/settings_cells.hpp"
#include "editor/system/composition_items.hpp"
#include "editor/system/composition_panel.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

constexpr int kBack = 0;

// Entry 0 is item 1 and entry 23 is item 24; the back button's entry 24 becomes 0, which no item
// uses.
int itemOfEntry(std::size_t entry) { return entry == kCompositionBackButton ? kBack : static_cast<int>(entry) + 1; }

void printPrompt(platform::Screen& screen) { printQuestion(screen, 59, 23, "どれを変更しますか ?"_sj); }

/// What an accepted item leaves for its dialog: the rows' texts on black
/// (without their buttons), the back button gone and rows 22 and 23 blank.
void prepareForDialog(platform::Screen& screen, std::vector<PanelRow> rows) {
  ui::eraseBox(screen, 0, 0, 306, 431);
  // Works on its own copy of the rows, so dropping the back button and the frames leaves the
  // caller's list alone.
  rows.pop_back();
  for (PanelRow& row : rows) row.entry.framed = false;
  drawPanel(screen, rows);
  ui::eraseBox(screen, 0, 414, 472, 431);
  ui::blankText(screen, 0, 22, 78);
  ui::blankText(screen, 0, 23, 79);
}

}  // namespace

SystemStep compositionScreen(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  // Without races there is no race to return to after a class change.
  if (data::settings::cells::value(t, settings::kNoRacesCell) == 1) settings::setResetAbilitiesOnClassChange(t, false);
  const std::vector<PanelRow> rows = compositionRows(t);
  const std::vector<ui::MenuEntry> entries = panelEntries(rows);
  drawPanel(screen, rows);
  printPrompt(screen);

  for (;;) {
    const int chosen = ui::waitForMeaning(
        ctx,
        [&](const std::string& key) -> std::optional<int> {
          // Set on every key, even one that means nothing; the last input before the choice
          // decides.
          state.chosenByKey = 1;
          const std::optional<std::size_t> e = ui::entryOfKey(entries, key);
          if (!e) printPrompt(screen);
          return e ? std::optional(itemOfEntry(*e)) : std::nullopt;
        },
        [&](ui::Click c) -> std::optional<int> {
          state.chosenByKey = 0;
          const std::optional<std::size_t> e = ui::entryAt(entries, c.x, c.y);
          return e ? std::optional(itemOfEntry(*e)) : std::nullopt;
        });
    if (chosen == kBack) return SystemStep::Menu;
    if (!compositionItemAvailable(t, chosen)) {
      printPrompt(screen);
      continue;
    }
    // Needed before the dialog because some, such as the item slots, write on row 23 without
    // clearing the screen.
    prepareForDialog(screen, rows);
    return editCompositionItem(ctx, state, chosen);
  }
}

}  // namespace tarno::editor::system
