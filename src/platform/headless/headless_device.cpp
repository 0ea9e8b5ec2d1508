/*
 * Plays a script against a virtual clock that moves only in sleep, which waitForEvent calls step
 * by step. Polls hand out the script's events, and a scripted pause holds them back until the
 * clock reaches its end. Used-up scripts and stalls leave as a thrown ProgramEnd.
 */
#include "platform/headless/headless_device.hpp"

#include <algorithm>

#include "platform/program_end.hpp"

namespace tarno::platform {

void HeadlessDevice::poll(std::vector<InputEvent>& events, bool idle) {
  // Counts polls of both kinds; only taking a script event sets it back to 0.
  if (++idlePollsSinceInput_ > kStallPolls) throw ProgramEnd{ProgramEnd::Why::Stalled};
  if (!idle || virtualMs_ < waitUntilMs_) return;
  if (script_.empty()) throw ProgramEnd{ProgramEnd::Why::ScriptExhausted};
  ScriptEvent event = script_.take();
  lastInputMs_ = virtualMs_;
  idlePollsSinceInput_ = 0;
  switch (event.kind) {
    case ScriptEvent::Kind::Key: events.push_back({InputEvent::Kind::Key, std::move(event.key), 0, 0}); break;
    case ScriptEvent::Kind::Click: events.push_back({InputEvent::Kind::Press, {}, event.x, event.y}); break;
    // A pause yields no input: taken at 500 ms with 200 ms, it holds the next event until 700.
    case ScriptEvent::Kind::Wait: waitUntilMs_ = virtualMs_ + event.ms; break;
    case ScriptEvent::Kind::Close: events.push_back({InputEvent::Kind::Close, {}, 0, 0}); break;
  }
}

int HeadlessDevice::waitForEvent(int milliseconds) {
  constexpr int kStepMs = 10;
  int waited = 0;
  // Takes at least one step and rounds up: during a long pause, 25 ms waits 30.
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
