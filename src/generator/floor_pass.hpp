/// The generator's floor pass, its last stretch: after the system and user
/// files are written and the tables are plain again, every floor from the
/// first down to the chosen depth is carved, shown on the progress screen and
/// written to its floor file before the next is begun; then the closing line,
/// the scenario's format (`data::pb::kScenarioFormat` = 2) and a one-second
/// pause.
#pragma once

#include "core/context.hpp"

namespace tarno::generator {

/// Runs the pass for the dungeon's depth (`data::settings::kDungeonDepthCell`,
/// 1-30) at `difficulty` (0-9; error 5 for a depth or difficulty outside
/// these), the texts of every floor being `FloorTextStrings`, the files named
/// by `FilePrefix` 1 and tied to the scenario's identity
/// (`data::stamp::kIdentity`). Every line is printed in
/// text colour 6. A floor file that cannot be written stops the pass with
/// its error: the files written before stay whole, and that floor's file is
/// left as it was. Afterwards the current floor holds the deepest floor as
/// its file stores it (scrambled).
void writeGeneratedFloors(Context& context, int difficulty);

}  // namespace tarno::generator
