/// The user file of the load for play: read in format 2 ("-C2.DAT") or 1
/// ("-C.DAT"), then the scramble taken off every table both files filled,
/// the class coefficients rebuilt from their stored parts, and the test that
/// the user file belongs to the system file just read.
#pragma once

#include <string>

#include "core/context.hpp"
#include "load/load_run.hpp"

namespace tarno::load {

/// Opens the slot's user file of `format` (2 or 1) and reads its blocks; a
/// "-C2.DAT" that ends early is taken as far as it goes (the handler resumes
/// at the end step). Records the format read in `Tables::UserFileFormatRead`.
LoadStep readUserFile(Context& ctx, LoadRun& run, int format);

/// Closes the file, takes the scramble off the system and user tables,
/// rebuilds `ClassLevelCoefficients` and runs the integrity test: on to the
/// unpacking when it passes, to the bad-data screen when not.
LoadStep finishUserFile(Context& ctx, LoadRun& run);

/// "   ＤＡＴＡが違います" at column 28, row 15, and the wait after a message. With no message time yet (the first load of a run) it
/// waits for a key or a click with no prompt, which would cover the message.
void showBadData(Context& ctx);

extern const std::string kBadDataLine;

}  // namespace tarno::load
