/*
 * Draws event letters as pixels and room marks as text over the same grid. A layer value becomes a
 * code in shownEventCode and a letter in eventLetter; the cell functions clear the cell, restore
 * its edge marks and ink the letter, in that order. Since clearing a cell also wipes the cursor
 * mark, a full redraw puts the mark and the cursor square's letters on last.
 */
#include "editor/map/cell_marks.hpp"

#include <cmath>
#include <string>

#include "data/fields/floor.hpp"
#include "data/tables.hpp"
#include "editor/map/cell_info.hpp"
#include "editor/map/grid.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

namespace floor = data::floor;

constexpr int kUnknownCodeColour = 7;
constexpr int kCursorColour = 11;

// Squares are 16 pixels wide with 8 for each setting: x = 3 in setting 1 starts at 48 + 8 + 20 =
// 76.
int letterLeft(int x, int setting) { return 16 * x + 8 * setting + 20; }
// North is up, so y = 0 is the lowest row at pixel 378 and y = 19 the highest at 36.
int letterTop(int y) { return 18 * (21 - y); }
int letterColour(int setting) { return 13 - 4 * setting; }

void blankGridText(Context& ctx) {
  for (int row = 2; row <= 21; ++row) ui::printAt(ctx.io.screen(), 2, row, std::string(40, ' '));
}

void cursorMark(Context& ctx, const MapState& state) {
  ctx.io.screen().filledBox(state.cursorPixelX(), state.cursorPixelY(), state.cursorPixelX() + 6,
                            state.cursorPixelY() + 6, kCursorColour);
}

void inkLetter(Context& ctx, int x, int y, int setting) {
  eventLetter(ctx, shownEventCode(ctx.tables, x, y, setting), letterLeft(x, setting), letterTop(y),
              letterColour(setting));
}

/// The letter of setting `setting` over its cell cleared first, so that a
/// changed event never shows two letters; the edge marks that reach into
/// the cell are drawn again under it, as the grid draws them.
void letterOnClearedCell(Context& ctx, int x, int y, int setting) {
  const int left = letterLeft(x, setting);
  const int top = letterTop(y);
  // Seven pixels wide where the letters stand eight apart, so clearing one setting's cell leaves
  // the other setting's letter whole.
  const PixelBox cell{left, top + 1, left + 6, top + 16};
  ctx.io.screen().filledBox(cell.x1, cell.y1, cell.x2, cell.y2, 0);
  edgeMarksWithin(ctx, x, y, cell);
  inkLetter(ctx, x, y, setting);
}

}  // namespace

int shownEventCode(const data::Tables& t, int x, int y, int setting) {
  // 1203.5 becomes 1204 and gives code 4; -105 gives -5, so callers must expect negative codes.
  const long whole = std::lround(t.FloorMap(x, y, floor::eventLayer(setting)).value());
  return static_cast<int>(whole % 100);
}

void eventLetter(Context& ctx, int code, int left, int top, int colour) {
  if (code == floor::kPlainFloor) return;
  const char letter = floor::eventLetter(code);
  ctx.io.screen().graphicText(left, top, std::string(1, letter), letter == '!' ? kUnknownCodeColour : colour);
}

void cellMark(Context& ctx, const MapState& state, int x, int y) { letterOnClearedCell(ctx, x, y, state.editSetting); }

void cellMarks(Context& ctx, const MapState& state, int x, int y) {
  for (int s = 0; s < floor::kSettingCount; ++s) letterOnClearedCell(ctx, x, y, s);
  // Describes the cursor's square from `state`, whichever square x and y name.
  cellInfo(ctx, state);
}

void gridClear(Context& ctx, const MapState& state) {
  blankGridText(ctx);
  cursorMark(ctx, state);
}

void roomShowMarks(Context& ctx, const MapState& state) {
  gridClear(ctx, state);
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  for (int y = 0; y < kGridSide; ++y) {
    for (int x = 0; x < kGridSide; ++x) {
      // The fraction is dropped and only the units digit counts: 20 is blank, 21 is a room.
      const bool room = static_cast<int>(ctx.tables.FloorMap(x, y, floor::layer::kRoomMark).value()) % 10 != 0;
      ui::printAt(screen, 2 * x + 3, 21 - y, room ? "+" : " ");
    }
  }
}

void roomShowEvents(Context& ctx, const MapState& state) {
  blankGridText(ctx);
  for (int y = 0; y < kGridSide; ++y) {
    for (int x = 0; x < kGridSide; ++x) cellMarks(ctx, state, x, y);
  }
  // The cursor's square shows its letters over the cursor mark.
  cursorMark(ctx, state);
  // Inked without clearing, which would erase the mark just drawn.
  for (int s = 0; s < floor::kSettingCount; ++s) inkLetter(ctx, state.cursorX, state.cursorY, s);
}

}  // namespace tarno::editor::map
