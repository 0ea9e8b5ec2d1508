// The opening of an existing scenario: its files read under the loading
// box, the PIN question, the scramble taken off and the files' checks.

#include <cstdint>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/terms.hpp"
#include "data/files/editor_readers.hpp"
#include "data/parameter_block.hpp"
#include "data/startup_tables.hpp"
#include "data/tables.hpp"
#include "editor/pin.hpp"
#include "editor/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace files = data::files;

constexpr int kVerdictPauseMs = 1000;
constexpr int kNameCentre = 33;
constexpr int kNameRow = 19;

/// The loading box over the scenario choice, its two lines, and the box
/// that covers the wait line once the system file is open.
void drawLoadingBox(platform::Screen& screen) {
  screen.filledBox(35, 151, 602, 411, 6);
  ui::printAt(screen, 10, 9, std::string(65, ' '));
  ui::printAt(screen, 8, 23, std::string(70, ' '));
  ui::printAt(screen, 25, 13, "ただいま ＤＡＴＡ 読み込み中"_sj);
  ui::printAt(screen, 30, 15, "しばらくお待ち下さい"_sj);
  screen.filledBox(130, 250, 600, 400, 6);
}

/// "シナリオ名   " and the name, centred on column 33; nothing for no name.
void showScenarioName(platform::Screen& screen, const data::Text& name) {
  if (name.empty()) return;
  ui::printAt(screen, kNameCentre - static_cast<int>(name.size() / 2), kNameRow, "シナリオ名   "_sj + name);
}

}  // namespace

EditorStep opening(Context& ctx, EditorRun& run) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // The tables are replaced: a test play must set them up for play again.
  t.ParameterBlock(pb::kTablesPrepared) = 0;
  drawLoadingBox(screen);
  const int format = static_cast<int>(t.ParameterBlock(pb::kScenarioFormat).value());
  run.opened = files::readEditorScenario(ctx.io.files(), t, t.FilePrefix(data::prefix::kSlot), format,
                                         data::startupTables()->TermTable);
  if (run.opened.outcome == files::ScenarioRead::NoScenario) {
    // What was read is still scrambled and belongs to no scenario: nothing
    // of it may reach the scenario made in this slot instead.
    data::restoreStartupTables(t);
    return EditorStep::NewType;
  }
  showScenarioName(screen, data::terms::term(t, data::terms::kScenarioName));
  return EditorStep::PinGate;
}

EditorStep pinGate(Context& ctx, EditorRun& run) {
  data::Tables& t = ctx.tables;
  const std::int32_t stored = run.opened.pin;
  if (stored == 0) return EditorStep::PostLoad;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  screen.locate(29, 11);
  // An answer that gives no PIN that could be stored is simply wrong.
  const std::optional<std::int32_t> typed = pinOfAnswer(ctx.io.lineInput("暗証番号は ?  "_sj));
  if (typed == stored) {
    ui::printAt(screen, 35, 15, "ＯＫ"_sj);
    return EditorStep::PostLoad;
  }
  ui::printAt(screen, 33, 15, "違います !"_sj);
  ctx.io.sleep(kVerdictPauseMs);
  // The refused scenario, still scrambled, must not stay behind for the
  // next scenario to inherit.
  data::restoreStartupTables(t);
  t.ParameterBlock(pb::kModeAndReturnCode) = pb::editor_return::kTopMenu;
  return EditorStep::Left;
}

EditorStep postLoad(Context& ctx, EditorRun& run) {
  const files::ScenarioCheck check = files::acceptEditorScenario(ctx.tables, run.opened.checks, run.opened.pin);
  return check == files::ScenarioCheck::Ready ? EditorStep::Menu : EditorStep::BadData;
}

EditorStep badData(Context& ctx) {
  ui::printAt(ctx.io.screen(), 29, 15, files::kBadDataMessage);
  ctx.io.sleep(kVerdictPauseMs);
  return EditorStep::SlotGrid;
}

}  // namespace tarno::editor
