/// The first steps of the load for play: the slot's title picture, or the
/// loader's own title screen with the scenario's name when there is none;
/// the system file read into the tables as stored; the condition and
/// miracle words built from its terms; and the opening of the user file.
#pragma once

#include <string_view>

#include "core/context.hpp"
#include "load/load_run.hpp"

namespace tarno::load {

/// Loads the slot's title picture and draws it into (70, 5)-(569, 404) on a
/// cleared screen. Goes on with the system file.
LoadStep showTitlePicture(Context& ctx, LoadRun& run);

/// Opens the system file of the slot in `FilePrefix` 1, in the format of
/// `pb::kScenarioFormat`, reads the scenario's name, shows the system loading
/// line, draws the loader's own title screen when no picture stands, and
/// reads the blocks the format holds. A file that ends after block 19 is
/// taken as far as it goes (the handler resumes at the end step).
LoadStep readSystemFile(Context& ctx, LoadRun& run);

/// Closes the system file, rebuilds the words built from terms, shows the
/// user loading line and goes on to open "-C2.DAT".
LoadStep finishSystemFile(Context& ctx, LoadRun& run);

/// A loading line at column 20, row 23, in the text colour in force,
/// followed by a pause of 200 ms.
void showLoadingLine(Context& ctx, std::string_view text);

/// The user loading line (also the move of adventurers' line).
extern const std::string_view kUserLoadingLine;

/// The longest scenario name the loader's own title screen keeps, in bytes.
inline constexpr std::size_t kTitleNameBytes = 60;

}  // namespace tarno::load
