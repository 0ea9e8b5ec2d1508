// The music format choice: MIDI, WAVE or MP3, each offered only when the
// current sound set has its town music in that format; music off; or on to
// the sound-set or the drive choice. The music playing is stopped first,
// and a new setting is heard when a place next opens its music.

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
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
  std::string_view key;
  const char* label;
};

constexpr std::array<Format, 3> kFormats{{
    {"MID", "1", "1   ＭＩＤＩファイルを使用"},
    {"WAV", "2", "2   ＷＡＶＥファイルを使用"},
    {"MP3", "3", "3   ＭＰ３ファイルを使用"},
}};

/// Where a click counts: the click areas are wider than the boxes. Every x
/// left of the middle column goes back, each row band reaches across its
/// column, and the pixel rows between the bands choose nothing.
constexpr int kFarAway = std::numeric_limits<int>::max();
constexpr int kMiddleLeft = 163;
constexpr int kRightLeft = 486;
constexpr std::array<int, 3> kBandTops{361, 385, 409};
constexpr std::array<int, 3> kBandBottoms{383, 407, kFarAway};
constexpr int kMissingColour = 4;

/// A button of a column: its label in graphic text 12 pixels left of the
/// button and two below its top, in colour 13.
ui::MenuEntry columnButton(int left, int right, int band, int areaLeft, int areaRight, std::string_view key,
                           std::string label) {
  const int top = kBandTops[band];
  return ui::MenuEntry{.left = left, .top = top, .right = right, .bottom = top + 22,
                       .area = {areaLeft, top, areaRight, kBandBottoms[band], key}, .label = std::move(label),
                       .colour = 13,
                       .graphic = ui::GraphicLabel{.x = left - 12, .y = top + 2, .magnification = 1, .keyX = 0,
                                                   .keyY = 0, .keyShown = false}};
}

/// The entries: back, the three formats (a format without its town music
/// drawn as an outline in colour 4, and refused by `choose`), then off, the
/// sound set and the drive.
std::vector<ui::MenuEntry> entries(const std::array<bool, 3>& present) {
  std::vector<ui::MenuEntry> list{ui::MenuEntry{
      .left = 16, .top = 363, .right = 162, .bottom = 431, .area = {-kFarAway, 361, kMiddleLeft - 1, kFarAway, "0"},
      .label = "0   戻る"_sj, .colour = 13,
      .graphic = ui::GraphicLabel{.x = 4, .y = 387, .magnification = 1, .keyX = 0, .keyY = 0, .keyShown = false}}};
  for (std::size_t i = 0; i < kFormats.size(); ++i) {
    ui::MenuEntry e = columnButton(196, 452, static_cast<int>(i), kMiddleLeft, kRightLeft - 1, kFormats[i].key,
                                   sjis::fromUtf8(kFormats[i].label));
    if (!present[i]) {
      e.outlineColour = kMissingColour;
      e.colour = kMissingColour;
    }
    list.push_back(std::move(e));
  }
  list.push_back(columnButton(486, 638, 0, kRightLeft, kFarAway, "4", "4   使用しない"_sj));
  list.push_back(columnButton(486, 638, 1, kRightLeft, kFarAway, "5", "5   ファイル名変更"_sj));
  list.push_back(columnButton(486, 638, 2, kRightLeft, kFarAway, "6", "6   ドライブ変更"_sj));
  return list;
}

enum Choice { kBack = 0, kMidi = 1, kWave = 2, kMp3 = 3, kOff = 4, kSoundSet = 5, kDrive = 6 };

std::string currentSetting(const data::Tables& t) {
  if (t.ParameterBlock(pb::kMusicOff) == 1) return "使用しない"_sj;
  const double format = t.ParameterBlock(pb::kSoundFormat);
  if (format == 0) return "ＭＩＤＩ"_sj;
  if (format == 1) return "ＷＡＶＥ"_sj;
  return "ＭＰ３"_sj;
}

/// Which formats have their town music in the current sound set.
std::array<bool, 3> presentFormats(Context& ctx) {
  std::array<bool, 3> present{};
  for (std::size_t i = 0; i < kFormats.size(); ++i) {
    present[i] = ctx.io.files().exists(
        musicFileName(ctx.tables.FilePrefix(data::prefix::kSoundSet), "CITY", kFormats[i].extension));
  }
  return present;
}

void draw(Context& ctx, const std::vector<ui::MenuEntry>& menu) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 20, 19, "ＢＧＭサウンドはどれにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 56, 19, "(現在は"_sj + currentSetting(ctx.tables) + ")");
  ui::drawMenu(screen, menu);
}

/// A key or a click on an entry; a format without its town music is refused.
int choose(Context& ctx, const std::vector<ui::MenuEntry>& menu, const std::array<bool, 3>& present) {
  for (;;) {
    const std::string key = ui::waitForEntry(ctx, menu);
    if (key == "0") return kBack;
    const int choice = ui::keyValue(key);
    if (choice < kMidi || choice > kDrive) continue;
    if (choice >= kMidi && choice <= kMp3 && !present[choice - kMidi]) continue;
    return choice;
  }
}

}  // namespace

Next musicFormat(Context& ctx) {
  closePlaceMusic(ctx);
  const std::array<bool, 3> present = presentFormats(ctx);
  const std::vector<ui::MenuEntry> menu = entries(present);
  draw(ctx, menu);
  const int choice = choose(ctx, menu, present);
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
