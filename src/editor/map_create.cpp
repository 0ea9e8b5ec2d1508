// A floor that has no file: the question whether to create it, and the
// empty floor's first write.

#include <string>

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/floor.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/scenario_files.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;


/// The answer a click gives: "Y", "N", or "" for none.
std::string answerAt(int x, int y) {
  if (x < 240 || x > 400 || y < 270 || y > 298) return {};
  if (x < 309) return "Y";
  if (x > 331) return "N";
  return {};
}

void clearFloor(data::Tables& t) {
  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      for (int layer = 0; layer < data::kFloorLayers; ++layer) t.FloorMap(x, y, layer) = 0;
    }
  }
  for (int s = 0; s < 4; ++s) t.FloorSettings(s) = 0;
  for (int text = 0; text < data::kFloorTextCount; ++text) t.FloorTextStrings(text) = "";
}

}  // namespace

EditorStep mapCreate(Context& ctx) {
  ctx.io.files().closeAll();
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 21, 12, "ＭＡＰ ＤＡＴＡ を作成しますか ?"_sj);
  ui::drawButton(screen, 240, 270, 308, 298);
  screen.graphicText(250, 275, "ＹＥＳ"_sj, 13);
  ui::drawButton(screen, 332, 270, 400, 298);
  screen.graphicText(350, 275, "ＮＯ"_sj, 13);
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    std::string answer = input.key;
    if (input.clicked) {
      answer = answerAt(static_cast<int>(ctx.tables.ParameterBlock(data::pb::kClickX)),
                        static_cast<int>(ctx.tables.ParameterBlock(data::pb::kClickY)));
    }
    if (answer == "+" || answer == "y" || answer == "Y") return EditorStep::MapCreateWrite;
    if (answer == "-" || answer == "n" || answer == "N") return EditorStep::MapEditor;
  }
}

EditorStep mapCreateWrite(Context& ctx, EditorRun& run) {
  data::Tables& t = ctx.tables;
  clearFloor(t);
  const int floor = run.map.editFloor;
  t.EditorParameterBlock(data::epb::kFloorOrUserKey) = floor;
  // A floor file changed under the tables a test play set up: the next test
  // play must read the floors again.
  t.ParameterBlock(data::pb::kTablesPrepared) = 0;
  const int key = data::files::writeFloor(ctx.io.files(), t, ctx.random, t.FilePrefix(data::prefix::kSlot), floor);
  t.EditorParameterBlock(data::epb::kSkipFloorChecks) = 1;
  data::files::decodeFloor(t, key);
  t.EditorParameterBlock(data::epb::kSkipFloorChecks) = 0;
  return EditorStep::MapModeChoice;
}

}  // namespace tarno::editor
