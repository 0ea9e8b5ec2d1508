// The elevator: the first and the last floor it serves, each chosen on a
// grid of floor buttons in fixed places.

#include <algorithm>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

/// The deepest floor an elevator may start from: one floor is always left
/// below it.
constexpr int kHighestFirstFloor = kMostFloors - 1;

/// The elevator's floor buttons, each in its fixed place.
constexpr FloorButtonGrid kElevatorFloors{.top = 75, .pitch = 60, .height = 55, .labelDrop = 12, .keyDrop = 21};

/// Floors `first` to `last` shown under `prompt`; the one chosen by key or
/// click.
int chooseFloor(Context& ctx, int first, int last, const std::string& prompt) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(346, 75, 639, 430, 0);
  std::vector<ui::MenuEntry> entries;
  for (int n = first; n <= last; ++n) entries.push_back(floorButton(kElevatorFloors, n));
  ui::drawMenu(screen, entries);
  screen.setColour(7);
  ui::printAt(screen, 47, 2, prompt);
  for (;;) {
    const int n = buttonValue(ui::waitForEntry(ctx, entries));
    if (n >= first && n <= last) return n;
  }
}

}  // namespace

int elevatorFirstFloors(int floors, int editFloor) {
  return std::max(0, std::min({floors - 1, editFloor, kHighestFirstFloor}));
}

MapStep elevatorDialog(Context& ctx, MapState& state) {
  const int floors = editableFloors(ctx.tables);
  panelClear(ctx, state);
  const int first = chooseFloor(ctx, 1, elevatorFirstFloors(floors, state.editFloor), "地下何階から  ?"_sj);
  placeEvent(ctx, state, floor::kElevator, first);
  const int last = chooseFloor(ctx, std::max(first + 1, state.editFloor), floors, "地下何階まで  ?"_sj);
  setParameter(ctx, state, 1, last);
  setParameter(ctx, state, 2, 0);
  setParameter(ctx, state, 3, 0);
  return MapStep::EventReturn;
}

}  // namespace tarno::editor::map
