// The music format choice: MIDI, WAVE or MP3, each offered only when the
// current sound set has its town music in that format; music off; or on to
// the sound-set or the drive choice. The music playing is stopped first,
// and a new setting is heard when a place next opens its music.

#include <array>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/settings/screens.hpp"
#include "ui/music.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

struct Format {
  const char* extension;  ///< fixed here, whatever the sound strings hold
  const char* label;
  int textY, top, bottom;
};

constexpr std::array<Format, 3> kFormats{{
    {"MID", "1   ＭＩＤＩファイルを使用", 363, 361, 383},
    {"WAV", "2   ＷＡＶＥファイルを使用", 387, 385, 407},
    {"MP3", "3   ＭＰ３ファイルを使用", 411, 409, 431},
}};

enum Choice { kBack = 0, kMidi = 1, kWave = 2, kMp3 = 3, kOff = 4, kSoundSet = 5, kDrive = 6, kRefused = -1 };

std::string currentSetting(const data::Tables& t) {
  if (t.ParameterBlock(pb::kMusicOff) == 1) return "使用しない"_sj;
  const double format = t.ParameterBlock(pb::kSoundFormat);
  if (format == 0) return "ＭＩＤＩ"_sj;
  if (format == 1) return "ＷＡＶＥ"_sj;
  return "ＭＰ３"_sj;
}

/// Draws the screen; returns which formats have their town music.
std::array<bool, 3> draw(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.setColour(7);
  ui::printAt(screen, 20, 19, "ＢＧＭサウンドはどれにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 56, 19, "(現在は"_sj + currentSetting(t) + ")");
  ui::drawButton(screen, 16, 363, 162, 431);
  screen.graphicText(4, 387, "0   戻る"_sj, 13);
  std::array<bool, 3> present{};
  for (std::size_t i = 0; i < kFormats.size(); ++i) {
    const Format& f = kFormats[i];
    present[i] = ctx.io.files().exists(musicFileName(t.FilePrefix(data::prefix::kSoundSet), "CITY", f.extension));
    if (present[i]) {
      ui::drawButton(screen, 196, f.top, 452, f.bottom);
    } else {
      screen.box(196, f.top, 452, f.bottom, 4);
    }
    screen.graphicText(184, f.textY, sjis::fromUtf8(f.label), present[i] ? 13 : 4);
  }
  ui::drawButton(screen, 486, 361, 638, 383);
  screen.graphicText(474, 363, "4   使用しない"_sj, 13);
  ui::drawButton(screen, 486, 385, 638, 407);
  screen.graphicText(474, 387, "5   ファイル名変更"_sj, 13);
  ui::drawButton(screen, 486, 409, 638, 431);
  screen.graphicText(474, 411, "6   ドライブ変更"_sj, 13);
  return present;
}

/// The click areas are wider than the boxes: every x left of 163 goes back,
/// and each row band reaches across its column.
int choiceOfClick(int x, int y) {
  if (y < 361) return kRefused;
  if (x < 163) return kBack;
  if (x > 485) {
    if (y > 408) return kDrive;
    if (y < 384) return kOff;
    if (y > 384 && y < 408) return kSoundSet;
    return kRefused;
  }
  if (y > 408) return kMp3;
  if (y < 384) return kMidi;
  if (y > 384 && y < 408) return kWave;
  return kRefused;
}

int choiceOfKey(const std::string& key) {
  if (key == "0") return kBack;
  const int v = ui::keyValue(key);
  return v >= 1 && v <= 6 ? v : kRefused;
}

int choose(Context& ctx, const std::array<bool, 3>& present) {
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    const int choice = input.clicked ? choiceOfClick(static_cast<int>(ctx.tables.ParameterBlock(pb::kClickX)),
                                                     static_cast<int>(ctx.tables.ParameterBlock(pb::kClickY)))
                                     : choiceOfKey(input.key);
    if (choice == kRefused) continue;
    if (choice >= kMidi && choice <= kMp3 && !present[choice - kMidi]) continue;
    return choice;
  }
}

}  // namespace

Next musicFormat(Context& ctx) {
  closePlaceMusic(ctx);
  const int choice = choose(ctx, draw(ctx));
  data::Tables& t = ctx.tables;
  if (choice == kSoundSet) return Next::SoundSet;
  if (choice == kDrive) return Next::SoundDrive;
  if (choice == kOff) t.ParameterBlock(pb::kMusicOff) = 1;
  if (choice >= kMidi && choice <= kMp3) {
    t.ParameterBlock(pb::kMusicOff) = 0;
    t.ParameterBlock(pb::kSoundFormat) = choice - kMidi;
  }
  ctx.io.screen().filledBox(1, 361, 638, 431, 0);
  return Next::Menu;
}

}  // namespace tarno::ui::settings
