/// Sound through SDL2_mixer: MIDI through FluidSynth with a General MIDI
/// soundfont, WAVE and MP3. One piece of music plays at a time per alias.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/media.hpp"

namespace tarno::platform {

class SdlMediaPlayer : public MediaPlayer {
 public:
  /// Opens the audio device, quietly. Without one it says so in one line on
  /// standard error, and every open fails quietly.
  explicit SdlMediaPlayer(const std::string& soundfontPath);
  ~SdlMediaPlayer() override;

  bool open(const std::string& alias, OpenedFile file, MediaKind kind) override;
  void play(const std::string& alias) override;
  void close(const std::string& alias) override;

 private:
  struct Track;
  std::map<std::string, std::unique_ptr<Track>> tracks_;
  bool audioSystem_ = false;
  bool audioOpen_ = false;
};

}  // namespace tarno::platform
