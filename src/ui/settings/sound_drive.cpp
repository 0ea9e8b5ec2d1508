// Where the sound files lie: a drive, then its root, its folder "RPGBGM" or
// a typed folder below its root. The new folder replaces the folder part of
// the sound-set prefix as a whole; the slot character stays. Neither screen
// has a way back: once here, the user chooses a drive and a folder.

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/settings/screens.hpp"
#include "ui/settings/sound_prefix.hpp"
#include "ui/music.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kDrives = 26;

void drawDrives(platform::Screen& screen) {
  screen.clear();
  for (int k = 0; k < kDrives; ++k) {
    const int x = 64 * (k % 9);
    const int y = 50 * (k / 9);
    ui::drawButton(screen, x + 37, y + 195, x + 92, y + 240);
    screen.graphicText(x + 50, y + 200, std::string(1, static_cast<char>('A' + k)), 13, 4, 2);
  }
  screen.setColour(7);
  ui::printAt(screen, 24, 7, "どのドライブにしますか ?"_sj);
}

/// The drive of a click, or 0. The row thresholds share the gaps between
/// the rows of boxes; the gaps between columns choose nothing.
char driveOfClick(int x, int y) {
  if (x < 37 || x > 604 || y < 195 || y > 340) return 0;
  for (int c = 0; c < 9; ++c) {
    if (64 * c + 36 < x && x < 64 * c + 93) {
      const int drive = c + 9 * (y > 292 ? 2 : y > 242 ? 1 : 0);
      return drive < kDrives ? static_cast<char>('A' + drive) : 0;
    }
  }
  return 0;
}

char driveOfKey(const std::string& key) {
  if (key.size() != 1) return 0;
  const char c = key[0];
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return c;
  return 0;
}

char askDrive(Context& ctx) {
  drawDrives(ctx.io.screen());
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    const char drive = input.clicked ? driveOfClick(static_cast<int>(ctx.tables.ParameterBlock(pb::kClickX)),
                                                    static_cast<int>(ctx.tables.ParameterBlock(pb::kClickY)))
                                     : driveOfKey(input.key);
    if (drive != 0) return drive;
  }
}

/// The drive's root, its RPGBGM folder, or a folder the user types. The
/// rows between the buttons belong to the button above.
std::array<ui::MenuEntry, 3> folderEntries(char drive) {
  const std::string root = std::string(1, drive) + ":\\";
  const auto entry = [](int top, int bottom, ui::ClickArea area, int labelX, std::string label) {
    return ui::MenuEntry{.left = 64, .top = top, .right = 532, .bottom = bottom, .area = area, .label = std::move(label),
                         .colour = 13,
                         .graphic = ui::GraphicLabel{.x = labelX, .y = top + 5, .magnification = 4, .keyX = 50,
                                                     .keyY = top + 13, .downMagnification = 2}};
  };
  return {entry(195, 240, {64, 195, 532, 242, "1"}, 88, root), entry(245, 290, {64, 243, 532, 292, "2"}, 88, root + "RPGBGM"),
          entry(295, 340, {64, 293, 532, 340, "3"}, 72, "自分で指定する"_sj)};
}

void drawFolders(platform::Screen& screen, char drive) {
  screen.clear();
  ui::drawMenu(screen, folderEntries(drive));
  screen.setColour(7);
  ui::printAt(screen, 14, 7, "サウンドデータがあるのは、どのフォルダですか ?"_sj);
}

/// The new sound-set prefix for a folder on `drive`.
std::string askFolder(Context& ctx, char drive) {
  drawFolders(ctx.io.screen(), drive);
  int entry = 0;
  while (entry < 1 || entry > 3) entry = ui::keyValue(ui::waitForEntry(ctx, folderEntries(drive)));
  const std::string slot = slotPart(ctx.tables.FilePrefix(data::prefix::kSoundSet));
  const std::string root = std::string(1, drive) + ":\\";
  if (entry == 1) return root + slot;
  if (entry == 2) return root + "RPGBGM\\" + slot;
  return askTypedFolder(ctx, drive);
}

}  // namespace

Next soundDrive(Context& ctx) {
  const char drive = askDrive(ctx);
  ctx.tables.FilePrefix(data::prefix::kSoundSet) = askFolder(ctx, drive);
  closePlaceMusic(ctx);
  return Next::SoundSet;
}

}  // namespace tarno::ui::settings
