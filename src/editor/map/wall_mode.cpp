// The wall mode: a square's west or south edge given a wall code by key or
// by a click on the legend, with the 3D preview in place of the legend on
// request.

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/map/cell_marks.hpp"
#include "editor/map/cursor.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/preview.hpp"
#include "editor/map/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;
namespace pb = data::pb;

/// What a legend row stores: its code on which edge.
struct WallSetting {
  int code;
  Edge edge;
};

/// One row of the legend: its words, its key and what it stores.
struct LegendRow {
  const char* text;
  const char* key;
  WallSetting setting;
};

constexpr std::array<LegendRow, 22> kLegend{{
    {"何も無い（左を修正）   (Z Key)", "Z", {floor::kOpen, Edge::West}},
    {"何も無い（下を修正）   (X Key)", "X", {floor::kOpen, Edge::South}},
    {"壁（左を修正）         (C Key)", "C", {floor::kWall, Edge::West}},
    {"壁（下を修正）         (V Key)", "V", {floor::kWall, Edge::South}},
    {"ドア（左を修正）       (R Key)", "R", {floor::kDoor, Edge::West}},
    {"ドア（下を修正）       (D Key)", "D", {floor::kDoor, Edge::South}},
    {"隠しドア（左を修正）   (B Key)", "B", {floor::kHiddenDoor, Edge::West}},
    {"隠しドア（下を修正）   (N Key)", "N", {floor::kHiddenDoor, Edge::South}},
    {"一方通行のドア（東へ） (E Key)", "E", {floor::kOneWayDoorEast, Edge::West}},
    {"一方通行のドア（西へ） (W Key)", "W", {floor::kOneWayDoorWest, Edge::West}},
    {"一方通行のドア（北へ） (A Key)", "A", {floor::kOneWayDoorNorth, Edge::South}},
    {"一方通行のドア（南へ） (S key)", "S", {floor::kOneWayDoorSouth, Edge::South}},
    {"一方通行透明壁(東へ)   (Y Key)", "Y", {floor::kOneWayClearWallEast, Edge::West}},
    {"一方通行透明壁(西へ)   (T Key)", "T", {floor::kOneWayClearWallWest, Edge::West}},
    {"一方通行透明壁(北へ)   (F Key)", "F", {floor::kOneWayClearWallNorth, Edge::South}},
    {"一方通行透明壁(南へ)   (G Key)", "G", {floor::kOneWayClearWallSouth, Edge::South}},
    {"一方通行隠しドア(東へ) (I Key)", "I", {floor::kOneWayHiddenDoorEast, Edge::West}},
    {"一方通行隠しドア(西へ) (U Key)", "U", {floor::kOneWayHiddenDoorWest, Edge::West}},
    {"一方通行隠しドア(北へ) (H Key)", "H", {floor::kOneWayHiddenDoorNorth, Edge::South}},
    {"一方通行隠しドア(南へ) (J Key)", "J", {floor::kOneWayHiddenDoorSouth, Edge::South}},
    {"通行自由の透明壁(左)   (K Key)", "K", {floor::kClearWall, Edge::West}},
    {"通行自由の透明壁(下)   (L Key)", "L", {floor::kClearWall, Edge::South}},
}};

/// The legend as a menu on the panel drawn behind it: row r takes clicks on
/// x 392-582, y 18r to 18r + 17.
const std::array<ui::MenuEntry, kLegend.size()>& legendEntries() {
  static const std::array<ui::MenuEntry, kLegend.size()> entries = [] {
    std::array<ui::MenuEntry, kLegend.size()> rows;
    for (std::size_t r = 0; r < kLegend.size(); ++r) {
      const int top = 18 * static_cast<int>(r);
      rows[r] = {392, top, 582, top + 17, {392, top, 582, top + 17, kLegend[r].key}, 50, static_cast<int>(r),
                 sjis::fromUtf8(kLegend[r].text)};
      rows[r].framed = false;
    }
    return rows;
  }();
  return entries;
}

/// The button under the legend that opens the preview.
const ui::MenuEntry& previewEntry() {
  static const ui::MenuEntry entry{392, 414, 582, 431, {392, 414, 582, 431, "P"}, 0, 0,
                                   "３Ｄ表示の確認         (P Key)"_sj, 13, true,
                                   ui::GraphicLabel{.x = 400, .y = 414, .magnification = 1, .keyX = 0, .keyY = 0,
                                                    .keyShown = false}};
  return entry;
}

}  // namespace

/// The buttons under the grid. Their click bands are everything from y 414
/// down, in the columns given.
const std::array<ui::MenuEntry, 2>& wallBottomEntries() {
  static const std::array<ui::MenuEntry, 2> entries{{
      {4, 414, 124, 431, {0, 414, 124, 431, "Q"}, 1, 23, "修正終了(SAVE) (Q Key)   他の項目の変更 (O Key)"_sj},
      {204, 414, 324, 431, {204, 414, 324, 431, "O"}, 1, 23, ""},
  }};
  return entries;
}

namespace {

void drawScreen(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  for (int row = 0; row <= 23; ++row) ui::printAt(screen, 47, row, std::string(32, ' '));
  screen.filledBox(34, 23, 40, 29, 11);
  screen.setColour(6);
  ui::printAt(screen, 6, 1, "- 変更箇所(カーソルキー・マウスで移動)"_sj);
  screen.box(392, 0, 582, 395, 15);
  screen.filledBox(393, 1, 581, 394, 1);
  for (int r = 0; r <= 20; ++r) screen.box(392, 18 * r + 17, 582, 18 * r + 18, 15);
  ui::drawMenu(screen, legendEntries());
  ui::printAt(screen, 50, 22, "床表示(* Key)  部屋表示(+ Key)"_sj);
  ui::drawMenu(screen, std::span(&previewEntry(), 1));
  // The O entry's words are part of the Q entry's line.
  ui::drawMenu(screen, std::span(wallBottomEntries()).last(1));
  ui::drawMenu(screen, std::span(wallBottomEntries()).first(1));
}

/// What the legend row of `key` stores (letters in either case).
std::optional<WallSetting> settingOfKey(std::string key) {
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::size_t r = 0; r < kLegend.size(); ++r) {
    if (key == kLegend[r].key) return kLegend[r].setting;
  }
  return std::nullopt;
}

/// Stores `code` on the cursor square's edge and redraws it, with its copy
/// on the border when it has one.
void wallSet(Context& ctx, const MapState& state, const WallSetting& row) {
  data::Tables& t = ctx.tables;
  const int x = state.cursorX;
  const int y = state.cursorY;
  if (row.edge == Edge::West) {
    floor::setWestWall(t, x, y, row.code);
  } else {
    floor::setSouthWall(t, x, y, row.code);
  }
  edgeMark(ctx, x, y, row.edge);
  if (row.edge == Edge::West && x == 0) edgeMark(ctx, kGridSide, y, row.edge);
  if (row.edge == Edge::South && y == 0) edgeMark(ctx, x, kGridSide, row.edge);
  if (state.wallPreviewOn == 1) previewDraw(ctx, state);
}

void closePreview(Context& ctx, MapState& state) {
  state.wallPreviewOn = 0;
  ctx.io.screen().filledBox(351, 98, 639, 431, 0);
  drawScreen(ctx);
  cursorDraw(ctx, state);
}

MapStep leaveToModes(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  state.wallPreviewOn = 0;
  screen.filledBox(351, 0, 639, 431, 0);
  screen.filledBox(0, 414, 324, 431, 0);
  ui::printAt(screen, 0, 1, std::string(75, ' '));
  for (int row = 0; row <= 22; ++row) ui::printAt(screen, 47, row, std::string(33, ' '));
  ui::printAt(screen, 12, 23, std::string(24, ' '));
  return MapStep::ModePanel;
}

MapStep leaveToProps(MapState& state) {
  state.wallPreviewOn = 0;
  return MapStep::FloorProps;
}

/// A click's meaning: the buttons first, then, while the legend shows,
/// its rows.
std::string clickKey(const MapState& state, int x, int y) {
  std::string key(ui::keyAt(std::span(&previewEntry(), 1), x, y));
  if (key.empty()) key = ui::keyAt(wallBottomEntries(), x, y);
  if (key.empty() && state.wallPreviewOn == 0) key = ui::keyAt(legendEntries(), x, y);
  return key;
}

}  // namespace

MapStep wallMode(Context& ctx, MapState& state) {
  data::Tables& t = ctx.tables;
  state.inspectorMode = kWallCoordinates;
  state.wallPreviewOn = 0;
  drawScreen(ctx);
  cursorDraw(ctx, state);
  for (;;) {
    ui::Input input;
    if (state.wallPreviewOn == 1) {
      const PreviewInput p = previewKey(ctx, state);
      switch (p.kind) {
        case PreviewInput::Kind::Close: closePreview(ctx, state); continue;
        case PreviewInput::Kind::OtherMode: return leaveToModes(ctx, state);
        case PreviewInput::Kind::Save: return leaveToProps(state);
        case PreviewInput::Kind::Input: input = p.input; break;
      }
    } else {
      input = cursorKey(ctx, state);
    }
    const std::string key = input.clicked ? clickKey(state, num::whole(t.ParameterBlock(pb::kClickX)),
                                                      num::whole(t.ParameterBlock(pb::kClickY)))
                                          : input.key;
    if (const std::optional<WallSetting> setting = settingOfKey(key)) {
      wallSet(ctx, state, *setting);
      cursorDraw(ctx, state);
      continue;
    }
    const char k = key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : '\0';
    if (k == 'M' && state.wallPreviewOn == 1) {
      switchDarkness(ctx);
    } else if (k == 'O') {
      return leaveToModes(ctx, state);
    } else if (k == 'P') {
      if (state.wallPreviewOn == 1) {
        closePreview(ctx, state);
      } else {
        state.wallPreviewOn = 1;
        previewOn(ctx, state);
      }
    } else if (k == 'Q') {
      return leaveToProps(state);
    } else if (key == "=") {
      gridClear(ctx, state);
    } else if (key == "+") {
      roomShowMarks(ctx, state);
    } else if (key == "*") {
      roomShowEvents(ctx, state);
    }
  }
}

}  // namespace tarno::editor::map
