/// The platform layer as the program sees it: the screen, the picture object, keys and clicks, the line-input prompt,
/// media commands, files and time, over one backend device.
///
/// Window events are taken in only inside the input, sleep and yield calls, which is where a closed window ends the run
/// (ProgramEnd) and where a pending click is handed to the program's handler. The platform also tells the device when
/// the program is idle in a wait (an empty key poll followed by a sleep or by another empty poll, a prompt wanting a
/// character, a yield), so a scripted device releases its events only then.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/click_gate.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/line_rules.hpp"
#include "platform/media.hpp"
#include "platform/picture.hpp"
#include "platform/screen.hpp"

namespace tarno::platform {

class Platform {
 public:
  Platform(Device& device, FileSystem& files, const Font& font);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Screen& screen() { return screen_; }
  FileSystem& files() { return files_; }
  Picture& picture() { return picture_; }
  MediaControl& media() { return media_; }

  /// The next key without waiting: "" or one key of 1 or 2 bytes (keys that type no text as the codes of
  /// platform/keys.hpp).
  std::string inkey();
  /// As `inkey`, for a program that looks for keys typed ahead while it is busy: this read never counts as waiting for
  /// the user.
  std::string pendingKey();
  /// The program's click handler, called with the press position in surface pixels.
  void setClickHandler(ClickGate::Handler handler) { clicks_.setHandler(std::move(handler)); }
  /// Switches the left-button event on or off.
  void clickEvent(bool on) { clicks_.enable(on); }
  bool clickEventOn() const { return clicks_.enabled(); }

  /// Prints `prompt` at the cursor and reads a line with echo, at most 255 bytes; a refused answer prints
  /// "もう一度入力してください" on the next row and asks again, at the cursor or, when given, blanked and asked at `askAgainAt`.
  /// Returns the accepted answer (CP932).
  struct TextCell {
    int column = 0;
    int row = 0;
  };
  std::string lineInput(std::string_view prompt, LineKind kind = LineKind::Plain,
                        std::optional<TextCell> askAgainAt = std::nullopt);

  /// Sends a media command string (CP932); it never fails.
  void mci(std::string_view command) { media_.send(command); }

  /// Sleeps, in whole steps of 10 ms. Keys typed meanwhile stay queued.
  void sleep(int milliseconds);
  /// Test hook: called with the length at the start of every plain pause, that is every sleep that does not follow an
  /// empty key poll (a wait for the user polls, then sleeps).
  void setPauseObserver(std::function<void(int milliseconds)> observer) { pauseObserver_ = std::move(observer); }
  /// A wait for the user of at most `steps` rounds of an empty key poll and a 10 ms sleep, call right after an empty
  /// `inkey`. It blocks rather than polls, and ends in the step in which input arrives, so that a loop that counts its
  /// polls to time what it shows counts the same. Returns the steps that passed (it may be 0 when an event of no use to
  /// the program woke it).
  int idle(int steps);
  /// An idle round of a loop that waits for nothing but the window's close or a click; it blocks until an event comes
  /// or a second has passed.
  void yield();
  int localSeconds() { return device_.localSeconds(); }

  /// Presents the screen now if it changed since it was last presented.
  void present();

 private:
  void pump(bool idle);
  /// The first queued key, or "" when none is queued.
  std::string takeKey();

  Device& device_;
  FileSystem& files_;
  Screen screen_;
  Picture picture_;
  MediaControl media_;
  ClickGate clicks_;
  std::deque<std::string> keys_;
  std::vector<InputEvent> events_;
  std::string composition_;
  bool lastPollEmpty_ = false;
  /// Milliseconds of idle waiting not yet counted as a whole step.
  int idleMs_ = 0;
  std::function<void(int)> pauseObserver_;
  unsigned long presentedGeneration_ = ~0ul;
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace tarno::platform
