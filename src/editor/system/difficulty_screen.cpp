#include "editor/system/difficulty_screen.hpp"


#include "editor/system/difficulty_items.hpp"
#include "editor/system/difficulty_list.hpp"
#include "editor/system/list_screen.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::system {
namespace {

/// What an accepted item clears before its editor starts: the prompt rows,
/// the list's boxes and labels, the back button and the top of the values.
void clearForItem(platform::Screen& screen, std::span<const PanelRow>) {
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
  return runListScreen(ctx, state,
                       {difficultyRows(ctx.tables), 58, 22, difficultyItemRefused, false, clearForItem, editDifficultyItem});
}

}  // namespace tarno::editor::system
