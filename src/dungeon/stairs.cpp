// The stairs with their yes/no question, the elevator's floor picker, and
// the one floor change they, the warps and the riddles share.

#include <algorithm>
#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "dungeon/elevator_buttons.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/return_to_town.hpp"
#include "ui/screen_parts.hpp"
#include "ui/music.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace fl = data::floor;


/// "…階段があります / …ますか ?" with YES and NO. Yes returns nothing after
/// the redraw; no goes on at the walking input.
Detour askAboutStairs(Walk& w, const std::string& word) {
  platform::Screen& screen = w.ctx.io.screen();
  drawMessageBox(screen);
  screen.setColour(6);
  ui::printAt(screen, 32, 8, word + "階段があります"_sj);
  screen.setColour(7);
  ui::printAt(screen, 34, 10, word + "ますか ?"_sj);
  const bool yes = askYesNo(w);
  clearMessageBox(screen);
  // A detour from the redraw outranks the answer: even a yes is dropped then.
  if (Detour d = redraw(w)) return d;
  if (!yes) return DungeonStep::Input;
  return std::nullopt;
}

void drawElevatorPicker(Walk& w, int lowest, int highest) {
  platform::Screen& screen = w.ctx.io.screen();
  screen.box(200, 135, 440, 283, 13);
  screen.filledBox(201, 136, 439, 282, 0);
  screen.setColour(6);
  ui::printAt(screen, 29, 8, data::terms::term(w.t(), data::terms::kElevator) + "があります"_sj);
  screen.graphicText(216, 164, "どの階へ行きますか ?"_sj, 15);
  ui::drawButton(screen, 389, 164, 437, 185);
  screen.graphicText(397, 166, "出る"_sj, 13);
  // The button's place depends on the floor number alone, so an elevator serving floors 3 to 5
  // leaves the places of the others empty instead of closing up. Floors beyond kFloorCount get no
  // button even if the square's range names them.
  for (int n = 1; n <= data::kFloorCount; ++n) {
    if (n < lowest || n > highest) continue;
    const ElevatorButton b = elevatorButton(n);
    ui::drawButton(screen, b.left, b.top, b.right, b.bottom);
    screen.graphicText(b.labelX, b.labelY, elevatorLabel(n), 13, 2, 1);
  }
}

/// The floor chosen, or 0 to leave.
int readElevatorChoice(Walk& w, int lowest, int highest) {
  for (;;) {
    const ui::Input input = ui::waitForInput(w.ctx);
    // A click's position is read from the parameter block; the input itself only tells that there
    // was a click.
    const int choice = input.clicked ? elevatorClick(num::whole(w.t().ParameterBlock(pb::kClickX)),
                                                     num::whole(w.t().ParameterBlock(pb::kClickY)))
                                     : elevatorKey(input.key);
    // 0 leaves before the range is looked at. Negative results and floors outside the range are
    // ignored and the wait starts again: with a range of 2 to 5, a 7 does nothing.
    if (choice == 0) return 0;
    if (choice > 0 && choice >= lowest && choice <= highest) return choice;
  }
}

}  // namespace

DungeonStep climbStairs(Walk& w, bool up) {
  if (Detour d = askAboutStairs(w, up ? "登り"_sj : "下り"_sj)) return *d;
  // There is no floor above 1, so these stairs lead to town and the square's destination
  // parameters are not read.
  if (up && w.state.currentFloor == 1) {
    ui::closePlaceMusic(w.ctx);
    party::returnToTown(w.t());
    return leave(w, Outcome::Town);
  }
  // Parameters 1 and 2 hold the arrival square's x and y. From floor 3, up gives 2 and down gives
  // 4; moveToFloor checks the result.
  return moveToFloor(w, w.state.currentFloor + (up ? -1 : 1), squareParameter(w, 1), squareParameter(w, 2));
}

DungeonStep useElevator(Walk& w) {
  const int lowest = squareParameter(w, 0);
  const int highest = squareParameter(w, 1);
  drawElevatorPicker(w, lowest, highest);
  int choice = readElevatorChoice(w, lowest, highest);
  clearMessageBox(w.ctx.io.screen());
  if (Detour d = redraw(w)) return *d;
  // Leaving counts as choosing the current floor, so the next test covers both and the party stays
  // where it is.
  if (choice == 0) choice = w.state.currentFloor;
  if (choice == w.state.currentFloor) return DungeonStep::Input;
  return moveToFloor(w, choice, data::party::x(w.t()), data::party::y(w.t()));
}

// The lower of the table's floor count and the scenario's depth is the limit; x and y run from 0
// to kFloorSide - 1.
bool destinationExists(const data::Tables& t, int floor, int x, int y) {
  const int floors = std::min(data::kFloorCount, data::settings::dungeonDepth(t));
  const bool onFloor = x >= 0 && x < data::kFloorSide && y >= 0 && y < data::kFloorSide;
  return floor >= 1 && floor <= floors && onFloor;
}

DungeonStep moveToFloor(Walk& w, int floor, int x, int y) {
  data::Tables& t = w.t();
  // Checked before anything is written, so a blocked move leaves position, floor and previous
  // position as they were.
  if (!destinationExists(t, floor, x, y)) {
    showBlocked(w);
    return DungeonStep::Input;
  }
  // Both previous values must be saved before the new position is stored here and enterFloor
  // overwrites the floor.
  t.PartyState(pe::kPreviousPosition) = t.PartyState(pe::kPosition).value();
  t.PartyState(pe::kPreviousFloorAndFacing) = t.PartyState(pe::kFloorAndFacing).value();
  // Position packs both coordinates into one number: x 12 and y 7 become 1207.
  t.PartyState(pe::kPosition) = x * 100 + y;
  return enterFloor(w, floor);
}

DungeonStep enterFloor(Walk& w, int floor) {
  data::Tables& t = w.t();
  // While this is above 0, arrivalEncounterTest goes straight to the input without a roll.
  t.ParameterBlock(pb::kEncounterGrace) = 1;
  // The floor is held in the walk state and in the party table; both must change together, before
  // arriveOnFloor runs.
  w.state.currentFloor = floor;
  data::party::setFloor(t, floor);
  // A battle may leave any value here; above 999 the floor read would take
  // a floor without data silently.
  t.ParameterBlock(pb::kCharacter) = 1;
  if (Detour d = arriveOnFloor(w)) return *d;
  return DungeonStep::Flush;
}

}  // namespace tarno::dungeon
