#include "platform/sdl/sdl_media.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tarno::platform {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;

/// Far more than any piece of music or sound a scenario plays; a file in a shared folder may be anything.
constexpr std::size_t kLargestSoundFile = 256 * 1024 * 1024;

/// Standard error pointed at /dev/null for as long as it lives: the sound libraries below the mixer report every
/// device they fail to open there, line after line.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      ::close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};
}  // namespace

/// One opened file: MIDI and MP3 as the mixer's single music stream, WAVE as a sample on a channel of its own. Each
/// plays at most once per open, so a PLAY while it plays lets it go on and a PLAY after its end does nothing.
struct SdlMediaPlayer::Track {
  /// The file's bytes, which the mixer reads from as the music plays.
  std::string bytes;
  SDL_RWops* source = nullptr;
  Mix_Music* music = nullptr;
  Mix_Chunk* chunk = nullptr;
  int channel = -1;
  bool played = false;

  Track() = default;
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;
  ~Track() {
    if (chunk) {
      if (channel >= 0 && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
      Mix_FreeChunk(chunk);
    }
    if (music) Mix_FreeMusic(music);  // halts it first when it is the one playing
    if (source) SDL_RWclose(source);
  }
};

SdlMediaPlayer::SdlMediaPlayer(const std::string& soundfontPath) {
  {
    const QuietStandardError quiet;
    audioSystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audioSystem_) {
      Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
      // The MIDI synthesizer has no instruments of its own: without this soundfont no MIDI file can be opened.
      Mix_SetSoundFonts(soundfontPath.c_str());
      audioOpen_ = Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0;
    }
  }
  if (!audioOpen_) std::fputs("no sound device: playing without sound\n", stderr);
}

SdlMediaPlayer::~SdlMediaPlayer() {
  tracks_.clear();
  if (audioOpen_) Mix_CloseAudio();
  if (audioSystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlMediaPlayer::open(const std::string& alias, OpenedFile file, MediaKind kind) {
  close(alias);
  if (!audioOpen_) return false;
  // The mixer is given the bytes of the file already open, never its name, which another user may have changed since.
  auto track = std::make_unique<Track>();
  if (readWholeFile(file.fd.get(), track->bytes, kLargestSoundFile) != WholeFile::Read) return false;
  track->source = SDL_RWFromConstMem(track->bytes.data(), static_cast<int>(track->bytes.size()));
  if (!track->source) return false;
  if (kind == MediaKind::Wave) {
    track->chunk = Mix_LoadWAV_RW(track->source, 0);
  } else {
    track->music = Mix_LoadMUS_RW(track->source, 0);
  }
  if (!track->chunk && !track->music) return false;
  tracks_[alias] = std::move(track);
  return true;
}

void SdlMediaPlayer::play(const std::string& alias) {
  const auto found = tracks_.find(alias);
  if (found == tracks_.end() || found->second->played) return;
  Track& track = *found->second;
  track.played = true;
  if (track.chunk) {
    track.channel = Mix_PlayChannel(-1, track.chunk, 0);
  } else {
    Mix_PlayMusic(track.music, 0);  // the mixer has one music stream: another alias's music stops
  }
}

void SdlMediaPlayer::close(const std::string& alias) { tracks_.erase(alias); }

}  // namespace tarno::platform
