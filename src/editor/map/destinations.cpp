// The squares that move the party: stairs, warps, chutes and the group
// warp's destination; the destination floor and the coordinate questions
// they share.

#include <optional>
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

constexpr int kCoordinates = 20;
constexpr std::string_view kTownKey = "0";

/// The destination question's floor buttons.
constexpr FloorButtonGrid kDestinationFloors{.top = 120, .pitch = 52, .height = 50, .labelDrop = 9, .keyDrop = 19};

/// The town's button; its clicks reach the surface's right edge.
ui::MenuEntry townEntry() {
  return {363, 68, 635, 118, {363, 68, 639, 118, kTownKey}, 0, 0, "街へ戻る"_sj, 13, true,
          ui::GraphicLabel{.x = 432, .y = 77, .magnification = 2, .keyX = 354, .keyY = 87}};
}

// Keys run from 1 to `floors` with the town's added last, matching the answers floorAnswer
// accepts.
std::vector<ui::MenuEntry> destinationEntries(int floors) {
  std::vector<ui::MenuEntry> entries;
  for (int f = 1; f <= floors; ++f) entries.push_back(floorButton(kDestinationFloors, f));
  entries.push_back(townEntry());
  return entries;
}

const std::vector<ui::MenuEntry>& coordinateEntries() {
  static const std::vector<ui::MenuEntry> entries = [] {
    std::vector<ui::MenuEntry> e;
    // Here button k stands for k itself, since coordinates start at 0.
    for (int k = 0; k < kCoordinates; ++k) e.push_back(numberButton(k, k));
    return e;
  }();
  return entries;
}

/// The coordinate of a key or a click: "0" and "O" are 0, "1"-"9", then
/// "A"-"J" for 10-19.
int coordinateAnswer(Context& ctx) {
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, coordinateEntries());
    // The letter O is taken as zero before buttonValue sees it, because letters otherwise stand
    // for 10 and up: "F" is 15. Values outside 1 to 19 are asked again.
    if (key == "0" || key == "o" || key == "O") return 0;
    const int v = buttonValue(key);
    if (v >= 1 && v < kCoordinates) return v;
  }
}

/// The floor chosen, or 0 for the town.
int floorAnswer(Context& ctx, int floors) {
  const std::vector<ui::MenuEntry> entries = destinationEntries(floors);
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, entries);
    // The town is tested first; after it only 1 to `floors` ends the loop, so a result of 0 can
    // mean nothing else.
    if (key == kTownKey) return 0;
    const int f = buttonValue(key);
    if (f >= 1 && f <= floors) return f;
  }
}

/// The arrival square of stairs, then the sign ahead.
MapStep stairsArrival(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  panelClear(ctx, state);
  coordAskUnder(ctx, 7, "次の階ではどこへ現れますか ?"_sj, parametersStore(ctx, state, 2, 1));
  screen.filledBox(372, 125, 639, 431, 0);
  // Stairs have no use for parameter 3, so it is set to 0 lest a value from an earlier event
  // remain. Parameter 0 then takes the sign, not a floor.
  setParameter(ctx, state, 3, 0);
  setParameter(ctx, state, 0, aheadMarkAsk(ctx, state));
  return MapStep::EventReturn;
}

/// The bare code and the title; then the destination floor.
MapStep towardsDestination(Context& ctx, MapState& state, int code, const char* title0, const char* title1) {
  platform::Screen& screen = ctx.io.screen();
  panelClear(ctx, state);
  placeEvent(ctx, state, code);
  screen.setColour(6);
  if (title0 != nullptr) ui::printAt(screen, 47, 0, sjis::fromUtf8(title0));
  ui::printAt(screen, 47, 1, sjis::fromUtf8(title1));
  return MapStep::DestinationFloor;
}

/// The conditional warps keep their condition in parameter 3.
bool keepsCondition(int code) {
  switch (code) {
    case floor::kWarpWithoutItem: case floor::kWarpWithItem: case floor::kPaidWarp:
    case floor::kWarpIfHighestLevelShort: case floor::kWarpIfLowestLevelShort:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Asks north, then east, and stores each answer through `store` as soon as it is given. The second
// question is as wide as the first and is printed over it, so nothing has to be blanked between
// them.
void coordAsk(Context& ctx, const SquareStore& store) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(346, 68, 639, 430, 0);
  ui::drawMenu(screen, coordinateEntries());
  ui::printAt(screen, 47, 2, std::string(32, ' '));
  screen.setColour(6);
  ui::printAt(screen, 47, 5, "（絶対座標で指定してください）"_sj);
  screen.setColour(7);
  ui::printAt(screen, 47, 3, "北にいくつの所ですか ?"_sj);
  store.north(coordinateAnswer(ctx));
  screen.setColour(7);
  ui::printAt(screen, 47, 3, "東にいくつの所ですか ?"_sj);
  store.east(coordinateAnswer(ctx));
}

void coordAskUnder(Context& ctx, int colour, const std::string& title, const SquareStore& store) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(colour);
  ui::printAt(screen, 47, 1, title);
  coordAsk(ctx, store);
}

// The callbacks hold references to `ctx` and `state`, so both must outlive the store; the
// parameter numbers are copied. Warps and stairs pass 2 for north and 1 for east, as
// describeSquare reads them.
SquareStore parametersStore(Context& ctx, const MapState& state, int northParameter, int eastParameter) {
  return {[&ctx, &state, northParameter](int north) { setParameter(ctx, state, northParameter, north); },
          [&ctx, &state, eastParameter](int east) { setParameter(ctx, state, eastParameter, east); }};
}

MapStep stairsUp(Context& ctx, MapState& state) {
  placeEvent(ctx, state, floor::kUpStairs);
  // Above floor 1 is the town, which has no arrival square to ask for. Only the other floors go on
  // to the coordinate questions.
  if (state.editFloor != 1) return stairsArrival(ctx, state);
  clearExtras(ctx, state);
  // The argument is worked out first, so the sign is asked after the extras are cleared and before
  // the event is placed again with the answer.
  placeEvent(ctx, state, floor::kUpStairs, aheadMarkAsk(ctx, state));
  return MapStep::EventReturn;
}

MapStep stairsDown(Context& ctx, MapState& state) {
  // The last editable floor has nothing below it. The choice is refused before anything is placed,
  // so the square keeps its event.
  if (state.editFloor >= editableFloors(ctx.tables)) return MapStep::EventWait;
  placeEvent(ctx, state, floor::kDownStairs);
  return stairsArrival(ctx, state);
}

MapStep warpDialog(Context& ctx, MapState& state) {
  return towardsDestination(ctx, state, floor::kWarp, nullptr, "ワープ先を指定してください");
}

MapStep chuteDialog(Context& ctx, MapState& state) {
  return towardsDestination(ctx, state, floor::kChute, nullptr, "シュートの出口を指定してください");
}

MapStep groupWarpDestination(Context& ctx, MapState& state) {
  return towardsDestination(ctx, state, floor::kWarpIfTwoOrMore, "条件を満たさない場合の", "ワープ先を指定してください");
}

// Only prints the question. Keeping it apart from the answer lets conditionalWarpDialog print its
// own wording and join at the next step.
MapStep destinationFloor(Context& ctx, MapState&) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 47, 2, "地下何階に出現しますか ?"_sj);
  return MapStep::DestinationFloorAfterPrompt;
}

MapStep destinationFloorAfterPrompt(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int floors = editableFloors(ctx.tables);
  screen.filledBox(346, 68, 639, 430, 0);
  ui::drawMenu(screen, destinationEntries(floors));
  const int f = floorAnswer(ctx, floors);
  // The town needs no coordinates. They are set to 0 because describeSquare knows the town by
  // zeros in parameters 0 to 2.
  if (f == 0) {
    setParameter(ctx, state, 1, 0);
    setParameter(ctx, state, 2, 0);
    gridDraw(ctx, state);
    return MapStep::EventReturn;
  }
  setParameter(ctx, state, 0, f);
  coordAsk(ctx, parametersStore(ctx, state, 2, 1));
  screen.filledBox(346, 68, 639, 430, 0);
  // The code is read back from the square, as this step serves several kinds of warp. Item, level
  // and fee warps already hold their condition in parameter 3, and a reset would lose it; the
  // others get 0.
  if (!keepsCondition(eventCode(ctx, state))) setParameter(ctx, state, 3, 0);
  return MapStep::EventReturn;
}

}  // namespace tarno::editor::map
