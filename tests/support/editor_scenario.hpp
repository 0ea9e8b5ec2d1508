/// A scenario in a temporary folder, written by the fixture tool and opened
/// in the editor by the headless tool: the frame of the editor's tests from
/// outside.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/tables.hpp"

#include "support/temp_folder.hpp"
#include "support/tool_report.hpp"

namespace tarno::test {

/// The small scenario most of those tests start from: two adventurers, one
/// of them in the party, two floors.
inline const std::string kSmallScenario = "--adventurers 2 --party 1 --floors 2";

/// Slot 1 of `dir` as the editor opens it (format 2, no PIN): read and
/// unscrambled; a failure is reported to the running test.
std::unique_ptr<data::Tables> readBackSlot1(const std::filesystem::path& dir);

struct EditorScenario {
  /// Writes slot 1 of the folder with the fixture tool and `arguments`;
  /// the tool's exit code.
  int write(const std::string& arguments) const;
  /// Runs the headless tool over the folder with `script`, its screen at the
  /// end as a report.
  Report headless(const std::string& script) const;
  /// The same, with the screen at each pause logged for `paused`.
  Report headlessLoggingPauses(const std::string& script) const;
  /// The screen at the start of the last run's first pause of
  /// `milliseconds`; empty where there was none.
  Report paused(int milliseconds) const;

  /// Slot 1 of the folder as the editor opens it (`readBackSlot1`).
  std::unique_ptr<data::Tables> readBack() const;

  TempFolder dir;
};

}  // namespace tarno::test
