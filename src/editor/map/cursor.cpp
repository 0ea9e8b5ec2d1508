/*
 * Keeps the cursor mark in step with the position held in the map state. A move erases the mark
 * and restores the old square, changes the position, then shows the information line and the new
 * mark; erasing has to come first because it finds the old square through the state. cursorKey
 * turns keys and clicks into such moves and still returns the input to its caller.
 */
#include "editor/map/cursor.hpp"

#include "data/fields/floor.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/map/cell_info.hpp"
#include "editor/map/cell_marks.hpp"
#include "platform/keys.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

namespace keycode = platform::keycode;
namespace pb = data::pb;

constexpr int kCursorColour = 11;

struct Step {
  char code;
  char digit;
  int dx, dy;
};

// y grows northwards, so up is +1 although the screen's rows run the other way.
constexpr Step kSteps[] = {
    {keycode::kUp, '8', 0, 1},
    {keycode::kRight, '6', 1, 0},
    {keycode::kLeft, '4', -1, 0},
    {keycode::kDown, '2', 0, -1},
};

void fillMark(Context& ctx, const MapState& state, int colour) {
  ctx.io.screen().filledBox(state.cursorPixelX(), state.cursorPixelY(), state.cursorPixelX() + 6,
                            state.cursorPixelY() + 6, colour);
}

// Adding the side first keeps the remainder from going negative: -1 becomes the last square and
// kGridSide becomes 0.
int wrapped(int v) { return (v + kGridSide) % kGridSide; }

}  // namespace

void cursorErase(Context& ctx, const MapState& state) {
  // The fill takes away whatever lay under the mark, so the mode's own marks are drawn again after
  // it.
  fillMark(ctx, state, 0);
  switch (state.editMode) {
    case kEventMode: cellMarks(ctx, state, state.cursorX, state.cursorY); break;
    case kRoomMode:
      if (static_cast<int>(ctx.tables.FloorMap(state.cursorX, state.cursorY, data::floor::layer::kRoomMark).value()) %
              10 ==
          1) {
        ctx.io.screen().setColour(6);
        ui::printAt(ctx.io.screen(), 2 * state.cursorX + 3, 21 - state.cursorY, "+");
      }
      break;
    default: break;
  }
}

void cursorDraw(Context& ctx, const MapState& state) {
  if (state.wallPreviewOn != 1) fillMark(ctx, state, kCursorColour);
}

void cursorShow(Context& ctx, const MapState& state) {
  cellInfo(ctx, state);
  cursorDraw(ctx, state);
}

void moveCursor(Context& ctx, MapState& state, int x, int y) {
  cursorErase(ctx, state);
  state.cursorX = x;
  state.cursorY = y;
  cursorShow(ctx, state);
}

bool gridSquareAt(int px, int py, int& x, int& y) {
  // The open limits keep the results in 0 to 19: px 19 gives x 0 and 338 gives 19, while py 37
  // gives y 19 and 395 gives 0. On a miss x and y are not touched.
  if (px <= 18 || px >= 339 || py <= 36 || py >= 396) return false;
  x = (px - 19) / 16;
  y = 19 - (py - 36) / 18;
  return true;
}

ui::Input cursorKey(Context& ctx, MapState& state) {
  const ui::Input input = ui::waitForInput(ctx);
  if (input.clicked) {
    int x = 0, y = 0;
    if (gridSquareAt(static_cast<int>(ctx.tables.ParameterBlock(pb::kClickX)),
                     static_cast<int>(ctx.tables.ParameterBlock(pb::kClickY)), x, y)) {
      moveCursor(ctx, state, x, y);
    }
    return input;
  }
  // Empty or longer key strings are no direction and go back to the caller unchanged.
  if (input.key.size() != 1) return input;
  for (const Step& s : kSteps) {
    if (input.key[0] == s.code || input.key[0] == s.digit) {
      moveCursor(ctx, state, wrapped(state.cursorX + s.dx), wrapped(state.cursorY + s.dy));
      break;
    }
  }
  return input;
}

}  // namespace tarno::editor::map
