/// The main program's error handler and the roads by which the run ends.
///
/// A module whose errors have fallbacks of its own (the slot probe, the
/// loaders' older formats, a missing picture or message file) resumes them
/// under its own driver and passes every other error on. What reaches the
/// shell's driver is dispatched here: every file is closed; a missing file
/// leads to the missing-scenario screen and a restart, any other error to
/// the unrecoverable-error screen.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "core/error.hpp"
#include "shell/state.hpp"

namespace tarno::shell {

/// Closes every file, records the error in `state` and returns the step to
/// resume at, by the error number, its site and the file phase
/// (`pb::kFileLoadPhase`).
std::optional<Step> dispatchError(Context& ctx, ShellState& state, const RuntimeError& error);

/// "シナリオデータがありません" on a cleared screen, a wait for a key or a
/// click with the prompt on row 15, then the restart.
Step missingScenario(Context& ctx, ShellState& state);

/// Stops the music and writes "回復不可能なエラーが発生しました",
/// "ウィンドウを閉じてください" and the error's number and site over the
/// screen; then idles until the window is closed, ignoring keys and clicks.
Step unrecoverableError(Context& ctx, const ShellState& state);

/// A close button at the bottom of the screen; the music stops and only a
/// click on the button ends the program.
Step closeWait(Context& ctx);

/// Clears the screen and ends the run.
Step endProgram(Context& ctx);

}  // namespace tarno::shell
