// The sound-set choice: the 36 slots in a grid, each usable when its town
// music exists in the current folder and format; an accepted pick replaces
// the slot character of the sound-set prefix (`FilePrefix` 2) and switches
// music on. A refused pick leaves the prefix as it was.

#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "platform/keys.hpp"
#include "platform/platform.hpp"
#include "ui/settings/screens.hpp"
#include "ui/settings/sound_prefix.hpp"
#include "ui/music.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kBack = -1;
constexpr int kDrive = -2;
constexpr int kRefused = -3;

const std::string& extension(const data::Tables& t) {
  return t.SoundStrings(num::whole(t.ParameterBlock(pb::kSoundFormat)));
}

bool hasTownMusic(Context& ctx, const std::string& prefix) {
  return ctx.io.files().exists(musicFileName(prefix, "CITY", extension(ctx.tables)));
}

void draw(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.clear();
  const std::string folder = folderPart(t.FilePrefix(data::prefix::kSoundSet));
  for (int k = 0; k < data::kSlotCount; ++k) {
    const int x = 64 * (k % 9);
    const int y = 50 * (k / 9);
    const std::string slot = data::slotCharacter(k);
    const bool present = hasTownMusic(ctx, folder + slot);
    if (present) {
      ui::drawButton(screen, x + 37, y + 195, x + 92, y + 240);
    } else {
      screen.box(x + 37, y + 195, x + 92, y + 240, 4);
    }
    screen.graphicText(x + 50, y + 200, slot, present ? 13 : 4, 4, 2);
  }
  if (t.ParameterBlock(pb::kMusicOff) == 0) {
    screen.setColour(5);
    ui::printAt(screen, 52, 6, t.FilePrefix(data::prefix::kSoundSet) + "-????." + extension(t));
  } else {
    screen.setColour(3);
    ui::printAt(screen, 52, 6, "現在は使用しない"_sj);
  }
  ui::drawButton(screen, 364, 151, 540, 190);
  screen.setColour(6);
  ui::printAt(screen, 44, 9, "0     戻る"_sj);
  screen.setColour(7);
  ui::printAt(screen, 16, 6, "どのファイルにしますか ?"_sj);
}

/// The gaps under a row count to it for two pixel rows and to the next row
/// for the other two; a click between two columns picks nothing.
int choiceOfClick(int x, int y) {
  if (x > 363 && x < 541 && y > 150 && y < 191) return kBack;
  if (x > 196 && x < 401 && y > 400 && y < 432) return kDrive;
  if (x < 37 || x > 604 || y < 195 || y > 390) return kRefused;
  for (int c = 0; c < 9; ++c) {
    if (64 * c + 36 < x && x < 64 * c + 93) {
      const int row = y > 342 ? 3 : y > 292 ? 2 : y > 242 ? 1 : 0;
      return c + 9 * row;
    }
  }
  return kRefused;
}

int choiceOfKey(const std::string& key) {
  if (key == "0") return kBack;
  if (key.size() != 1) return kRefused;
  const char c = key[0];
  if (c == platform::keycode::kEnter) return data::kNamelessSlot;
  const int n = ui::numberOfKey(key);  // "1"-"9" sets 0-8, "A"-"Z" sets 9-34
  return n >= 1 ? n - 1 : kRefused;
}

}  // namespace

Next soundSet(Context& ctx) {
  draw(ctx);
  data::Tables& t = ctx.tables;
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    const int choice = input.clicked ? choiceOfClick(static_cast<int>(t.ParameterBlock(pb::kClickX)),
                                                     static_cast<int>(t.ParameterBlock(pb::kClickY)))
                                     : choiceOfKey(input.key);
    if (choice == kRefused) continue;
    if (choice == kDrive) return Next::SoundDrive;
    if (choice != kBack) {
      const std::string prefix = folderPart(t.FilePrefix(data::prefix::kSoundSet)) + data::slotCharacter(choice);
      if (!hasTownMusic(ctx, prefix)) continue;
      t.FilePrefix(data::prefix::kSoundSet) = prefix;
      t.ParameterBlock(pb::kMusicOff) = 0;
    }
    ctx.io.screen().clear();
    return Next::MusicFormat;
  }
}

}  // namespace tarno::ui::settings
