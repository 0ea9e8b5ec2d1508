// Picture squares: the picture's number, the facings it is seen in, its
// size, and whether it shows always or while an item is carried.

#include <array>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/pickers.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

constexpr int kHighestPicture = 200;
constexpr int kSizes = 4;
constexpr int kDisplayedWithItem = 2;

/// The picture's number, 1-200, or 0 when the author abandons the dialog
/// (a line without a number, or below 1); a number out of range is asked
/// again.
int askPicture(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    panelClear(ctx, state);
    screen.setColour(7);
    ui::printAt(screen, 45, 13, "何番のグラフィックを表示しますか ?"_sj);
    screen.setColour(6);
    ui::printAt(screen, 55, 17, "Input  1 - 200");
    const double picture = typedWholeAt(ctx, 59, 15);
    if (picture == 0) return 0;
    if (picture >= 1 && picture <= kHighestPicture) return static_cast<int>(picture);
  }
}

const std::vector<ui::MenuEntry>& sizeEntries() {
  static constexpr std::array<const char*, kSizes> kLabels{
      "1       １２０×１２０", "2       １４５×１４５", "3       ２８９×２８９", "4       ６３１×３９７"};
  static const auto entries = buttonColumn({392, 82, 632, 48, 5}, kLabels);
  return entries;
}

/// The size entry, 1-4.
int askSize(Context& ctx, const MapState& state) {
  return askPanelQuestion(ctx, state, 7, {{48, 2, "グラフィックのサイズはどれ ?"_sj}}, sizeEntries());
}

}  // namespace

MapStep pictureDialog(Context& ctx, MapState& state) {
  const int picture = askPicture(ctx, state);
  if (picture == 0) return MapStep::EventReturn;
  panelClear(ctx, state);
  const int facings = facingPick(ctx);
  placeEvent(ctx, state, floor::kPicture, picture);
  setParameter(ctx, state, 1, facings - 1);
  setParameter(ctx, state, 2, askSize(ctx, state) - 1);
  setParameter(ctx, state, 3, 0);
  if (askDisplayCondition(ctx, state) != kDisplayedWithItem) return MapStep::EventReturn;
  floor::setEventCode(ctx.tables, state.cursorX, state.cursorY, state.editSetting, floor::kPictureWithItem);
  setParameter(ctx, state, 3, askConditionItem(ctx, state));
  ctx.io.screen().clear();
  gridDraw(ctx, state);
  return MapStep::EventReturn;
}

}  // namespace tarno::editor::map
