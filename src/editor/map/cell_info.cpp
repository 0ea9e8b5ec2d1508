/*
 * Prints the cursor's north coordinate before its east one, then passes the square to
 * describeSquare if the inspector mode asks for words.
 */
#include "editor/map/cell_info.hpp"

#include <cstdio>
#include <string>

#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {

void cellInfo(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  char coordinates[8];
  std::snprintf(coordinates, sizeof coordinates, "%2d %2d", state.cursorY, state.cursorX);
  screen.setColour(7);
  ui::printAt(screen, 9, 0, coordinates);
  screen.setColour(6);
  if (state.inspectorMode != kDescribeEvent) return;
  // Descriptions vary in length, so the row is blanked first; otherwise the end of a longer one
  // would remain.
  ui::printAt(screen, 0, 1, std::string(45, ' '));
  ui::printAt(screen, 2, 1, describeSquare(ctx.tables, state.cursorX, state.cursorY, state.editSetting, state.editFloor));
}

}  // namespace tarno::editor::map
