#include "platform/headless/headless_device.hpp"

#include <algorithm>

#include "platform/program_end.hpp"

namespace tarno::platform {

bool RecordingMediaPlayer::open(const std::string& alias, OpenedFile file, MediaKind kind) {
  static constexpr const char* kKinds[] = {"midi", "wave", "mp3"};
  operations_.push_back("open " + alias + " " + kKinds[static_cast<int>(kind)] + " " + file.name);
  return true;
}

void RecordingMediaPlayer::play(const std::string& alias) { operations_.push_back("play " + alias); }

void RecordingMediaPlayer::close(const std::string& alias) { operations_.push_back("close " + alias); }

HeadlessDevice::HeadlessDevice(Script script, int localSeconds)
    : script_(std::move(script)), localSeconds_(localSeconds) {}

void HeadlessDevice::poll(std::vector<InputEvent>& events, bool idle) {
  if (++idlePollsSinceInput_ > kStallPolls) throw ProgramEnd{ProgramEnd::Why::Stalled};
  if (!idle || virtualMs_ < waitUntilMs_) return;
  if (script_.empty()) throw ProgramEnd{ProgramEnd::Why::ScriptExhausted};
  ScriptEvent event = script_.take();
  lastInputMs_ = virtualMs_;
  idlePollsSinceInput_ = 0;
  switch (event.kind) {
    case ScriptEvent::Kind::Key: events.push_back({InputEvent::Kind::Key, std::move(event.key), 0, 0}); break;
    case ScriptEvent::Kind::Click: events.push_back({InputEvent::Kind::Press, {}, event.x, event.y}); break;
    case ScriptEvent::Kind::Wait: waitUntilMs_ = virtualMs_ + event.ms; break;
    case ScriptEvent::Kind::Close: events.push_back({InputEvent::Kind::Close, {}, 0, 0}); break;
  }
}

int HeadlessDevice::waitForEvent(int milliseconds) {
  constexpr int kStepMs = 10;
  int waited = 0;
  do {
    sleep(kStepMs);
    waited += kStepMs;
  } while (waited < milliseconds && virtualMs_ < waitUntilMs_);
  return waited;
}

void HeadlessDevice::sleep(int milliseconds) {
  virtualMs_ += milliseconds;
  // A scripted pause is input the run asked for, not a stall.
  if (virtualMs_ - std::max(lastInputMs_, waitUntilMs_) > kStallMs) throw ProgramEnd{ProgramEnd::Why::Stalled};
}

}  // namespace tarno::platform
