/*
 * Asks for a floor, then north, then east, and writes the party state only once the last answer is
 * in. The town skips the two later steps, and after a floor is chosen there is no cancel. Both
 * input loops wait for a key or a click and read a click's pixels from the parameter block after
 * the wait returns. Drawing and hit tests take their rectangles from the same functions and
 * constants.
 */
#include "editor/party_position.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace party = data::party;

// Both values lie outside the floors 1 to 30, so takeFloor can return them in the same int.
constexpr int kTown = 0;
constexpr int kCancel = -1;
constexpr int kPerLine = 5;
constexpr int kValues = 20;  ///< north and east run 0-19
constexpr int kDeepest = 30;

/// A button of the floor or value grids: its key left of it in single size
/// and its number in double size, moved right when it has one digit.
void drawGridButton(platform::Screen& screen, int x1, int y1, int x2, int y2, int n, int keyY, int numberY) {
  ui::drawButton(screen, x1, y1, x2, y2);
  screen.graphicText(x1 - 13, keyY, ui::keyOfNumber(n), 13);
  screen.graphicText(x1 + 3 + (n < 10 ? 8 : 0), numberY, data::singleText(static_cast<float>(n)), 13, 2, 2);
}

struct Rect {
  int x1, y1, x2, y2;
  // The edges count as inside. Buttons shown together do not touch, so the order of the hit tests
  // does not matter.
  bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

Rect floorButton(int floor) {
  const int k = floor - 1;
  return {96 * (k % kPerLine) + 93, 46 * (k / kPerLine) + 89, 96 * (k % kPerLine) + 158, 46 * (k / kPerLine) + 126};
}

Rect valueButton(int v) {
  return {96 * (v % kPerLine) + 93, 64 * (v / kPerLine) + 153, 96 * (v % kPerLine) + 158, 64 * (v / kPerLine) + 208};
}

constexpr Rect kTownButton{93, 370, 253, 425};
constexpr Rect kCancelButton{381, 370, 541, 425};

void printFloorLine(platform::Screen& screen, int floor) {
  ui::printAt(screen, 50, 1, "現在は  地下"_sj + data::printedNumber(floor) + "階"_sj);
}

void drawFloorStep(Context& ctx, int depth) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  ui::printAt(screen, 13, 1, "パーティの座標はどこにしますか ?"_sj);
  // Below 100 the cell holds no floor, which means the town; there is then no square to show.
  if (t.PartyState(party::element::kFloorAndFacing).value() < 100) {
    ui::printAt(screen, 53, 1, "現在は街にいます"_sj);
  } else {
    printFloorLine(screen, party::floor(t));
    ui::printAt(screen, 58, 2, "北に"_sj + data::printedNumber(party::y(t)));
    ui::printAt(screen, 58, 3, "東に"_sj + data::printedNumber(party::x(t)) + "  です"_sj);
  }
  screen.setColour(7);
  ui::printAt(screen, 27, 3, "地下何階にしますか ?"_sj);
  ui::drawButton(screen, kTownButton.x1, kTownButton.y1, kTownButton.x2, kTownButton.y2);
  screen.graphicText(80, 388, "0", 13);
  screen.graphicText(109, 380, "街に戻す"_sj, 13, 2, 2);
  ui::drawButton(screen, kCancelButton.x1, kCancelButton.y1, kCancelButton.x2, kCancelButton.y2);
  screen.graphicText(368, 388, "Z", 13);
  screen.graphicText(397, 380, "変更中止"_sj, 13, 2, 2);
  // takeFloor gets the same depth, so a floor without a button cannot be chosen by key either. A
  // depth of 0 leaves just the town and the cancel.
  for (int floor = 1; floor <= depth; ++floor) {
    const Rect b = floorButton(floor);
    drawGridButton(screen, b.x1, b.y1, b.x2, b.y2, floor, b.y1 + 9, b.y1 + 1);
  }
}

/// The floor chosen (1 to the depth), kTown or kCancel. The letter O is
/// floor 24, whose button it labels; "0" is the town.
int takeFloor(Context& ctx, int depth) {
  const data::Tables& t = ctx.tables;
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    if (!input.clicked) {
      if (input.key == "0") return kTown;
      if (input.key == "Z" || input.key == "z") return kCancel;
      const int floor = ui::numberOfKey(input.key);
      if (floor >= 1 && floor <= depth) return floor;
      continue;
    }
    const int x = static_cast<int>(t.ParameterBlock(data::pb::kClickX));
    const int y = static_cast<int>(t.ParameterBlock(data::pb::kClickY));
    if (kTownButton.holds(x, y)) return kTown;
    if (kCancelButton.holds(x, y)) return kCancel;
    for (int floor = 1; floor <= depth; ++floor) {
      if (floorButton(floor).holds(x, y)) return floor;
    }
  }
}

/// North or east, 0-19: "O" is 0 here, as there is no "Z" to confuse.
int takeValue(Context& ctx) {
  const data::Tables& t = ctx.tables;
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    if (!input.clicked) {
      // Tested before the key is turned into a number, which would make O 24 and out of range.
      if (input.key == "O" || input.key == "o") return 0;
      const int v = ui::numberOfKey(input.key);
      if (v >= 0 && v < kValues) return v;
      continue;
    }
    const int x = static_cast<int>(t.ParameterBlock(data::pb::kClickX));
    const int y = static_cast<int>(t.ParameterBlock(data::pb::kClickY));
    for (int v = 0; v < kValues; ++v) {
      if (valueButton(v).holds(x, y)) return v;
    }
  }
}

/// The floor changes and the facing stays; the square is set whole.
void write(data::Tables& t, int floor, int north, int east) {
  party::setFloor(t, floor);
  // East fills the hundreds and north the rest: east 7 and north 12 are stored as 712. North must
  // stay below 100.
  t.PartyState(party::element::kPosition) = east * 100 + north;
}

}  // namespace

void editPartyPosition(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // Floor keys and buttons run to 30; a deeper setting of a damaged file
  // offers no more.
  const int depth = std::min(data::settings::dungeonDepth(t), kDeepest);
  drawFloorStep(ctx, depth);
  const int floor = takeFloor(ctx, depth);
  if (floor == kCancel) return;
  if (floor == kTown) {
    // The square is zeroed with the floor, so no dungeon square is left behind.
    write(t, kTown, 0, 0);
    return;
  }
  // The value buttons reach down to y 400, over the place of the town and cancel buttons, so the
  // floor step's buttons are wiped first.
  screen.filledBox(63, 89, 553, 426, 0);
  for (int v = 0; v < kValues; ++v) {
    const Rect b = valueButton(v);
    drawGridButton(screen, b.x1, b.y1, b.x2, b.y2, v, b.y1 + 18, b.y1 + 10);
  }
  ui::printAt(screen, 27, 3, std::string(24, ' '));
  ui::printAt(screen, 50, 1, std::string(28, ' '));
  screen.setColour(6);
  printFloorLine(screen, floor);
  screen.setColour(7);
  ui::printAt(screen, 27, 5, "北にいくつにしますか ?"_sj);
  const int north = takeValue(ctx);
  // The old north stays in view until now. It is blanked first, as a one-digit number could leave
  // the end of a two-digit one.
  ui::printAt(screen, 58, 2, std::string(20, ' '));
  screen.setColour(6);
  ui::printAt(screen, 58, 2, "北に"_sj + data::printedNumber(north));
  screen.setColour(7);
  // Differs from the north question in one character of the same width, so it covers that one
  // without blanking.
  ui::printAt(screen, 27, 5, "東にいくつにしますか ?"_sj);
  const int east = takeValue(ctx);
  write(t, floor, north, east);
}

}  // namespace tarno::editor
