/*
 * Builds music file names and plays or closes the files through MCI commands. startTownMusic looks
 * for a format that has a file and records the outcome in two ParameterBlock cells, the format and
 * the music-off flag, which the place music then goes by. The format also picks the alias, so it
 * must not change between a start and its close.
 */
#include "shell/town_music.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"

namespace tarno::shell {
namespace {

namespace pb = data::pb;

constexpr int kMidi = 0;
constexpr int kWave = 1;
constexpr int kMp3 = 2;
// SoundStrings is read at three offsets from the format: extension at 0, alias at 3, device at 6.
// Wave thus uses 1, 4 and 7.
constexpr int kFirstAlias = 3;
constexpr int kFirstDevice = 6;

int soundFormat(const data::Tables& t) { return static_cast<int>(std::lround(t.ParameterBlock(pb::kSoundFormat).value())); }
bool musicOff(const data::Tables& t) { return t.ParameterBlock(pb::kMusicOff) > 0; }

std::string fileOf(const data::Tables& t, std::string_view place, int format) {
  return musicFileName(t.FilePrefix(2), place, t.SoundStrings(format));
}

void play(Context& ctx, std::string_view place, int format) {
  const data::Tables& t = ctx.tables;
  ctx.io.mci("OPEN " + t.SoundStrings(format + kFirstDevice) + fileOf(t, place, format) + " ALIAS " +
             t.SoundStrings(format + kFirstAlias));
  ctx.io.mci("PLAY " + t.SoundStrings(format + kFirstAlias));
}

/// The formats to look for, the chosen one first.
std::vector<int> formatsToTry(int chosen) {
  if (chosen == kMp3) return {kMp3, kMidi, kWave};
  return {chosen, chosen == kMidi ? kWave : kMidi};
}

}  // namespace

std::string musicFileName(std::string_view prefix, std::string_view place, std::string_view extension) {
  std::string name(prefix);
  name += "-";
  name += place;
  name += ".";
  name += extension;
  return name;
}

void startTownMusic(Context& ctx) {
  data::Tables& t = ctx.tables;
  if (musicOff(t)) return;
  for (int format : formatsToTry(soundFormat(t))) {
    // Stored before the file test, so the last format tried stays here when none has a file.
    t.ParameterBlock(pb::kSoundFormat) = format;
    if (!ctx.io.files().exists(fileOf(t, "CITY", format))) continue;
    t.ParameterBlock(pb::kMusicOff) = 0;
    play(ctx, "CITY", format);
    return;
  }
  t.ParameterBlock(pb::kMusicOff) = 1;
}

void startPlaceMusic(Context& ctx, std::string_view place) {
  if (!musicOff(ctx.tables)) play(ctx, place, soundFormat(ctx.tables));
}

void closePlaceMusic(Context& ctx) {
  ctx.io.mci("CLOSE " + ctx.tables.SoundStrings(soundFormat(ctx.tables) + kFirstAlias));
}

}  // namespace tarno::shell
