// The mode choice.

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;

const std::array<ui::MenuEntry, 3>& modeEntries() {
  static const std::array<ui::MenuEntry, 3> entries{{
      {462, 129, 562, 176, {462, 129, 562, 176, "1"}, 56, 8, "1  壁の変更"_sj},
      {462, 183, 562, 230, {462, 183, 562, 230, "2"}, 56, 11, "2  床の変更"_sj},
      {462, 237, 562, 284, {462, 237, 562, 284, "3"}, 56, 14, "3  部屋の変更"_sj},
  }};
  return entries;
}

}  // namespace

// With `full` false the grid is taken to be on the screen already and just the panel is cleared.
// The loop ends only on one of the three entries.
MapStep modeChoice(Context& ctx, MapState& state, bool full) {
  platform::Screen& screen = ctx.io.screen();
  if (full) {
    screen.clear();
    gridDraw(ctx, state);
  }
  panelClear(ctx, state);
  // This 7 by 7 box is where previewOn draws its triangle before the line about the 3D view, so
  // that mark does not outlive the preview.
  screen.filledBox(34, 23, 40, 29, 0);
  screen.setColour(7);
  ui::printAt(screen, 55, 4, "どれにしますか ?"_sj);
  ui::drawMenu(screen, modeEntries());
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, modeEntries());
    if (key != "1" && key != "2" && key != "3") continue;
    // The entry numbers are the EditMode values, so "2" gives kEventMode; with other keys refused
    // above, the default case can only be kRoomMode.
    state.editMode = ui::keyValue(key);
    screen.filledBox(462, 129, 562, 284, 0);
    switch (state.editMode) {
      case kWallMode: return MapStep::WallMode;
      case kEventMode: return MapStep::EventMode;
      default: return MapStep::RoomMode;
    }
  }
}

}  // namespace tarno::editor::map
