#include "editor/map/cell_marks.hpp"

#include <cmath>
#include <string>

#include "data/fields/floor.hpp"
#include "data/tables.hpp"
#include "editor/map/cell_info.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

namespace floor = data::floor;

constexpr int kUnknownCodeColour = 7;
constexpr int kCursorColour = 11;

int letterLeft(int x, int setting) { return 16 * x + 8 * setting + 20; }
int letterTop(int y) { return 18 * (21 - y); }
int letterColour(int setting) { return 13 - 4 * setting; }

}  // namespace

int shownEventCode(const data::Tables& t, int x, int y, int setting) {
  const long whole = std::lround(t.FloorMap(x, y, floor::eventLayer(setting)).value());
  return static_cast<int>(whole % 100);
}

void eventLetter(Context& ctx, int code, int left, int top, int colour) {
  if (code == floor::kPlainFloor) return;
  const char letter = floor::eventLetter(code);
  ctx.io.screen().graphicText(left, top, std::string(1, letter), letter == '!' ? kUnknownCodeColour : colour);
}

void cellMark(Context& ctx, const MapState& state, int x, int y) {
  const int s = state.editSetting;
  const int left = letterLeft(x, s);
  const int top = letterTop(y);
  ctx.io.screen().filledBox(left, top + 1, left + 6, top + 16, 0);
  eventLetter(ctx, shownEventCode(ctx.tables, x, y, s), left, top, letterColour(s));
}

void cellMarks(Context& ctx, const MapState& state, int x, int y) {
  for (int s = 0; s < floor::kSettingCount; ++s) {
    eventLetter(ctx, shownEventCode(ctx.tables, x, y, s), letterLeft(x, s), letterTop(y), letterColour(s));
  }
  cellInfo(ctx, state);
}

void gridClear(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  for (int row = 2; row <= 21; ++row) ui::printAt(screen, 2, row, std::string(40, ' '));
  screen.filledBox(state.cursorPixelX(), state.cursorPixelY(), state.cursorPixelX() + 6, state.cursorPixelY() + 6,
                   kCursorColour);
}

void roomShowMarks(Context& ctx, const MapState& state) {
  gridClear(ctx, state);
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  for (int y = 0; y < kGridSide; ++y) {
    for (int x = 0; x < kGridSide; ++x) {
      const bool room = static_cast<int>(ctx.tables.FloorMap(x, y, floor::layer::kRoomMark).value()) % 10 != 0;
      ui::printAt(screen, 2 * x + 3, 21 - y, room ? "+" : " ");
    }
  }
}

void roomShowEvents(Context& ctx, const MapState& state) {
  gridClear(ctx, state);
  for (int y = 0; y < kGridSide; ++y) {
    for (int x = 0; x < kGridSide; ++x) cellMarks(ctx, state, x, y);
  }
}

}  // namespace tarno::editor::map
