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
constexpr int kDarknessShown = 99;
constexpr int kFacings = 4;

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

int facing(const data::Tables& t) { return num::whole(t.EditorParameterBlock(epb::kViewerFacing)); }

/// The triangle pointing in `f` inside the 7 × 7 box at (x, y), drawn on
/// the box blanked first.
void triangle(platform::Screen& screen, int x, int y, int f) {
  screen.filledBox(x, y, x + 6, y + 6, 0);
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
  if (k == keycode::kLeft || k == '4') turn = 3;
  if (k == keycode::kRight || k == '6') turn = 1;
  if (k == keycode::kDown || k == '2') turn = 2;
  if (turn > 0) {
    t.EditorParameterBlock(epb::kViewerFacing) = (facing(t) + turn) % kFacings;
  } else if (k == keycode::kUp || k == '8') {
    ctx.io.screen().filledBox(state.cursorPixelX(), state.cursorPixelY(), state.cursorPixelX() + 6,
                              state.cursorPixelY() + 6, 0);
    // The step is always taken, through walls and doors, and wraps.
    switch (facing(t)) {
      case kNorth: state.cursorY = (state.cursorY + 1) % kGridSide; break;
      case kEast: state.cursorX = (state.cursorX + 1) % kGridSide; break;
      case kSouth: state.cursorY = (state.cursorY + kGridSide - 1) % kGridSide; break;
      default: state.cursorX = (state.cursorX + kGridSide - 1) % kGridSide; break;
    }
  } else {
    return false;
  }
  cursorTriangle(ctx, state);
  previewDraw(ctx, state);
  return true;
}

}  // namespace

void darkButton(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::drawButton(screen, 392, 70, 582, 90);
  screen.setColour(6);
  const bool shown = num::whole(ctx.tables.ParameterBlock(pb::kViewMode)) == kDarknessShown;
  ui::printAt(screen, 51, 4, shown ? "暗闇を表示しない      (M Key)"_sj : "暗闇を表示する        (M Key)"_sj);
}

void switchDarkness(Context& ctx) {
  data::Tables& t = ctx.tables;
  t.ParameterBlock(pb::kViewMode) = kDarknessShown - num::whole(t.ParameterBlock(pb::kViewMode));
  darkButton(ctx);
}

void previewDraw(Context& ctx, const MapState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::printAt(screen, 54, 2, t.DirectionNames(facing(t)) + " を向いています"_sj);
  t.EditorParameterBlock(epb::kViewerX) = state.cursorX;
  t.EditorParameterBlock(epb::kViewerY) = state.cursorY;
  views::drawCorridorView(screen, t);
  cursorShow(ctx, state);
}

void previewOn(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ctx.tables.EditorParameterBlock(epb::kViewerFacing) = kNorth;
  triangle(screen, 34, 23, kNorth);
  ui::printAt(screen, 6, 1, "- ３Ｄ表示の視点および表示方向         "_sj);
  cursorTriangle(ctx, state);
  screen.filledBox(392, 0, 639, 413, 0);
  for (int row = 0; row <= 22; ++row) ui::printAt(screen, 47, row, std::string(33, ' '));
  screen.filledBox(393, 415, 581, 430, 1);
  screen.graphicText(400, 414, "コマンド一覧の表示"_sj, 13);
  ui::drawMenu(screen, commandEntries());
  previewDraw(ctx, state);
  darkButton(ctx);
}

PreviewInput previewKey(Context& ctx, MapState& state) {
  data::Tables& t = ctx.tables;
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    if (!input.clicked) {
      turnOrStep(ctx, state, input.key);
      return {PreviewInput::Kind::Input, input};
    }
    const int x = num::whole(t.ParameterBlock(pb::kClickX));
    const int y = num::whole(t.ParameterBlock(pb::kClickY));
    if (x > 391 && x < 583 && y > 413) return {PreviewInput::Kind::Close, input};
    if (x > 203 && x < 325 && y > 413) return {PreviewInput::Kind::OtherMode, input};
    if (x > 391 && x < 583 && y > 69 && y < 91) {
      switchDarkness(ctx);
      continue;
    }
    if (x < 125 && y > 413) return {PreviewInput::Kind::Save, input};
    for (const ui::MenuEntry& e : commandEntries()) {
      if (!e.area.holds(x, y)) continue;
      const std::string key(e.area.key);
      turnOrStep(ctx, state, key);
      return {PreviewInput::Kind::Input, {key, true}};
    }
  }
}

}  // namespace tarno::editor::map
