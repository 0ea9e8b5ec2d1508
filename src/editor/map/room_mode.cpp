// Room mode: which squares are rooms, where a monster waits on the first
// entry.

#include <array>
#include <span>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/map/cell_marks.hpp"
#include "editor/map/cursor.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;
namespace pb = data::pb;

// Runs the screen that marks the cursor's square as room or corridor. After the panel is drawn, a
// loop takes one input at a time from cursorKey and turns a click into the key of the button under
// it, so mouse and keyboard go through the same tests. Marks go straight into the floor tables
// through setRoom, and the cell under the cursor is then redrawn from the table. Which of the two
// displays is in force lives in a local variable, so each entry starts with the marks.
enum RoomDisplay { kMarks = 0, kLetters = 1 };

/// The panel's buttons. Only the band of rows decides a click inside the
/// panel's columns, so each area spans the panel's width.
const std::array<ui::MenuEntry, 4>& roomEntries() {
  static const std::array<ui::MenuEntry, 4> entries{{
      {392, 90, 582, 107, {392, 90, 582, 107, "C"}, 50, 5, "廊下                   (C Key)"_sj},
      {392, 108, 582, 125, {392, 108, 582, 125, "R"}, 47, 6, "+  部屋                   (R Key)"_sj},
      {392, 360, 582, 377, {392, 360, 582, 377, "O"}, 50, 20, "他の項目の変更         (O Key)"_sj},
      {392, 378, 582, 395, {392, 378, 582, 395, "Q"}, 50, 21, "この階の修正終了(SAVE) (Q Key)"_sj},
  }};
  return entries;
}

/// The two display buttons; the one in force is drawn flat.
const std::array<ui::MenuEntry, 2>& displayEntries() {
  static const std::array<ui::MenuEntry, 2> entries{{
      {392, 144, 582, 161, {392, 144, 582, 161, "*"}, 50, 8, "床を表示する           (* Key)"_sj},
      {392, 162, 582, 179, {392, 162, 582, 179, "+"}, 50, 9, "部屋表示に戻す         (+ Key)"_sj},
  }};
  return entries;
}

constexpr std::array<const char*, 6> kExplanation{
    "部屋に初めて入ると必ず", "モンスターが出現します", "一度モンスターを倒すと",
    "部屋は廊下に変わりますが", "他の階へ行ってからまた来ると", "ふたたび部屋に戻っています",
};
// The column of each line above, by index; a line added there needs its column here, since the
// drawing loop runs over the lines alone.
constexpr std::array<int, 6> kExplanationColumns{49, 47, 49, 47, 47, 47};

// The last decimal digit of the stored mark decides, so a value of 10 counts as a corridor and 11
// as a room.
bool isRoom(const data::Tables& t, int x, int y) {
  return static_cast<int>(t.FloorMap(x, y, floor::layer::kRoomMark).value()) % 10 != 0;
}

void drawPanel(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  panelClear(ctx, state);
  cursorDraw(ctx, state);
  screen.filledBox(378, 23, 384, 29, 11);
  screen.setColour(6);
  ui::printAt(screen, 49, 1, "- 変更箇所"_sj);
  ui::printAt(screen, 50, 2, "カーソルキーまたはマウスで移動"_sj);
  ui::drawMenu(screen, roomEntries());
  for (std::size_t i = 0; i < kExplanation.size(); ++i) {
    ui::printAt(screen, kExplanationColumns[i], 12 + static_cast<int>(i), sjis::fromUtf8(kExplanation[i]));
  }
}

void drawDisplayButtons(Context& ctx, int display) {
  platform::Screen& screen = ctx.io.screen();
  // The table runs opposite to the enum: d = 1 picks entry 0, the * button, and d = 0 picks entry
  // 1, the + button.
  for (int d = kLetters; d >= kMarks; --d) {
    // A copy, so that switching enabled off below does not touch the shared static table.
    ui::MenuEntry e = displayEntries()[1 - d];
    if (display == d) {
      screen.filledBox(e.left, e.top, e.right, e.bottom, 0);
      e.enabled = false;
    }
    ui::drawMenu(screen, std::span<const ui::MenuEntry>(&e, 1));
  }
}

/// The key a click on the panel stands for, or "" for none.
std::string keyOfClick(int x, int y) {
  for (const ui::MenuEntry& e : roomEntries()) {
    if (e.area.holds(x, y)) return std::string(e.area.key);
  }
  for (const ui::MenuEntry& e : displayEntries()) {
    if (e.area.holds(x, y)) return std::string(e.area.key);
  }
  return {};
}

void setRoom(data::Tables& t, const MapState& state, bool room) {
  floor::setRoomMark(t, state.cursorX, state.cursorY, room ? floor::RoomMark::kRoom : floor::RoomMark::kCorridor);
}

}  // namespace

MapStep roomMode(Context& ctx, MapState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  state.inspectorMode = kRoomCoordinates;
  drawPanel(ctx, state);
  roomShowMarks(ctx, state);
  cursorDraw(ctx, state);
  int display = kMarks;
  for (;;) {
    drawDisplayButtons(ctx, display);
    const ui::Input input = cursorKey(ctx, state);
    std::string key = input.key;
    if (input.clicked) {
      key = keyOfClick(static_cast<int>(t.ParameterBlock(pb::kClickX)), static_cast<int>(t.ParameterBlock(pb::kClickY)));
      // A click on neither set of buttons changes no mark and no display.
      if (key.empty()) continue;
    }
    // Both exits only return the next step: marks went into the tables as they were set, so
    // nothing remains to store here.
    if (key == "O" || key == "o") return MapStep::ModePanel;
    if (key == "Q" || key == "q") return MapStep::FloorProps;
    if (key == "+" || key == "*") {
      display = key == "+" ? kMarks : kLetters;
      if (display == kMarks) roomShowMarks(ctx, state);
      if (display == kLetters) roomShowEvents(ctx, state);
      continue;
    }
    if (key == "R" || key == "r") setRoom(t, state, true);
    if (key == "C" || key == "c") setRoom(t, state, false);
    // Every other key redraws the cursor's text cell by its mark.
    screen.setColour(6);
    // A square is two columns wide and rows count upward from the bottom: x = 4, y = 2 prints at
    // column 11, row 19.
    ui::printAt(screen, 2 * state.cursorX + 3, 21 - state.cursorY, isRoom(t, state.cursorX, state.cursorY) ? "+" : " ");
  }
}

}  // namespace tarno::editor::map
