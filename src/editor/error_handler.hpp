/// The editor's one error handler: a run-time error of any of its steps is
/// reported where it must be and mapped, by the error, the editor's error
/// site and its file phase (`epb::kFilePhase`), to where the editor
/// goes on.
///
/// A disk that is not ready or write-protected (72, 73) shows its message
/// and "Hit Any Key", and after a key the failed step runs again from its
/// start: a whole save, one floor's write, the generator with its
/// questions. Files replace the old ones only when whole, so nothing
/// half-written stays. A full disk (67) shows its message and ends the
/// program after a second; every other error ends it at once. The file
/// layer raises no error 64, so the handler has no rule for it.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "core/error.hpp"
#include "data/editor_parameter_block.hpp"
#include "editor/frame.hpp"

namespace tarno::editor {

/// `EditorRun::errorSite` values.
namespace site {
inline constexpr int kNone = 0;           ///< a missing file: create a scenario in the slot
inline constexpr int kFloorFormat2 = 99;  ///< a floor's "F2.DAT" is read: try its "F.DAT"
inline constexpr int kFloorFormat1 = 2;   ///< its "F.DAT" is read: offer to create the floor
}  // namespace site

/// `epb::kFilePhase`, the file phase the readers and writers set.
namespace phase = data::epb::file_phase;

/// Where the handler sends the editor.
enum class Recovery {
  FloorClose,    ///< decode the floor as far as it was read
  PinGate,       ///< the opening goes on with the PIN question
  LoadUserFile,  ///< the system file is closed and the user file read
  FloorLoad1,    ///< the floor's format-1 file
  NewType,       ///< a new scenario in the slot of `FilePrefix` 1
  MissingFloor,  ///< "ＭＡＰ ＤＡＴＡ がありません", then the question to create it
  MapCreate,     ///< the question to create the floor
  Repeat,        ///< "Hit Any Key", then the failed step again
  DiskFull,      ///< a second's pause, then the program's end
  ProgramEnd,
};

/// The rule for error `error` at error site `site` in file phase `phase`.
Recovery recoveryFor(int error, int site, int phase);

/// The handler's report, shared by the editor and the map editor: closes
/// every file, blanks its rows, shows the disk message, waits for a key
/// before a repeat or a second before the end after a full disk, and
/// returns the rule. The error site is 0 again afterwards.
Recovery reportEditorError(Context& ctx, EditorRun& run, const RuntimeError& error);

/// "ＭＡＰ ＤＡＴＡ がありません" on a cleared screen, then the question to
/// create the floor.
EditorStep missingFloor(Context& ctx);

/// The handler: closes every file, blanks its rows, shows the disk messages,
/// and returns the step to resume at (`failed` for a repeat). The error site
/// is 0 again afterwards: a floor read ends with its error.
EditorStep handleEditorError(Context& ctx, EditorRun& run, const RuntimeError& error, EditorStep failed);

/// "Hit Any Key" at column 24, row 15 until a key comes (clicks do not end
/// the wait), then the rows it and the disk message used are blanked.
void retryWait(Context& ctx);

}  // namespace tarno::editor
