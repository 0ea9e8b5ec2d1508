// The main menu's PIN change: a new PIN, or none, saved at once.

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/files/scenario_files.hpp"
#include "data/tables.hpp"
#include "editor/pin.hpp"
#include "editor/slot_record.hpp"
#include "editor/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor {

using namespace tarno::literals;

// Changes the PIN in the tables only. The wait message is drawn before returning, so it is already
// on screen while the save step writes.
EditorStep pinChange(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  showPinNotice(screen);
  ctx.tables.ScenarioPin(data::stamp::kPin) = askPin(ctx);
  screen.clear();
  ui::printAt(screen, 30, 15, "しばらくお待ち下さい"_sj);
  return EditorStep::PinChangeSave;
}

EditorStep pinChangeSave(Context& ctx) {
  data::Tables& t = ctx.tables;
  // Writes from the full tables, not just the PIN, into the slot the file prefix names, and the
  // record below relies on this being done.
  data::files::writeScenario(ctx.io.files(), t, ctx.random, t.FilePrefix(data::prefix::kSlot));
  recordSavedSlot(t);
  return EditorStep::Menu;
}

}  // namespace tarno::editor
