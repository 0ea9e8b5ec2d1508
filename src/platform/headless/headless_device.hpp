/// The backend for tests: input from a script, a virtual clock (sleeps cost
/// no real time), no window and no sound, and a record of the media
/// operations. Scripted events are released one at a time, only when the
/// program is idle in a wait; an idle wait with the script used up ends the
/// run (ProgramEnd::ScriptExhausted), and a run that consumes no input for
/// a long virtual time ends as stalled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device.hpp"
#include "platform/headless/script.hpp"

namespace tarno::platform {

/// A player that plays nothing and remembers what it was asked.
class RecordingMediaPlayer : public MediaPlayer {
 public:
  bool open(const std::string& alias, OpenedFile file, MediaKind kind) override;
  void play(const std::string& alias) override;
  void close(const std::string& alias) override;
  const std::vector<std::string>& operations() const { return operations_; }

 private:
  std::vector<std::string> operations_;
};

class HeadlessDevice : public Device {
 public:
  /// Virtual time without consumed input after which the run counts as stalled.
  static constexpr std::int64_t kStallMs = 600'000;
  /// Idle waits without consumed input after which the run counts as stalled.
  static constexpr std::int64_t kStallPolls = 10'000'000;

  explicit HeadlessDevice(Script script = {}, int localSeconds = 0);

  /// Adds events at the end of the script.
  Script& script() { return script_; }
  std::int64_t virtualMs() const { return virtualMs_; }

  void present(const Screen&, TextRows) override {}
  void poll(std::vector<InputEvent>& events, bool idle) override;
  void sleep(int milliseconds) override;
  /// Steps the virtual clock until the step at which an idle poll would
  /// release the next scripted event (or end the run), as a program polling
  /// every 10 ms would see it.
  int waitForEvent(int milliseconds) override;
  int localSeconds() override { return localSeconds_; }
  MediaPlayer& mediaPlayer() override { return player_; }
  void beginTextInput(int, int) override {}
  void endTextInput() override {}

 private:
  Script script_;
  int localSeconds_;
  std::int64_t virtualMs_ = 0;
  std::int64_t waitUntilMs_ = 0;
  std::int64_t lastInputMs_ = 0;
  std::int64_t idlePollsSinceInput_ = 0;
  RecordingMediaPlayer player_;
};

}  // namespace tarno::platform
