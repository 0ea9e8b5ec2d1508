// The end of editing: the save, then what next.

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/screen_kit.hpp"
#include "editor/slot_record.hpp"
#include "editor/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

/// The floor rows whose entry rules the map editor compares with the copy.
constexpr int kComparedFloorRows = 15;

// The drawing and the waiting both take this one table, built on the first call, so what is shown
// and what answers stay the same. Each entry lies 54 dots below the one before, which matches
// three text rows (11, 14, 17, 20).
const std::array<ui::MenuEntry, 4>& endEntries() {
  static const std::array<ui::MenuEntry, 4> entries{{
      {204, 190, 451, 224, {204, 190, 451, 224, "1"}, 24, 11, "1   ＭＡＩＮ ＭＥＮＵ に戻る"_sj},
      {204, 244, 451, 278, {204, 244, 451, 278, "2"}, 24, 14, "2   今のシナリオのテストプレイ"_sj},
      {204, 298, 451, 332, {204, 298, 451, 332, "3"}, 24, 17, "3   今のシナリオを再修正する"_sj},
      {204, 352, 451, 386, {204, 352, 451, 386, "4"}, 24, 20, "4   プログラムを終了する"_sj},
  }};
  return entries;
}

}  // namespace

// The write comes first on purpose. If it raises a run-time error, the slot record and
// `editedFlag` are not touched, and a write-protected disk makes the error handler run this whole
// step again.
EditorStep endSave(Context& ctx, EditorRun& run) {
  data::Tables& t = ctx.tables;
  data::files::writeScenario(ctx.io.files(), t, ctx.random, t.FilePrefix(data::prefix::kSlot));
  recordSavedSlot(t);
  run.editedFlag = 0;
  return EditorStep::EndMenu;
}

// Keys "1" and "2" both leave with `Left`; only the return code stored before that tells
// `outcomeOf` which was chosen. Any other key goes round the loop again.
EditorStep endMenu(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  startScreen(screen, 6);
  screen.setColour(7);
  ui::printAt(screen, 34, 8, "どうしますか ?"_sj);
  ui::drawMenu(screen, endEntries());
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, endEntries());
    if (key == "1") {
      t.ParameterBlock(pb::kModeAndReturnCode) = pb::editor_return::kTopMenu;
      // The PIN and the test-play state, which `entry` looks at on the next call, are reset only
      // on this way out. Entry "2" leaves them, since the play goes on with the tables in memory.
      t.ScenarioPin(data::stamp::kPin) = 0;
      t.ParameterBlock(pb::kTestPlayState) = pb::test_play::kNone;
      t.ParameterBlock(pb::kTablesPrepared) = 0;
      return EditorStep::Left;
    }
    if (key == "2") {
      t.ParameterBlock(pb::kModeAndReturnCode) = pb::editor_return::kTestPlay;
      startScreen(screen, 10);
      // Only `kNone` is replaced; a state set earlier is kept.
      if (t.ParameterBlock(pb::kTestPlayState) == pb::test_play::kNone) t.ParameterBlock(pb::kTestPlayState) = pb::test_play::kEditorRunning;
      return EditorStep::Left;
    }
    if (key == "3") {
      // Both rule fields of rows 0-14 are copied, so the next comparison starts from the rules as
      // just saved.
      for (int row = 0; row < kComparedFloorRows; ++row) {
        for (int field = 0; field < 2; ++field) t.FloorEntryRulesSaved(row, field) = t.FloorEntryRules(row, field);
      }
      return EditorStep::Menu;
    }
    if (key == "4") return EditorStep::ProgramEnd;
  }
}

}  // namespace tarno::editor
