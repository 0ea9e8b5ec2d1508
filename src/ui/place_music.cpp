/*
 * Builds media command strings from one format number n, which indexes three runs of
 * `SoundStrings`: the extension at n, the alias at n + 3 and the device word at n + 6. Opening and
 * closing are linked only through that alias.
 */
#include "ui/place_music.hpp"

#include <cmath>

#include "data/fields/file_prefix.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"

namespace tarno::ui {
namespace {

namespace pb = data::pb;

constexpr int kFirstAlias = 3;
constexpr int kFirstDevice = 6;

}  // namespace

std::string musicFileName(std::string_view prefix, std::string_view place, std::string_view extension) {
  std::string name(prefix);
  name += "-";
  name += place;
  name += ".";
  name += extension;
  return name;
}

int soundFormat(const data::Tables& t) { return static_cast<int>(std::lround(t.ParameterBlock(pb::kSoundFormat).value())); }

std::string placeMusicFile(const data::Tables& t, std::string_view place, int format) {
  return musicFileName(t.FilePrefix(data::prefix::kSoundSet), place, t.SoundStrings(format));
}

void playPlaceMusic(Context& ctx, std::string_view place, int format) {
  const data::Tables& t = ctx.tables;
  // For format 1 this takes the device from entry 7, the extension from entry 1 and the alias from
  // entry 4.
  ctx.io.mci("OPEN " + t.SoundStrings(format + kFirstDevice) + placeMusicFile(t, place, format) + " ALIAS " +
             t.SoundStrings(format + kFirstAlias));
  ctx.io.mci("PLAY " + t.SoundStrings(format + kFirstAlias));
}

void startPlaceMusic(Context& ctx, std::string_view place) {
  if (!(ctx.tables.ParameterBlock(pb::kMusicOff) > 0)) playPlaceMusic(ctx, place, soundFormat(ctx.tables));
}

void closePlaceMusic(Context& ctx) {
  // The alias comes from the stored format, so close before changing that setting, or the command
  // names a different alias.
  ctx.io.mci("CLOSE " + ctx.tables.SoundStrings(soundFormat(ctx.tables) + kFirstAlias));
}

}  // namespace tarno::ui
