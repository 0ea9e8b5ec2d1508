#include "editor/system/composition_screen.hpp"

#include <vector>

#include "data/fields/rule_settings.hpp"
#include "data/fields/settings_cells.hpp"
#include "editor/system/composition_items.hpp"
#include "editor/system/composition_panel.hpp"
#include "editor/system/list_screen.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::system {
namespace {

namespace settings = data::settings;

/// What an accepted item leaves for its dialog: the rows' texts on black
/// (without their buttons), the back button gone and rows 22 and 23 blank.
void prepareForDialog(platform::Screen& screen, std::span<const PanelRow> list) {
  ui::eraseBox(screen, 0, 0, 306, 431);
  std::vector<PanelRow> rows(list.begin(), list.end());
  rows.pop_back();
  for (PanelRow& row : rows) row.entry.framed = false;
  drawPanel(screen, rows);
  ui::eraseBox(screen, 0, 414, 472, 431);
  ui::blankText(screen, 0, 22, 78);
  ui::blankText(screen, 0, 23, 79);
}

bool unavailable(const data::Tables& t, int item) { return !compositionItemAvailable(t, item); }

}  // namespace

SystemStep compositionScreen(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  // Without races there is no race to return to after a class change.
  if (data::settings::cells::value(t, settings::kNoRacesCell) == 1) settings::setResetAbilitiesOnClassChange(t, false);
  return runListScreen(ctx, state, {compositionRows(t), 59, 23, unavailable, true, prepareForDialog, editCompositionItem});
}

}  // namespace tarno::editor::system
