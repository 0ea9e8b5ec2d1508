#include "route_run.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/handovers.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/headless/screen_report.hpp"
#include "platform/program_end.hpp"
#include "platform/platform.hpp"
#include "shell/program.hpp"
#include "support/held_folders.hpp"

namespace tarno::test::sweep {

namespace {

/// The headless device fed every segment, which tells when each one ends:
/// when the program, idle, takes the first event after a segment, it has
/// taken every event of the segment and waited as long as the segment asked,
/// exactly where a run of the segments so far would have run out.
class SegmentedDevice : public platform::HeadlessDevice {
 public:
  SegmentedDevice(const std::vector<std::string>& segments, std::function<bool(std::size_t)> segmentEnded)
      : HeadlessDevice(platform::Script::parse(joined(segments))), segmentEnded_(std::move(segmentEnded)) {
    std::size_t left = script().size();
    for (const std::string& segment : segments) {
      left -= platform::Script::parse(segment).size();
      eventsLeftAfter_.push_back(left);
    }
  }

  void poll(std::vector<platform::InputEvent>& events, bool idle) override {
    const std::size_t before = script().size();
    const std::size_t eventsBefore = events.size();
    HeadlessDevice::poll(events, idle);
    if (script().size() == before) return;
    while (ended_ < eventsLeftAfter_.size() && eventsLeftAfter_[ended_] == before) {
      if (segmentEnded_(ended_++)) continue;
      // The run ends before the program sees the event just taken.
      events.resize(eventsBefore);
      while (!script().empty()) script().take();
      throw platform::ProgramEnd{platform::ProgramEnd::Why::ScriptExhausted};
    }
  }

  std::size_t segmentsEnded() const { return ended_; }

 private:
  static std::string joined(const std::vector<std::string>& segments) {
    std::string keys;
    for (const std::string& segment : segments) keys += segment;
    return keys;
  }

  std::function<bool(std::size_t)> segmentEnded_;
  std::vector<std::size_t> eventsLeftAfter_;
  std::size_t ended_ = 0;
};

std::string endWord(const shell::RunResult& result) {
  using End = shell::RunResult::End;
  switch (result.end) {
    case End::Exit: return "exit";
    case End::Closed: return "close";
    case End::ScriptExhausted: return "script";
    case End::Stalled: return "stalled";
    case End::Error: return "error " + std::to_string(result.error);
  }
  return "exit";
}

/// What the program's top menu shows, and no screen of the editor.
constexpr std::string_view kTopMenu = "既成シナリオを修正する";

/// The screen's text rows, the first 24 lines of its report.
std::vector<std::string> rowsOf(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream in(screen);
  for (std::string line; rows.size() < 24 && std::getline(in, line);) rows.push_back(line);
  return rows;
}

/// The error number on the program's error screen, or none when the screen
/// is not that one.
std::optional<int> errorOnScreen(const std::string& screen) {
  constexpr std::size_t kMessageRow = 10;
  constexpr std::size_t kNumberRow = 15;
  const std::vector<std::string> rows = rowsOf(screen);
  if (rows.size() <= kNumberRow || rows[kMessageRow].find("回復不可能なエラーが発生しました") == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream number(rows[kNumberRow]);
  int error = 0;
  if (!(number >> error)) return std::nullopt;
  return error;
}

}  // namespace

RunEnd runSegments(const std::filesystem::path& dir, const std::vector<std::string>& segments,
                   const SegmentEnded& segmentEnded) {
  platform::Platform* running = nullptr;
  SegmentedDevice device(segments, [&](std::size_t segment) {
    return segmentEnded(segment, platform::screenReport(running->screen()));
  });
  platform::FileSystem files(test::holdFolder(dir));
  platform::Platform io(device, files, platform::Font::standard());
  running = &io;
  RunEnd end;
  try {
    const platform::FolderLock hold = test::holdFolder(dir);
    end.end = hold.refused()
                  ? "a refusal: " + hold.account()
                  : endWord(shell::runProgram(hold, io, {.seed = 1, .scriptedDraws = {}}, app::programHandovers()));
  } catch (const std::exception& e) {
    end.end = std::string("threw ") + e.what();
  }
  end.screen = platform::screenReport(io.screen());
  end.segmentsEnded = device.segmentsEnded();
  return end;
}

std::string keysOf(const Route& route) {
  std::string keys;
  for (const Step& step : route.steps) keys += step.keys;
  return keys;
}

StepEnd stepEnd(const std::string& screen, const Step& step) {
  if (screen.find(step.shows) != std::string::npos) return StepEnd::OnItsScreen;
  if (errorOnScreen(screen) || screen.find(kTopMenu) != std::string::npos) return StepEnd::OutOfTheEditor;
  return StepEnd::Astray;
}

std::string stepVerdict(StepEnd end, std::size_t step, const Step& shown) {
  if (end != StepEnd::OutOfTheEditor) return "";
  return "left the editor in step " + std::to_string(step) + ", which shows \"" + shown.shows + "\"";
}

std::string verdict(const RunEnd& end, bool play) {
  if (end.end != "script") return "ended with " + end.end;
  const std::optional<int> error = errorOnScreen(end.screen);
  if (!error) return "";
  constexpr std::array kDamagedValueErrors{5, 9, 11};
  const bool allowed = std::find(kDamagedValueErrors.begin(), kDamagedValueErrors.end(), *error) != kDamagedValueErrors.end();
  if (play && allowed) return "";
  return "ended on the error screen with error " + std::to_string(*error);
}

}  // namespace tarno::test::sweep
