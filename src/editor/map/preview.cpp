/*
 * Shows the corridor as seen from the cursor's square in the panel beside the grid, and turns keys
 * and clicks into turns and steps. The position lives in MapState and the facing in the editor
 * parameter block; previewDraw copies the position there too, because the view is drawn from the
 * tables alone. previewOn comes first, since it sets the facing and draws the buttons. After that
 * previewKey waits for input, moves the viewer where the input asks for it, and tells the caller
 * what is left to act on.
 */
#include "editor/map/preview.hpp"

#include <array>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/map/cursor.hpp"
#include "platform/keys.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "views/corridor_view.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace epb = data::epb;
namespace pb = data::pb;
namespace keycode = platform::keycode;

constexpr int kMarkerColour = 11;
// The view mode is switched by subtracting it from this value, so it alternates between 0 and 99.
constexpr int kDarknessShown = 99;
constexpr int kFacings = 4;

// Clockwise from north, which lets a turn be an addition modulo 4; the same numbers index the
// direction names.
enum Facing { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

/// The command buttons: forward, turn right, turn left, turn about.
const std::array<ui::MenuEntry, 4>& commandEntries() {
  static const std::array<ui::MenuEntry, 4> entries{{
      {368, 324, 464, 341, {368, 324, 464, 341, "8"}, 48, 18, "前に進む    ↑ Key  or  ８ Key"_sj},
      {368, 342, 464, 359, {368, 342, 464, 359, "6"}, 48, 19, "右を向く    → Key  or  ６ Key"_sj},
      {368, 360, 464, 377, {368, 360, 464, 377, "4"}, 48, 20, "左を向く    ← Key  or  ４ Key"_sj},
      {368, 378, 464, 395, {368, 378, 464, 395, "2"}, 48, 21, "後を向く    ↓ Key  or  ２ Key"_sj},
  }};
  return entries;
}

/// The button under the view that closes it.
const ui::MenuEntry& closeEntry() {
  static const ui::MenuEntry entry{392, 414, 582, 431, {392, 414, 582, 431, "P"}, 0, 0, "コマンド一覧の表示"_sj, 13,
                                   true,
                                   ui::GraphicLabel{.x = 400, .y = 414, .magnification = 1, .keyX = 0, .keyY = 0,
                                                    .keyShown = false}};
  return entry;
}

/// The darkness button, its words naming what it does next.
ui::MenuEntry darkEntry(const data::Tables& t) {
  // Built anew on each call, unlike the other buttons, because its words depend on the current
  // view mode.
  const bool shown = num::whole(t.ParameterBlock(pb::kViewMode)) == kDarknessShown;
  return {392, 70, 582, 90, {392, 70, 582, 90, "M"}, 51, 4,
          shown ? "暗闇を表示しない      (M Key)"_sj : "暗闇を表示する        (M Key)"_sj};
}

/// The key of the preview's button under a click, or empty.
std::string clickKey(const data::Tables& t, int x, int y) {
  // The first list with a button under the point wins. "O" and "Q" come from the wall mode's
  // bottom buttons, which stay in use during the preview.
  const std::array<ui::MenuEntry, 2> own{closeEntry(), darkEntry(t)};
  std::string key(ui::keyAt(own, x, y));
  if (key.empty()) key = ui::keyAt(wallBottomEntries(), x, y);
  if (key.empty()) key = ui::keyAt(commandEntries(), x, y);
  return key;
}

int facing(const data::Tables& t) { return num::whole(t.EditorParameterBlock(epb::kViewerFacing)); }

/// The triangle pointing in `f` inside the 7 × 7 box at (x, y), drawn on
/// the box blanked first.
void triangle(platform::Screen& screen, int x, int y, int f) {
  screen.filledBox(x, y, x + 6, y + 6, 0);
  // The first corner is repeated as the fourth point to close the outline.
  std::array<platform::Point, 4> p;
  switch (f) {
    case kNorth: p = {{{x + 3, y}, {x, y + 6}, {x + 6, y + 6}, {x + 3, y}}}; break;
    case kEast: p = {{{x + 6, y + 3}, {x, y}, {x, y + 6}, {x + 6, y + 3}}}; break;
    case kSouth: p = {{{x, y}, {x + 3, y + 6}, {x + 6, y}, {x, y}}}; break;
    default: p = {{{x, y + 3}, {x + 6, y + 6}, {x + 6, y}, {x, y + 3}}}; break;
  }
  screen.filledPolygon(p, kMarkerColour);
}

void cursorTriangle(Context& ctx, const MapState& state) {
  triangle(ctx.io.screen(), state.cursorPixelX(), state.cursorPixelY(), facing(ctx.tables));
}

/// A turn or a step for the key, done; false for any other key.
bool turnOrStep(Context& ctx, MapState& state, const std::string& key) {
  if (key.size() != 1) return false;
  data::Tables& t = ctx.tables;
  const char k = key[0];
  int turn = -1;
  // A left turn is three right turns: from north, (0 + 3) % 4 is west; from east, (1 + 3) % 4 is
  // north.
  if (k == keycode::kLeft || k == '4') turn = 3;
  if (k == keycode::kRight || k == '6') turn = 1;
  if (k == keycode::kDown || k == '2') turn = 2;
  if (turn > 0) {
    t.EditorParameterBlock(epb::kViewerFacing) = (facing(t) + turn) % kFacings;
  } else if (k == keycode::kUp || k == '8') {
    // The mark is blanked while the cursor still names the old square; after the move its pixels
    // could no longer be found from the state.
    ctx.io.screen().filledBox(state.cursorPixelX(), state.cursorPixelY(), state.cursorPixelX() + 6,
                              state.cursorPixelY() + 6, 0);
    // The step is always taken, through walls and doors, and wraps.
    switch (facing(t)) {
      case kNorth: state.cursorY = (state.cursorY + 1) % kGridSide; break;
      case kEast: state.cursorX = (state.cursorX + 1) % kGridSide; break;
      // Adding 19 instead of subtracting 1 keeps the remainder from going negative: from 0 the
      // cursor goes to 19, from 5 to 4.
      case kSouth: state.cursorY = (state.cursorY + kGridSide - 1) % kGridSide; break;
      default: state.cursorX = (state.cursorX + kGridSide - 1) % kGridSide; break;
    }
  } else {
    return false;
  }
  // Shared by turns and steps: the triangle shows the new facing or square, then the view is drawn
  // from it.
  cursorTriangle(ctx, state);
  previewDraw(ctx, state);
  return true;
}

}  // namespace

void darkButton(Context& ctx) {
  const ui::MenuEntry entry = darkEntry(ctx.tables);
  ui::drawMenu(ctx.io.screen(), std::span(&entry, 1));
}

void switchDarkness(Context& ctx) {
  data::Tables& t = ctx.tables;
  // 0 becomes 99 and 99 becomes 0. Only the button is redrawn here, with its words changed to the
  // opposite action.
  t.ParameterBlock(pb::kViewMode) = kDarknessShown - num::whole(t.ParameterBlock(pb::kViewMode));
  darkButton(ctx);
}

void previewDraw(Context& ctx, const MapState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::printAt(screen, 54, 2, t.DirectionNames(facing(t)) + " を向いています"_sj);
  // drawCorridorView receives no MapState, so the viewer's square must be in the tables before the
  // call.
  t.EditorParameterBlock(epb::kViewerX) = state.cursorX;
  t.EditorParameterBlock(epb::kViewerY) = state.cursorY;
  views::drawCorridorView(screen, t);
  cursorShow(ctx, state);
}

void previewOn(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  // Every opening starts facing north. This is set before cursorTriangle and previewDraw, which
  // both read it.
  ctx.tables.EditorParameterBlock(epb::kViewerFacing) = kNorth;
  // A sample of the mark, placed before the text that explains it; modeChoice blanks it again.
  triangle(screen, 34, 23, kNorth);
  ui::printAt(screen, 6, 1, "- ３Ｄ表示の視点および表示方向         "_sj);
  cursorTriangle(ctx, state);
  // Stops just above the close button at y 414. The 33 spaces on each row below reach from column
  // 47 to column 79.
  screen.filledBox(392, 0, 639, 413, 0);
  for (int row = 0; row <= 22; ++row) ui::printAt(screen, 47, row, std::string(33, ' '));
  ui::drawMenu(screen, std::span(&closeEntry(), 1));
  ui::drawMenu(screen, commandEntries());
  previewDraw(ctx, state);
  darkButton(ctx);
}

PreviewInput previewKey(Context& ctx, MapState& state) {
  data::Tables& t = ctx.tables;
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    if (!input.clicked) {
      // The result is ignored on purpose: a typed key goes back to the caller whether or not it
      // moved the viewer, so the caller can handle the rest.
      turnOrStep(ctx, state, input.key);
      return {PreviewInput::Kind::Input, input};
    }
    const std::string key =
        clickKey(t, num::whole(t.ParameterBlock(pb::kClickX)), num::whole(t.ParameterBlock(pb::kClickY)));
    if (key == "P") return {PreviewInput::Kind::Close, input};
    if (key == "O") return {PreviewInput::Kind::OtherMode, input};
    if (key == "Q") return {PreviewInput::Kind::Save, input};
    // The darkness button is dealt with here and the wait goes on; the caller does not learn of
    // it.
    if (key == "M") {
      switchDarkness(ctx);
      continue;
    }
    // A click on a command button is reported as that button's key, still marked as a click. A
    // click on no button gives an empty key, which turnOrStep refuses, and the loop waits again.
    if (turnOrStep(ctx, state, key)) return {PreviewInput::Kind::Input, {key, true}};
  }
}

}  // namespace tarno::editor::map
