#include "editor/system/combat_screen.hpp"


#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "editor/system/combat_list.hpp"
#include "editor/system/combat_rules.hpp"
#include "editor/system/list_screen.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::system {
namespace {

namespace settings = data::settings;
namespace cells = data::settings::cells;

/// Spells divided into schools rule out class change: every drawing of the
/// page puts class change off again while they are.
void keepClassChangeOffWithSchools(data::Tables& t) {
  if (cells::value(t, settings::kSpellSchoolsCell) == 1) cells::setValue(t, settings::kNoClassChangeCell, 1);
}

/// What a chosen rule clears before its editor runs: the labels and their
/// boxes, the bottom band short of the back button's right end, and the
/// two bottom rows. The values from column 40 stay, for rules 6 and 7.
void clearForRule(platform::Screen& screen, std::span<const PanelRow>) {
  ui::eraseBox(screen, 0, 0, 306, 431);
  screen.filledBox(0, 414, 456, 431, 0);
  ui::blankText(screen, 0, 22, 78);
  ui::blankText(screen, 0, 23, 79);
}

}  // namespace

SystemStep combatScreen(Context& ctx, SystemState& state) {
  keepClassChangeOffWithSchools(ctx.tables);
  return runListScreen(ctx, state, {combatRows(ctx.tables), 59, 23, combatRuleSwitchedOff, false, clearForRule, editCombatRule});
}

}  // namespace tarno::editor::system
