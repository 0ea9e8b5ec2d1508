#include "shell/program.hpp"

#include "core/error.hpp"
#include "core/random.hpp"
#include "platform/program_end.hpp"

namespace tarno::shell {
namespace {

/// Start-up: until the top menu exists the program shows an empty screen and
/// waits for the window to be closed.
void startUp(platform::Platform& platform, Random&) {
  platform.screen().clear();
  for (;;) {
    if (platform.inkey().empty()) platform.sleep(10);
  }
}

RunResult::End endOf(platform::ProgramEnd::Why why) {
  switch (why) {
    case platform::ProgramEnd::Why::Closed: return RunResult::End::Closed;
    case platform::ProgramEnd::Why::ScriptExhausted: return RunResult::End::ScriptExhausted;
    case platform::ProgramEnd::Why::Stalled: return RunResult::End::Stalled;
  }
  return RunResult::End::Closed;
}

}  // namespace

RunResult runProgram(platform::Platform& platform, const RunOptions& options) {
  try {
    Random random(options.seed.value_or(static_cast<std::uint32_t>(platform.localSeconds())));
    startUp(platform, random);
    return {RunResult::End::Exit};
  } catch (const platform::ProgramEnd& end) {
    platform.files().closeAll();
    return {endOf(end.why)};
  } catch (const RuntimeError& e) {
    platform.files().closeAll();
    return {RunResult::End::Error, e.number()};
  }
}

}  // namespace tarno::shell
