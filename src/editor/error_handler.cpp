#include "editor/error_handler.hpp"

#include <string>

#include "core/flow.hpp"
#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
using Rule = ResumeRule<Recovery>;

constexpr int kAny = Rule::kAny;
/// The longest wait for a key in one go, in 10 ms steps; a key ends it.
constexpr int kLongestKeyWaitSteps = 100;
constexpr int kDiskFullPauseMs = 1000;

const ResumeTable<Recovery>& recoveries() {
  static const ResumeTable<Recovery> table{
      {error::kPastEnd, kAny, phase::kFloorRead, Recovery::FloorClose},
      {error::kPastEnd, kAny, phase::kFirstBlocks, Recovery::PinGate},
      {error::kPastEnd, kAny, phase::kSystemRest, Recovery::LoadUserFile},
      {error::kFileNotFound, site::kFloorFormat2, kAny, Recovery::FloorLoad1},
      {error::kFileNotFound, site::kNone, kAny, Recovery::NewType},
      {error::kFileNotFound, site::kFloorFormat1, kAny, Recovery::MissingFloor},
      {error::kAccessDenied, site::kFloorFormat1, kAny, Recovery::MapCreate},
      {error::kDriveNotReady, site::kFloorFormat1, kAny, Recovery::MapCreate},
      {error::kAccessDenied, kAny, kAny, Recovery::Repeat},
      {error::kDriveNotReady, kAny, kAny, Recovery::Repeat},
      {error::kWriteFailed, kAny, kAny, Recovery::DiskFull},
  };
  return table;
}

/// The message a disk error shows, or none.
std::string diskMessage(int error) {
  switch (error) {
    case error::kAccessDenied: return "ＤＩＳＫが書き込み禁止です　"_sj;
    case error::kDriveNotReady: return "ＤＩＳＫがセットされてません"_sj;
    case error::kWriteFailed: return "ＤＩＳＫにスペースがないです"_sj;
    default: return {};
  }
}

}  // namespace

Recovery recoveryFor(int error, int site, int phase) {
  return recoveries().lookup(error, site, phase).value_or(Recovery::ProgramEnd);
}

void retryWait(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::printAt(screen, 24, 15, "Hit Any Key");
  ctx.io.clickEvent(false);
  while (ctx.io.inkey().empty()) ctx.io.idle(kLongestKeyWaitSteps);
  ui::printAt(screen, 24, 11, std::string(40, ' '));
  ui::printAt(screen, 24, 15, std::string(30, ' '));
}

Recovery reportEditorError(Context& ctx, EditorRun& run, const RuntimeError& error) {
  ctx.io.files().closeAll();
  platform::Screen& screen = ctx.io.screen();
  ui::printAt(screen, 23, 11, std::string(50, ' '));
  ui::printAt(screen, 23, 15, std::string(40, ' '));
  // The message goes on from column 63 of row 15, into row 16.
  screen.print(diskMessage(error.number()));

  const int phase = num::whole(ctx.tables.EditorParameterBlock(data::epb::kFilePhase));
  const Recovery recovery = recoveryFor(error.number(), run.errorSite, phase);
  run.errorSite = site::kNone;
  if (recovery == Recovery::Repeat) retryWait(ctx);
  if (recovery == Recovery::DiskFull) ctx.io.sleep(kDiskFullPauseMs);
  return recovery;
}

EditorStep missingFloor(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  ui::printAt(screen, 20, 8, "ＭＡＰ ＤＡＴＡ がありません"_sj);
  return EditorStep::MapCreate;
}

EditorStep handleEditorError(Context& ctx, EditorRun& run, const RuntimeError& error, EditorStep failed) {
  switch (reportEditorError(ctx, run, error)) {
    case Recovery::Repeat: return failed;
    case Recovery::DiskFull:
    case Recovery::ProgramEnd: return EditorStep::ProgramEnd;
    case Recovery::NewType: return EditorStep::NewType;
    case Recovery::MissingFloor: return missingFloor(ctx);
    case Recovery::MapCreate: return EditorStep::MapCreate;
    // The opening's reader goes on past a file that ends early by itself;
    // should such an end still reach the handler, the opening goes on at
    // the gate with what was read, or reads the files again.
    case Recovery::PinGate: return EditorStep::PinGate;
    case Recovery::LoadUserFile: return EditorStep::Opening;
    // The map editor's floor read settles a missing or short file itself;
    // should one still reach the handler, the floor choice comes back.
    case Recovery::FloorClose:
    case Recovery::FloorLoad1: return EditorStep::MapEditor;
  }
  return EditorStep::ProgramEnd;
}

}  // namespace tarno::editor
