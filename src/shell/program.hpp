/// The program's entry function, shared by the SDL front end and the
/// headless tool: it runs the program on the platform it is given until the
/// program ends, and says how the run ended.
#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/folder/folder_lock.hpp"
#include "platform/platform.hpp"
#include "shell/handovers.hpp"

namespace tarno::shell {

struct RunOptions {
  /// The random generator's seed; by default the seconds of the local time.
  std::optional<std::uint32_t> seed;
  /// Values the generator hands out before its seeded sequence (tests).
  std::vector<float> scriptedDraws;
};

struct RunResult {
  enum class End { Exit, Closed, ScriptExhausted, Stalled, Error };
  End end = End::Exit;
  int error = 0;  ///< End::Error: the number of the error that ended the run
  std::size_t scriptedDrawsUsed = 0;  ///< how many of RunOptions::scriptedDraws were drawn
};

/// Runs the program on the folder of `platform`, which `folder` holds for
/// the caller: two programs on one folder would each write the pair of files
/// it loaded over the other's, so a program refused the hold must not start,
/// and its caller tells so before it opens a window or a sound device.
/// Closing the window and the end of a test script end the run here,
/// wherever the program was.
RunResult runProgram(const platform::FolderLock& folder, platform::Platform& platform, const RunOptions& options,
                     const Handovers& handovers);

}  // namespace tarno::shell
