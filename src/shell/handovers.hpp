/// Where the shell hands a chosen scenario over to the parts of the program
/// that load and edit it. Each hand-over returns the shell step to continue
/// at.
///
/// Until the scenario editor exists, `enterScenarioEditor` returns
/// at once with the editor's "back to the top menu" code 4 in
/// `ParameterBlock` 32.
#pragma once

#include <functional>

#include "core/context.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// Loads the scenario of the slot named by `FilePrefix` 1 in the format of
/// `ParameterBlock` 53 and opens it for play: the town hub once it is
/// ready, the restart after files that do not belong together, the close
/// button after a refused move of adventurers.
Step loadScenarioForPlay(Context& ctx, ShellState& state);

/// Runs the scenario editor (a new scenario when `ParameterBlock` 32 is 2,
/// the slot of `FilePrefix` 1 when it is 3) and follows its return code.
Step enterScenarioEditor(Context& ctx, ShellState& state);

/// The hand-overs the shell's driver calls; a test may put its own in.
struct Handovers {
  std::function<Step(Context&, ShellState&)> play = loadScenarioForPlay;
  std::function<Step(Context&, ShellState&)> edit = enterScenarioEditor;
};

}  // namespace tarno::shell
