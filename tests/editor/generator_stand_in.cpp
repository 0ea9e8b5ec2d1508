/*
 * Fills the shared tables with a small scenario and its party, writes them to the program folder
 * and shows a closing message for a second. The tables must be complete before the files are
 * written from them, and the caller must have put the file prefix in FilePrefix(1).
 */
#include "editor/generator_stand_in.hpp"

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/new_scenario.hpp"
#include "editor/sample_roster.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;

constexpr int kDepth = 3;
constexpr int kPartyOfSix = 6;
constexpr int kFinishedPauseMs = 1000;

}  // namespace

void generateStandIn(Context& ctx, generator::Mode mode) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  const int members = mode == generator::Mode::OneAdventurer ? 1 : kPartyOfSix;
  setNewScenarioTables(t, kDepth, 0, ctx.random);
  for (int row = 0; row < members; ++row) addSampleAdventurer(t, ctx.random, row);
  formSampleParty(t, members);
  writeNewScenarioFiles(ctx.io.files(), t, ctx.random, t.FilePrefix(1));
  screen.setColour(6);
  // The row follows the depth: 3 + 7 puts the message in row 10.
  ui::printAt(screen, 25, kDepth + 7, "すべて終了しました"_sj);
  ctx.io.sleep(kFinishedPauseMs);
}

}  // namespace tarno::editor
