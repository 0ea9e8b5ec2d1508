/*
 * Probes candidate formats in order, storing each as the current sound format before looking for
 * its file, so whichever candidate ends the loop is the one left in force.
 */
#include "ui/music.hpp"

#include <string>
#include <vector>

#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"

namespace tarno::ui {
namespace {

namespace pb = data::pb;

constexpr int kMidi = 0;
constexpr int kWave = 1;
constexpr int kMp3 = 2;

bool musicOff(const data::Tables& t) { return t.ParameterBlock(pb::kMusicOff) > 0; }

/// The formats to look for, the chosen one first.
std::vector<int> formatsToTry(int chosen) {
  if (chosen == kMp3) return {kMp3, kMidi, kWave};
  // MIDI gives {0, 1} and WAVE {1, 0}; MP3 is not tried on this path.
  return {chosen, chosen == kMidi ? kWave : kMidi};
}

}  // namespace

void startTownMusic(Context& ctx) {
  data::Tables& t = ctx.tables;
  if (musicOff(t)) return;
  for (int format : formatsToTry(soundFormat(t))) {
    // `closePlaceMusic` derives its alias from this setting, so it must match the format opened
    // below.
    t.ParameterBlock(pb::kSoundFormat) = format;
    if (!ctx.io.files().exists(placeMusicFile(t, "CITY", format))) continue;
    t.ParameterBlock(pb::kMusicOff) = 0;
    playPlaceMusic(ctx, "CITY", format);
    return;
  }
  t.ParameterBlock(pb::kMusicOff) = 1;
}

}  // namespace tarno::ui
