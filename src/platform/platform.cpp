#include "platform/platform.hpp"

#include <algorithm>
#include <utility>

#include "core/sjis.hpp"
#include "platform/keys.hpp"
#include "platform/program_end.hpp"

namespace tarno::platform {
namespace {

using namespace tarno::literals;

constexpr int kStepMs = 10;
/// The longest a wait for nothing but input blocks before its loop looks again.
constexpr int kLongestIdleMs = 1000;
constexpr auto kPresentInterval = std::chrono::milliseconds(20);

bool isControl(const std::string& key) { return key.size() == 1 && static_cast<unsigned char>(key[0]) < 0x20; }

}  // namespace

Platform::Platform(Device& device, FileSystem& files, const Font& font)
    : device_(device), files_(files), screen_(font), media_(files, device.mediaPlayer()) {
  // Long computations that only draw still show their progress.
  screen_.setOnChange([this] {
    if (std::chrono::steady_clock::now() - lastPresent_ >= kPresentInterval) pump(false);
  });
}

void Platform::pump(bool idle) {
  present();
  device_.poll(events_, idle);
  for (InputEvent& event : events_) {
    switch (event.kind) {
      case InputEvent::Kind::Key: keys_.push_back(std::move(event.key)); break;
      case InputEvent::Kind::Press: clicks_.press(event.x, event.y); break;
      case InputEvent::Kind::Composition: composition_ = std::move(event.key); break;
      case InputEvent::Kind::Close:
        events_.clear();
        files_.closeAll();
        throw ProgramEnd{ProgramEnd::Why::Closed};
    }
  }
  events_.clear();
}

void Platform::present() {
  if (screen_.generation() == presentedGeneration_) return;
  device_.present(screen_, screen_.changedSince(presentedGeneration_));
  presentedGeneration_ = screen_.generation();
  lastPresent_ = std::chrono::steady_clock::now();
}

std::string Platform::takeKey() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::string Platform::inkey() {
  // A second empty poll in a row means the program is waiting for the user.
  pump(lastPollEmpty_ && keys_.empty());
  clicks_.deliver();
  lastPollEmpty_ = keys_.empty();
  return takeKey();
}

std::string Platform::pendingKey() {
  pump(false);
  clicks_.deliver();
  lastPollEmpty_ = false;
  return takeKey();
}

void Platform::sleep(int milliseconds) {
  // Only a sleep right after an empty poll is a wait for the user; a plain
  // pause must not let scripted keys arrive early.
  bool idle = std::exchange(lastPollEmpty_, false);
  if (!idle && pauseObserver_) pauseObserver_(milliseconds);
  for (int slept = 0; slept < milliseconds || slept == 0; slept += kStepMs) {
    pump(idle && keys_.empty());
    clicks_.deliver();
    idle = false;
    device_.sleep(kStepMs);
  }
}

int Platform::idle(int steps) {
  // As the sleep after an empty poll: its first poll is a wait for the user.
  const bool waiting = std::exchange(lastPollEmpty_, false);
  pump(waiting && keys_.empty());
  if (clicks_.deliver() || !keys_.empty()) {
    device_.sleep(kStepMs);
    return 1;
  }
  if (steps <= 0) return 0;
  idleMs_ += device_.waitForEvent(steps * kStepMs - idleMs_);
  const int passed = std::min(idleMs_ / kStepMs, steps);
  idleMs_ = passed == steps ? 0 : idleMs_ - passed * kStepMs;
  return passed;
}

void Platform::yield() {
  pump(true);
  clicks_.deliver();
  device_.waitForEvent(kLongestIdleMs);
}

std::string Platform::lineInput(std::string_view prompt, LineKind kind, std::optional<TextCell> askAgainAt) {
  for (;;) {
    screen_.print(prompt);
    // Pending wrap: a prompt that fills its row starts the answer on the next one.
    int column = screen_.cursorColumn();
    int row = screen_.cursorRow();
    if (column >= kColumns) {
      column = 0;
      row = std::min(row + 1, kRows - 1);
    }
    // The input method is switched off again even when closing the window ends the run inside the prompt.
    struct TextInput {
      Device& device;
      ~TextInput() { device.endTextInput(); }
    } const textInput{device_};
    device_.beginTextInput(column, row);
    std::string typed;
    std::string shownComposition;
    std::size_t shown = 0;
    // Redraws the answer (and the input method's unfinished text after it), blanking what a Backspace took away.
    const auto echo = [&] {
      const std::string text = typed + composition_;
      screen_.locate(column, row);
      screen_.print(text + std::string(shown > text.size() ? shown - text.size() : 0, ' '));
      shown = text.size();
      shownComposition = composition_;
    };
    for (;;) {
      pump(keys_.empty());
      if (keys_.empty()) {
        if (composition_ != shownComposition) echo();
        device_.waitForEvent(kLongestIdleMs);
        continue;
      }
      const std::string key = takeKey();
      if (key[0] == keycode::kEnter) break;
      if (key[0] == keycode::kBackspace) {
        std::size_t last = 0;
        for (std::size_t i = 0; i < typed.size(); i += sjis::charLength(typed, i)) last = i;
        typed.resize(last);
      } else if (key[0] == keycode::kEscape) {
        typed.clear();
      } else if (!isControl(key) && typed.size() + key.size() <= kMaxLineBytes) {
        typed += key;
      }
      echo();
    }
    lastPollEmpty_ = false;
    screen_.print("", true);
    if (std::optional<std::string> answer = acceptLine(typed, kind)) return *answer;
    screen_.print("もう一度入力してください"_sj, true);
    if (askAgainAt) {
      // The refused answer goes with its prompt, then the prompt comes back.
      const std::size_t asked = prompt.size() + typed.size();
      const auto room = static_cast<std::size_t>(std::max(kColumns - askAgainAt->column, 0));
      screen_.locate(askAgainAt->column, askAgainAt->row);
      screen_.print(std::string(std::min(asked, room), ' '));
      screen_.locate(askAgainAt->column, askAgainAt->row);
    }
  }
}

}  // namespace tarno::platform
