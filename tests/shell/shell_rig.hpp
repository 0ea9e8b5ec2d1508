// The shell over a headless platform in a fresh program folder: the tables,
// the random sequence and the shell's scalars of one run, plus what the
// tests read back from the screen.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/handovers.hpp"
#include "core/context.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "platform/program_end.hpp"
#include "shell/driver.hpp"
#include "support/headless_fixture.hpp"

namespace tarno::test {

struct ShellRig {
  explicit ShellRig(platform::Script script = {}) : rig(std::move(script)) {}

  /// Runs the shell from its restart point; the ending, or nothing when the
  /// program ended itself.
  std::optional<platform::ProgramEnd::Why> run(const shell::Handovers& handovers = app::programHandovers()) {
    try {
      shell::runShell(ctx, state, handovers);
    } catch (const platform::ProgramEnd& end) {
      return end.why;
    }
    return std::nullopt;
  }

  /// Creates an empty file in the program folder (a slot's system file is
  /// only opened by the probe, never read).
  void touch(const std::string& name) { std::ofstream(rig.folder.path() / name).put('\n'); }

  platform::Screen& screen() { return rig.platform.screen(); }
  std::string row(int r) { return screen().rowUtf8(r); }

  /// The graphic texts drawn since the last clear, as "X Y HxV COLOUR TEXT".
  std::vector<std::string> graphicTexts() { return graphicTextsOf(screen()); }

  HeadlessRig rig;
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  Random random{1};
  Context ctx{rig.platform, *tables, random};
  shell::ShellState state;
};

}  // namespace tarno::test
