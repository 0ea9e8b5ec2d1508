/// A scenario written by the fixture tool into a temporary folder and played
/// there by the headless tool (both run in the test's process), for tests
/// that judge whole screens from outside as a player meets them.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_fixture.hpp"
#include "support/tool_report.hpp"

namespace tarno::test {

/// Start, slot 1, past the floor list: the town of the scenario in slot 1.
inline constexpr const char* kToTheTown = "key 1\nkey 1\nwait 3000\nkey 1\nwait 500\n";
/// From the town: the dungeon's entry, out of the camp, not up floor 1's
/// stairs, and one step north (where the suites put their monsters).
inline constexpr const char* kOneStepIntoTheDungeon = "key 7\nkey 0\nkey 0\nkey n\nkey 8\n";

class PlayedScenario {
 public:
  /// `fixtureOptions`: what every scenario of the test is written with.
  explicit PlayedScenario(std::string fixtureOptions) : base_(std::move(fixtureOptions)) {}

  /// Writes slot 1 afresh, with `options` after the test's own; the
  /// fixture tool's output when it failed, else empty.
  std::string write(const std::string& options = "") const;

  /// Runs the program to the town, then `keys` (script lines); `extra` are
  /// more options of the headless tool.
  Report play(const std::string& keys, const std::string& extra = "") const;

  /// Writes `draws` (numbers, by lines or blanks) beside the scenario; the
  /// option of the headless tool that takes its draws from them in turn.
  std::string drawsOption(const std::string& draws) const;

  /// The headless tool's option that keeps the screens at the run's pauses;
  /// the screens the last run so kept.
  std::string pausesOption() const;
  std::string pauses() const;

  /// The headless tool's option that logs the media commands; the commands
  /// the last run so logged.
  std::string mediaLogOption() const;
  std::vector<std::string> media() const;

  /// The bytes of slot 1's user file.
  std::string userFile() const;

  const std::filesystem::path& dir() const { return folder_.path(); }

 private:
  std::string base_;
  TempFolder folder_;
};

}  // namespace tarno::test
