/// The load of a scenario for play as one chain of steps, from the title
/// picture to the hand-over to the town, with the main error handler's
/// fallbacks of the load as explicit resume points: a missing or unusable
/// title picture leads to the loader's own title screen, a missing
/// "-C2.DAT" to "-C.DAT", a system file that ends after block 19 or a
/// "-C2.DAT" that ends early is taken as far as it goes, and the floor files
/// are read under their own fallbacks. Every other error travels on to the
/// shell's handler: a missing file to the missing-scenario screen, anything
/// else to the unrecoverable-error screen.
#pragma once

#include "core/context.hpp"
#include "load/outcome.hpp"

namespace tarno::load {

/// Loads the scenario of the slot in `FilePrefix` 1, in the format of
/// `pb::kScenarioFormat`, and returns how the load ended.
Outcome loadScenario(Context& ctx);

/// The set-up for play of tables already in memory (an editor's test play
/// before they were set up): from the unpacking to the hand-over.
Outcome setUpForPlay(Context& ctx);

}  // namespace tarno::load
