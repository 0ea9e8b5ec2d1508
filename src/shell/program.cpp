/*
 * Carries one run of the shell from set-up to its result. The tables, the random generator and the
 * shell state live only for this call and reach the driver by reference. A ProgramEnd or
 * RuntimeError thrown anywhere below is caught here and becomes the RunResult; a normal return
 * leaves it at Exit.
 */
#include "shell/program.hpp"

#include <memory>
#include <stdexcept>

#include "core/context.hpp"
#include "core/error.hpp"
#include "core/random.hpp"
#include "data/tables.hpp"
#include "platform/program_end.hpp"
#include "shell/driver.hpp"

namespace tarno::shell {
namespace {

// The final return is reached only by a value outside the four cases, which then counts as Closed.
RunResult::End endOf(platform::ProgramEnd::Why why) {
  switch (why) {
    case platform::ProgramEnd::Why::Closed: return RunResult::End::Closed;
    case platform::ProgramEnd::Why::ScriptExhausted: return RunResult::End::ScriptExhausted;
    case platform::ProgramEnd::Why::Stalled: return RunResult::End::Stalled;
    case platform::ProgramEnd::Why::Ended: return RunResult::End::Exit;
  }
  return RunResult::End::Closed;
}

/// The click handler writes into this run's tables, so it must not outlive them.
struct ClickHandlerReset {
  platform::Platform& platform;
  ~ClickHandlerReset() {
    platform.clickEvent(false);
    platform.setClickHandler(nullptr);
  }
};

}  // namespace

RunResult runProgram(const platform::FolderLock& folder, platform::Platform& platform, const RunOptions& options,
                     const Handovers& handovers) {
  // Thrown before the try block, so it reaches the caller as an exception and not as a RunResult.
  if (folder.refused()) throw std::logic_error("runProgram: the folder is not held");

  // The picture and the sound object of the run are the platform's own.
  Random random(options.seed.value_or(static_cast<std::uint32_t>(platform.localSeconds())));
  random.script(options.scriptedDraws, Random::PastScript::GoOnSeeded);
  auto tables = std::make_unique<data::Tables>();
  Context ctx{platform, *tables, random};
  ShellState state;
  // Declared after the tables and so destroyed before them, even when an exception that neither
  // handler catches leaves this function.
  ClickHandlerReset reset{platform};
  RunResult result;
  try {
    runShell(ctx, state, handovers);
  } catch (const platform::ProgramEnd& end) {
    // The end can break off a step in the middle of its file work, so open files are closed here.
    platform.files().closeAll();
    result.end = endOf(end.why);
  } catch (const RuntimeError& e) {
    platform.files().closeAll();
    result.end = RunResult::End::Error;
    result.error = e.number();
  }
  result.scriptedDrawsUsed = random.scriptedUsed();
  return result;
}

}  // namespace tarno::shell
