// The swamp: how far the chance of running away falls, and the sign ahead.

#include <string>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/pickers.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

// Asks how much a swamp square lowers the chance of escape, stores the swamp event and that figure
// at the cursor for the setting being edited, then asks about the sign ahead and keeps the answer
// in parameter 1.
constexpr int kMostFall = 100;

}  // namespace

MapStep swampDialog(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 9, 7, "逃走成功率はどのくらい低下しますか ?"_sj + std::string(21, ' '));
  screen.setColour(6);
  // Read before the square is written below, so the prompt shows the figure the tables held when
  // the dialog opened.
  const int shown = floor::swampEscapeFall(t, state.cursorX, state.cursorY, state.editSetting);
  ui::printAt(screen, 21, 9, "現在は "_sj + signedNumber(shown) + " " + " ％"_sj);
  const int fall = pickAmount(ctx, state, kMostFall);
  placeEvent(ctx, state, floor::kSwamp);
  floor::setSwampEscapeFall(t, state.cursorX, state.cursorY, state.editSetting, fall);
  screen.clear();
  setParameter(ctx, state, 1, aheadMarkAsk(ctx, state));
  gridDraw(ctx, state);
  return MapStep::EventReturn;
}

}  // namespace tarno::editor::map
