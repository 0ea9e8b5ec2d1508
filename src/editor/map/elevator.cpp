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

/// Floor n's button, in its fixed place: five to a row.
ui::MenuEntry elevatorEntry(int n) {
  const int i = n - 1, c = i % 5, r = i / 5;
  const int left = 363 + 58 * c, top = 75 + 60 * r;
  const bool digit = n <= 9;
  return {left, top, left + 40, top + 55, {left, top, left + 40, top + 55, buttonKey(n)}, 0, 0, signedNumber(n), 13,
          true,
          ui::GraphicLabel{.x = 352 + 58 * c + (digit ? 8 : 0), .y = 87 + 60 * r, .magnification = 2,
                           .keyX = (digit ? 346 : 354) + 58 * c, .keyY = 96 + 60 * r,
                           .keyText = digit ? signedNumber(n) : std::string(buttonKey(n))}};
}

/// Floors `first` to `last` shown under `prompt`; the one chosen by key or
/// click.
int chooseFloor(Context& ctx, int first, int last, const std::string& prompt) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(346, 75, 639, 430, 0);
  std::vector<ui::MenuEntry> entries;
  for (int n = first; n <= last; ++n) entries.push_back(elevatorEntry(n));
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
