// The editor's main menu, its test play without saving, the editors it
// leads to, and the question after the map editor has left a floor.

#include <array>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/screen_kit.hpp"
#include "editor/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kMenuEntries = 7;

// A menu label in UTF-8 and the step it leads to. The label is converted only when the menu is
// built, which lets the table be constexpr.
struct EditorEntry {
  const char* label;
  EditorStep step;
};

// The order is the numbering on screen: entry k is element k - 1.
constexpr std::array<EditorEntry, 6> kEditors{{
    {"ＳＹＳＴＥＭ", EditorStep::SystemEditor},
    {"ＭＡＰ", EditorStep::MapEditor},
    {"ＭＯＮＳＴＥＲ", EditorStep::MonsterEditor},
    {"ＩＴＥＭ", EditorStep::ItemEditor},
    {"ＣＨＡＲＡＣＴＥＲ", EditorStep::CharacterEditor},
    {"暗証番号の変更", EditorStep::PinChange},
}};

// The empty first element lets the entry number 1 to 7 serve directly as index.
constexpr std::array<std::string_view, kMenuEntries + 1> kEntryKeys{"", "1", "2", "3", "4", "5", "6", "7"};

// Builds the seven entries, 36 pixels or two text rows apart: entry 1 spans y 172 to 206 with its
// label on row 10, entry 7 y 388 to 422 on row 22. Only the last label depends on the flag.
std::vector<ui::MenuEntry> menuEntries(int editedFlag) {
  std::vector<ui::MenuEntry> entries;
  for (int k = 1; k <= kMenuEntries; ++k) {
    const char* label = k <= 6                 ? kEditors[k - 1].label
                        : editedFlag == 0 ? "テストプレイ（ＳＡＶＥはしない）"
                                          : "ＳＡＶＥ(ＭＡＰ以外) および ＥＤＩＴ 終了";
    entries.push_back({80, 36 * k + 136, 580, 36 * k + 170, {80, 36 * k + 136, 580, 36 * k + 170, kEntryKeys[k]}, 30,
                       2 * k + 8, sjis::fromUtf8(label)});
  }
  return entries;
}

const std::array<ui::MenuEntry, 2>& mapDoneEntries() {
  static const std::array<ui::MenuEntry, 2> entries{{
      {240, 147, 400, 195, {240, 147, 400, 195, "1"}, 28, 9, "1   他の階を修正する"_sj},
      {240, 201, 400, 249, {240, 201, 400, 248, "2"}, 28, 12, "2   ＭＥＮＵに戻る"_sj},
  }};
  return entries;
}

}  // namespace

// Offers six editors and a last entry with two meanings: test play while nothing has been opened
// for editing, saving and ending afterwards. The flag in `run` outlives the call and decides
// which.
EditorStep mainMenu(Context& ctx, EditorRun& run) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  startScreen(screen, 6);
  screen.setColour(7);
  ui::printAt(screen, 9, 6, "シナリオ "_sj + t.FilePrefix(data::prefix::kSlot));
  ui::printAt(screen, 27, 8, "どれを変更しますか ?"_sj);
  // Built once per visit; the flag changes only just before returning, so the last label matches
  // what the entry does.
  const std::vector<ui::MenuEntry> entries = menuEntries(run.editedFlag);
  ui::drawMenu(screen, entries);
  for (int k = 1; k <= kMenuEntries; ++k) ui::printAt(screen, 7, 2 * k + 8, data::printedNumber(k));
  for (;;) {
    const int entry = ui::keyValue(ui::waitForEntry(ctx, entries));
    if (entry < 1 || entry > kMenuEntries) continue;
    // Must come before the flag is set below, or test play could never be chosen.
    if (entry == kMenuEntries && run.editedFlag == 0) return EditorStep::TestPlay;
    // Set on choosing an editor, whether or not anything is then changed there.
    run.editedFlag = 1;
    return entry == kMenuEntries ? EditorStep::EndSave : kEditors[entry - 1].step;
  }
}

EditorStep testPlayWithoutSaving(Context& ctx) {
  data::Tables& t = ctx.tables;
  t.ParameterBlock(pb::kModeAndReturnCode) = pb::editor_return::kTestPlay;
  startScreen(ctx.io.screen(), 10);
  // A reference into the parameter block, so the assignments below change the stored state
  // directly.
  Single& state = t.ParameterBlock(pb::kTestPlayState);
  // The order of the two tests matters: swapped, a state of kNone would pass through
  // kEditorRunning to k3d in a single call. Other values stay as they are.
  if (state == pb::test_play::kEditorRunning) state = pb::test_play::k3d;
  if (state == pb::test_play::kNone) state = pb::test_play::kEditorRunning;
  return EditorStep::Left;
}

// Asks whether to go on with another floor or return to the menu, and sets the stored view mode to
// 0 before either. Any other answer waits on.
EditorStep mapDone(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 32, 5, "どうしますか ?"_sj);
  ctx.tables.ParameterBlock(pb::kViewMode) = 0;
  ui::drawMenu(screen, mapDoneEntries());
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, mapDoneEntries());
    if (key == "1") return EditorStep::MapEditor;
    if (key == "2") return EditorStep::Menu;
  }
}

}  // namespace tarno::editor
