/// The backend for tests: input from a script, released one event at a time to an idle poll, a virtual clock (sleeps
/// cost no real time) whose time of day stands at 0 seconds, no window and no sound. An idle wait with the script used
/// up ends the run (ProgramEnd::ScriptExhausted), and a run that consumes no input for a long virtual time as stalled.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/device.hpp"
#include "platform/headless/script.hpp"

namespace tarno::platform {

/// A player that plays nothing, and takes every file it is given.
class SilentMediaPlayer : public MediaPlayer {
 public:
  bool open(const std::string&, OpenedFile, MediaKind) override { return true; }
  void play(const std::string&) override {}
  void close(const std::string&) override {}
};

class HeadlessDevice : public Device {
 public:
  /// Virtual time without consumed input after which the run counts as stalled.
  static constexpr std::int64_t kStallMs = 600'000;
  /// Idle waits without consumed input after which the run counts as stalled.
  static constexpr std::int64_t kStallPolls = 10'000'000;

  explicit HeadlessDevice(Script script = {}) : script_(std::move(script)) {}

  /// Adds events at the end of the script.
  Script& script() { return script_; }
  std::int64_t virtualMs() const { return virtualMs_; }

  void present(const Screen&, TextRows) override {}
  void poll(std::vector<InputEvent>& events, bool idle) override;
  void sleep(int milliseconds) override;
  /// Steps the virtual clock until the step at which an idle poll would release the next scripted event (or end the
  /// run), as a program polling every 10 ms would see it.
  int waitForEvent(int milliseconds) override;
  int localSeconds() override { return 0; }
  MediaPlayer& mediaPlayer() override { return player_; }
  void beginTextInput(int, int) override {}
  void endTextInput() override {}

 private:
  Script script_;
  std::int64_t virtualMs_ = 0;
  std::int64_t waitUntilMs_ = 0;
  std::int64_t lastInputMs_ = 0;
  std::int64_t idlePollsSinceInput_ = 0;
  SilentMediaPlayer player_;
};

}  // namespace tarno::platform
