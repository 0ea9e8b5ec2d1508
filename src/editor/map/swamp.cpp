// The swamp: how far the chance of running away falls, and the sign ahead.

#include <cmath>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;
namespace pb = data::pb;
namespace epb = data::epb;

constexpr int kMostFall = 100;
/// Where a fall chosen by key is typed.
constexpr int kTypedColumn = 63, kTypedRow = 7;
constexpr int kTypedEntry = 2, kGridEntry = 0;

/// The fall asked on the picker: typed when the swamp was chosen by key,
/// clicked on the grid otherwise; a typed fraction counts down.
int askFall(Context& ctx, const MapState& state) {
  data::Tables& t = ctx.tables;
  t.EditorParameterBlock(epb::kPickedNumber) = 0;
  t.EditorParameterBlock(epb::kPickerMaximum) = kMostFall;
  if (state.chosenByKey == 1) {
    t.ParameterBlock(pb::kClickFlag) = kTypedEntry;
    t.ParameterBlock(pb::kClickX) = kTypedColumn;
    t.ParameterBlock(pb::kClickY) = kTypedRow;
  } else {
    t.ParameterBlock(pb::kClickFlag) = kGridEntry;
  }
  pickNumber(ctx);
  return static_cast<int>(std::floor(t.EditorParameterBlock(epb::kPickedNumber).value()));
}

}  // namespace

MapStep swampDialog(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 9, 7, "逃走成功率はどのくらい低下しますか ?"_sj + std::string(21, ' '));
  screen.setColour(6);
  const int shown = floor::swampEscapeFall(t, state.cursorX, state.cursorY, state.editSetting);
  ui::printAt(screen, 21, 9, "現在は "_sj + signedNumber(shown) + " " + " ％"_sj);
  const int fall = askFall(ctx, state);
  placeEvent(ctx, state, floor::kSwamp);
  floor::setSwampEscapeFall(t, state.cursorX, state.cursorY, state.editSetting, fall);
  screen.clear();
  setParameter(ctx, state, 1, aheadMarkAsk(ctx, state));
  gridDraw(ctx, state);
  return MapStep::EventReturn;
}

}  // namespace tarno::editor::map
