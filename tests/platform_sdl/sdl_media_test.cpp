#include "platform/sdl/sdl_media.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "support/headless_fixture.hpp"

namespace tarno::platform {
namespace {

using Bytes = std::vector<unsigned char>;

void appendBigEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void appendLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

/// A one-track MIDI file: a piano chord held for half a second.
Bytes chordMidi() {
  const Bytes events = {
      0x00, 0xC0, 0x00,              // piano
      0x00, 0x90, 0x3C, 0x64,        // C, E, G on
      0x00, 0x90, 0x40, 0x64,        //
      0x00, 0x90, 0x43, 0x64,        //
      0x60, 0x80, 0x3C, 0x40,        // a quarter note later (0.5 s at 120 bpm) off
      0x00, 0x80, 0x40, 0x40,        //
      0x00, 0x80, 0x43, 0x40,        //
      0x00, 0xFF, 0x2F, 0x00,        // end of track
  };
  Bytes file = {'M', 'T', 'h', 'd'};
  appendBigEndian(file, 6, 4);
  appendBigEndian(file, 0, 2);   // format 0
  appendBigEndian(file, 1, 2);   // one track
  appendBigEndian(file, 96, 2);  // ticks per quarter note
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  appendBigEndian(file, static_cast<std::uint32_t>(events.size()), 4);
  file.insert(file.end(), events.begin(), events.end());
  return file;
}

/// A WAVE file: 0.3 s of a 440 Hz tone, 16-bit mono.
Bytes toneWave() {
  constexpr std::uint32_t kRate = 22050;
  constexpr std::uint32_t kSamples = kRate * 3 / 10;
  Bytes file = {'R', 'I', 'F', 'F'};
  appendLittleEndian(file, 36 + kSamples * 2, 4);
  file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  appendLittleEndian(file, 16, 4);
  appendLittleEndian(file, 1, 2);  // PCM
  appendLittleEndian(file, 1, 2);  // mono
  appendLittleEndian(file, kRate, 4);
  appendLittleEndian(file, kRate * 2, 4);
  appendLittleEndian(file, 2, 2);
  appendLittleEndian(file, 16, 2);
  file.insert(file.end(), {'d', 'a', 't', 'a'});
  appendLittleEndian(file, kSamples * 2, 4);
  for (std::uint32_t i = 0; i < kSamples; ++i) {
    const double sample = 12000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate);
    appendLittleEndian(file, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
  }
  return file;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The mixer writing its output into a file through SDL's disk audio driver.
class SdlMediaTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
  }

  /// The file at `path` opened for reading, as the program hands it over.
  static OpenedFile opened(const std::filesystem::path& path) {
    return {UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), path.filename().string()};
  }

  std::filesystem::path output() const { return folder.path() / "out.raw"; }

  /// Opens and plays the file, lets it sound for a while and returns what
  /// reached the audio device.
  Bytes render(const Bytes& content, const char* name, MediaKind kind) {
    const std::filesystem::path file = folder.path() / name;
    writeFile(file, content);
    {
      SdlMediaPlayer player(TARNO_SOUNDFONT_FILE);
      EXPECT_TRUE(player.open("A", opened(file), kind)) << SDL_GetError();
      player.play("A");
      SDL_Delay(800);
      player.close("A");
    }
    return readFile(output());
  }

  static bool hasSound(const Bytes& samples) {
    return std::any_of(samples.begin(), samples.end(), [](unsigned char b) { return b != 0; });
  }

  test::TempFolder folder;
};

TEST_F(SdlMediaTest, MidiSoundsThroughTheSoundfont) {
  const Bytes samples = render(chordMidi(), "1-CITY.MID", MediaKind::Midi);
  ASSERT_FALSE(samples.empty());
  EXPECT_TRUE(hasSound(samples));
}

TEST_F(SdlMediaTest, WaveSounds) {
  const Bytes samples = render(toneWave(), "1-CITY.WAV", MediaKind::Wave);
  ASSERT_FALSE(samples.empty());
  EXPECT_TRUE(hasSound(samples));
}

TEST_F(SdlMediaTest, FileThatIsNoSoundIsRefused) {
  writeFile(folder.path() / "1-CITY.WAV", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'});
  SdlMediaPlayer player(TARNO_SOUNDFONT_FILE);
  EXPECT_FALSE(player.open("A", opened(folder.path() / "1-CITY.WAV"), MediaKind::Wave));
  EXPECT_FALSE(player.open("B", opened(folder.path() / "MISSING.MID"), MediaKind::Midi));
  writeFile(folder.path() / "1-CITY.MP3", Bytes(64, 0x20));
  EXPECT_FALSE(player.open("C", opened(folder.path() / "1-CITY.MP3"), MediaKind::Mp3));
  player.play("A");  // an alias that never opened is ignored
  player.close("B");
}

TEST_F(SdlMediaTest, SaysInOneLineThatThereIsNoSoundDeviceAndOtherwiseNothing) {
  const std::string noDevice = "no sound device: playing without sound\n";
  enum class Said { Nothing, TheLine, NothingOrTheLine };
  struct Case {
    const char* driver;
    Said said;
  };
  // The sound card's own driver opens on a machine with a card; without one
  // it fails after its library has reported every device it tried.
  const Case cases[] = {{"dummy", Said::Nothing},
                        {"disk", Said::Nothing},
                        {"no-such-driver", Said::TheLine},
                        {"alsa", Said::NothingOrTheLine}};
  for (const Case& c : cases) {
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    testing::internal::CaptureStderr();
    { const SdlMediaPlayer player(TARNO_SOUNDFONT_FILE); }
    const std::string said = testing::internal::GetCapturedStderr();
    switch (c.said) {
      case Said::Nothing: EXPECT_EQ(said, "") << c.driver; break;
      case Said::TheLine: EXPECT_EQ(said, noDevice) << c.driver; break;
      case Said::NothingOrTheLine: EXPECT_TRUE(said.empty() || said == noDevice) << c.driver << ": " << said; break;
    }
  }
}

TEST_F(SdlMediaTest, WithoutAnAudioDeviceEveryOpenFails) {
  writeFile(folder.path() / "1-CITY.WAV", toneWave());
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlMediaPlayer player(TARNO_SOUNDFONT_FILE);
  EXPECT_FALSE(player.open("A", opened(folder.path() / "1-CITY.WAV"), MediaKind::Wave));
}

}  // namespace
}  // namespace tarno::platform
