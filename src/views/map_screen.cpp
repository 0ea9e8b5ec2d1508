/*
 * Turns table values into one Frame, decides how much of the map may be seen, and paints the grid
 * before the texts around it. drawMapScreen settles the test-play flag first, because the lasting
 * value, the light nature and several early exits depend on it. Each of the 400 cells then goes
 * through drawCell, which stops early where the frame's level or a dark zone hides something. The
 * returned MapEnd tells the caller whether to wait and clear.
 */
#include "views/map_screen.hpp"

#include <string>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "ui/screen_parts.hpp"
#include "views/map_screen_parts.hpp"

namespace tarno::views {
namespace {

/// Every grid cell of the map lies inside this box.
constexpr platform::Rect kGridArea{19, 36, 339, 395};

void printTwoColumns(platform::Screen& screen, int column, int row, int value) {
  const std::string digits = std::to_string(value);
  ui::printAt(screen, column, row, digits.size() < 2 ? " " + digits : digits);
}

void printLabels(platform::Screen& screen, const map::Frame& frame) {
  for (int k = 0; k < 20; ++k) {
    // Grid row 0 lies at the bottom, so labels count down: k = 0 prints 19 on text row 2 and k =
    // 19 prints 0 on row 21.
    printTwoColumns(screen, 0, k + 2, 19 - k);
    if (frame.call.testPlayState < data::pb::test_play::k2d) printTwoColumns(screen, 43, k + 2, 19 - k);
    printTwoColumns(screen, k * 2 + 2, 1, k);
    printTwoColumns(screen, k * 2 + 2, 22, k);
  }
}

void drawCell(platform::Screen& screen, const data::Tables& t, const map::Frame& frame, int x, int y) {
  const bool walked = map::explored(t, frame.floor, x, y);
  if (frame.testPlay) {
    if (walked) {
      const int ox = map::originX(x), oy = map::originY(y);
      screen.filledBox(ox + 26, oy + 8, ox + 27, oy + 9, 7);
    }
  } else if (!walked) {
    // An unwalked cell stays empty below level 3; from level 3 on its walls are drawn, but it gets
    // no dot.
    if (frame.level < 3) return;
  } else if (frame.lasting == 0) {
    map::drawDot(screen, x, y);
  }
  // Tested after the dot, so a walked dark zone keeps its dot even when its walls and letters are
  // left out.
  if (map::blankedDarkZone(t, frame, x, y)) return;
  map::drawSides(screen, t, frame, x, y);
  // At level 3 the map key shows the walls of unwalked cells but not their letters.
  if (!frame.testPlay && frame.call.mapKey && frame.level < 4 && !walked) return;
  map::drawLetters(screen, t, frame, x, y);
}

}  // namespace

MapCall mapCallOf(const data::Tables& t) {
  return MapCall{
      .testPlayState = num::whole(t.ParameterBlock(data::pb::kTestPlayState)),
      .lastingMap = num::whole(t.ParameterBlock(data::pb::kViewMode)),
      .mapKey = num::whole(t.ParameterBlock(data::pb::kMapKey)) == 1,
      .spellMapEffect = num::whole(t.ParameterBlock(data::pb::kSpellMapEffect)),
  };
}

int revealLevel(int mapDisplayMode, int spellMapEffect) {
  // A spell's effect overrides the scenario's setting. Effect 3 gives level 4, while 1 and 2 pass
  // through unchanged.
  if (spellMapEffect > 0) return spellMapEffect == 3 ? 4 : spellMapEffect;
  if (mapDisplayMode == 0) return 0;
  // Mode 5 falls outside the plus-one rule: modes 1 to 4 give levels 2 to 5, mode 5 gives 1.
  if (mapDisplayMode == 5) return 1;
  return mapDisplayMode + 1;
}

MapEnd drawMapScreen(platform::Screen& screen, const data::Tables& t, const MapCall& call) {
  map::Frame frame{.call = call, .testPlay = data::pb::test_play::inTestPlay(call.testPlayState)};
  // 99 makes each later test for lasting == 0 fail in test play.
  frame.lasting = frame.testPlay ? 99 : call.lastingMap;
  const int restriction = num::whole(t.FloorSettings(data::floor::settings::kLocationLimit));
  // Leaves before the first screen call, so what was on the screen stays.
  if (!frame.testPlay && restriction == 2) return MapEnd::kNothingDrawn;

  frame.floor = data::party::floor(t);
  frame.level = revealLevel(num::whole(t.ShopStockInitial(data::items::kMapModeElement)), call.spellMapEffect);
  if (!frame.testPlay && (restriction == 1 || frame.level < 2)) {
    screen.clear();
    screen.setColour(6);
    map::printPosition(screen, t, 34, 16);
    return MapEnd::kWaitThenClear;
  }
  frame.lightNature = frame.testPlay ? 3 : data::digits::digit(t.PartyState(data::party::element::kLight), 1);

  screen.setColour(6);
  if (frame.testPlay) {
    // The whole grid, its last column included, so no stale pixels stay.
    screen.filledBox(kGridArea.left, kGridArea.top, kGridArea.right, kGridArea.bottom, 0);
  } else {
    screen.clear();
  }
  if (frame.testPlay || frame.lasting == 0) printLabels(screen, frame);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) drawCell(screen, t, frame, x, y);
  }
  map::printLegend(screen, t, frame);
  map::printPosition(screen, t, 54, frame.lasting == 0 ? 8 : 17);

  // Restrictions 1 and 2 reach this point only in test play, whose map then ends without party
  // marker and effects.
  if (restriction != 0 || (!frame.testPlay && frame.level <= 1)) return MapEnd::kWaitThenClear;
  map::drawPartyMarker(screen, t);
  if (!frame.testPlay && frame.lasting == 0) return MapEnd::kWaitThenClear;
  map::printEffects(screen, t, frame.testPlay ? 0 : 1);
  return MapEnd::kStays;
}

}  // namespace tarno::views
