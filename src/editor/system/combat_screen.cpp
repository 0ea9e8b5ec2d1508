#include "editor/system/combat_screen.hpp"

#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "editor/system/combat_list.hpp"
#include "editor/system/combat_rules.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

constexpr int kBack = 0;

int ruleOfEntry(std::size_t entry) { return entry == kCombatBackButton ? kBack : static_cast<int>(entry) + 1; }

/// Spells divided into schools rule out class change: every drawing of the
/// page puts class change off again while they are.
void keepClassChangeOffWithSchools(data::Tables& t) {
  if (cells::value(t, settings::kSpellSchoolsCell) == 1) cells::setValue(t, settings::kNoClassChangeCell, 1);
}

/// What a chosen rule clears before its editor runs: the labels and their
/// boxes, the bottom band short of the back button's right end, and the
/// two bottom rows. The values from column 40 stay, for rules 6 and 7.
void clearForRule(platform::Screen& screen) {
  ui::eraseBox(screen, 0, 0, 306, 431);
  screen.filledBox(0, 414, 456, 431, 0);
  ui::blankText(screen, 0, 22, 78);
  ui::blankText(screen, 0, 23, 79);
}

}  // namespace

SystemStep combatScreen(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  keepClassChangeOffWithSchools(t);
  const std::vector<PanelRow> rows = combatRows(t);
  const std::vector<ui::MenuEntry> entries = panelEntries(rows);
  screen.clear();
  drawPanel(screen, rows);
  screen.setColour(7);
  ui::printAt(screen, 59, 23, "どれを変更しますか ?"_sj);

  for (;;) {
    const int chosen = ui::waitForMeaning(
        ctx,
        [&](const std::string& key) {
          state.chosenByKey = 1;
          const std::optional<std::size_t> e = ui::entryOfKey(entries, key);
          return e ? std::optional(ruleOfEntry(*e)) : std::nullopt;
        },
        [&](ui::Click c) {
          state.chosenByKey = 0;
          const std::optional<std::size_t> e = ui::entryAt(entries, c.x, c.y);
          return e ? std::optional(ruleOfEntry(*e)) : std::nullopt;
        });
    if (chosen == kBack) return SystemStep::Menu;
    if (combatRuleSwitchedOff(t, chosen)) continue;
    clearForRule(screen);
    return editCombatRule(ctx, state, chosen);
  }
}

}  // namespace tarno::editor::system
