// The floor choice, the creation of every floor and the load of the floor
// chosen.

#include <algorithm>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/editor_readers.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/map/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;

constexpr int kBoxesPerRow = 5;
constexpr int kBadDataPauseMs = 1000;
constexpr int kTitleColour = 13;

/// The keys of the floors: "1"-"9", then "A" for floor 10 up to "U" for 30.
const std::vector<std::string>& floorKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int floor = 1; floor <= kMostFloors; ++floor) k.push_back(ui::keyOfNumber(floor));
    return k;
  }();
  return keys;
}

std::vector<ui::MenuEntry> floorChoiceEntries(int floors) {
  std::vector<ui::MenuEntry> entries{
      {93, 393, 542, 431, {93, 393, 542, 431, "$"}, 27, 22, "全ＭＡＰを自動作成する"_sj},
      {381, 71, 542, 126, {381, 71, 542, 126, "0"}, 46, 5, "0    ＭＥＮＵに戻る"_sj},
  };
  for (int i = 0; i < floors; ++i) {
    const int c = i % kBoxesPerRow;
    const int r = i / kBoxesPerRow;
    const int left = 93 + 96 * c;
    const int top = 135 + 42 * r;
    const std::string number = std::to_string(i + 1);
    // The number stands right-aligned in two places at double size.
    const int numberX = 96 + 96 * c + (i + 1 < 10 ? 8 : 0) + 16;
    entries.push_back({left, top, left + 65, top + 35, {left, top, left + 65, top + 35, floorKeys()[i]}, 0, 0, number,
                       kTitleColour, true, ui::GraphicLabel{numberX, top, 2, 80 + 96 * c, 144 + 42 * r}});
  }
  return entries;
}

}  // namespace

MapStep floorChoice(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  state.cursorX = 0;
  state.cursorY = 0;
  screen.graphicText(150, 22, "ＭＡＰ　ＥＤＩＴＯＲ"_sj, kTitleColour, 2, 2);
  const int floors = editableFloors(ctx.tables);
  const std::vector<ui::MenuEntry> entries = floorChoiceEntries(floors);
  ui::drawMenu(screen, entries);
  // The creation's key stands as graphic text left of its button.
  screen.graphicText(80, 408, "$", kTitleColour);
  screen.setColour(6);
  ui::printAt(screen, 17, 23, "(従来の ＭＡＰ ＤＡＴＡ はすべて削除されます)"_sj);
  screen.setColour(7);
  ui::printAt(screen, 17, 5, "地下何階を変更しますか ?"_sj);
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, entries);
    if (key == "0") return MapStep::LeaveToMenu;
    if (key == "$") return MapStep::CreateEveryFloor;
    const int floor = ui::numberOfKey(key);
    if (floor >= 1 && floor <= floors) {
      state.editFloor = floor;
      return MapStep::LoadFloor;
    }
  }
}

MapStep createEveryFloor(Context& ctx, const EditorServices& services) {
  if (editableFloors(ctx.tables) >= 1) {
    // The floor files change under the tables a test play set up: the next
    // test play must read them again.
    ctx.tables.ParameterBlock(data::pb::kTablesPrepared) = 0;
    services.generateEveryMapFloor(ctx);
  }
  return MapStep::FloorChoice;
}

MapStep loadFloor(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  for (int row = 6; row <= 22; ++row) ui::printAt(screen, 20, row, std::string(50, ' '));
  screen.filledBox(1, 89, 639, 424, 0);
  screen.setColour(7);
  ui::printAt(screen, 26, 9, "ただいま地下"_sj + data::singleLine(static_cast<float>(state.editFloor)) + "階"_sj);
  ui::printAt(screen, 26, 11, "ＭＡＰ ＤＡＴＡ読み込み中"_sj);
  data::Tables& t = ctx.tables;
  switch (data::files::readEditorFloor(ctx.io.files(), t, t.FilePrefix(data::prefix::kSlot), state.editFloor)) {
    case data::files::FloorRead::Loaded: return MapStep::ModeChoice;
    case data::files::FloorRead::Missing: return MapStep::LeaveMissingFloor;
    case data::files::FloorRead::BadData: break;
  }
  // A file of another floor or scenario loses nothing of the edits in
  // memory: the author is told and chooses again.
  ui::printAt(screen, 29, 15, data::files::kBadDataMessage);
  ctx.io.sleep(kBadDataPauseMs);
  return MapStep::FloorChoice;
}

}  // namespace tarno::editor::map
