/// The backend for people: a real window (the 640 × 432 surface scaled by a whole factor), the keyboard with the input
/// method, the mouse, real time and sound through SDL2_mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device.hpp"

namespace tarno::platform {

/// Shows `utf8` in a box titled `title`, with no window behind it, for a program that ends before it opens its window
/// (its line on standard error says the same); returns when the user closes it, or at once where SDL can show no box.
/// Both are shown as composed: each name in them was made printable where it entered, so only the caller's own line
/// ends part the text. Meanwhile LC_ALL names C.UTF-8 unless the user's locale is an installed UTF-8 one, so no other
/// thread may run.
void showMessageBox(const std::string& title, const std::string& utf8);

class SdlDevice : public Device {
 public:
  /// Whether the device opens the sound: a tool that plays nothing starts no sound library, which would read its
  /// configuration from anywhere.
  enum class Sound { On, Off };
  /// Opens the window titled `title` (UTF-8) at `scale` times the surface size. Throws std::runtime_error when SDL
  /// cannot start. A device without sound has no media player.
  SdlDevice(const std::string& title, int scale, Sound sound = Sound::On);
  /// Opens the window at the largest whole scale that fits the display's usable area (`scaleToFit`).
  explicit SdlDevice(const std::string& title);
  /// The largest whole scale at which the surface fits an area of that size, at least 1: whole scales keep every pixel
  /// a sharp square.
  static int scaleToFit(int usableWidth, int usableHeight);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  void present(const Screen& screen, TextRows changed) override;
  void poll(std::vector<InputEvent>& events, bool idle) override;
  void sleep(int milliseconds) override;
  int waitForEvent(int milliseconds) override;
  int localSeconds() override;
  MediaPlayer& mediaPlayer() override;
  void beginTextInput(int column, int row) override;
  void endTextInput() override;

  /// The presented picture as read back from the window's pixels, at surface size (for the backend's own tests).
  Image readBack();
  /// SDL's id of the window, which window events carry (for the backend's own tests).
  std::uint32_t windowId() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tarno::platform
