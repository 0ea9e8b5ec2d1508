// Where the sound files lie: a drive, then its root, its folder "RPGBGM" or
// a typed folder below its root. The new folder replaces the folder part of
// the sound-set prefix as a whole; the slot character stays. Neither screen
// has a way back: once here, the user chooses a drive and a folder.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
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

constexpr int kDrives = 26;

/// The drive letters, each the key of its box.
const std::array<std::string, kDrives>& driveLetters() {
  static const std::array<std::string, kDrives> letters = [] {
    std::array<std::string, kDrives> l;
    for (int k = 0; k < kDrives; ++k) l[k] = std::string(1, static_cast<char>('A' + k));
    return l;
  }();
  return letters;
}

/// The drives' boxes; a drive's letter of either case is its key.
std::vector<ui::MenuEntry> driveEntries() {
  constexpr std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
  std::vector<ui::MenuEntry> drives = letterGrid(driveLetters(), std::vector<bool>(kDrives, true));
  for (std::size_t k = 0; k < drives.size(); ++k) drives[k].otherKeys = {kLowerCase.substr(k, 1)};
  return drives;
}

void drawDrives(platform::Screen& screen, const std::vector<ui::MenuEntry>& drives) {
  screen.clear();
  ui::drawMenu(screen, drives);
  screen.setColour(7);
  ui::printAt(screen, 24, 7, "どのドライブにしますか ?"_sj);
}

char askDrive(Context& ctx) {
  const std::vector<ui::MenuEntry> drives = driveEntries();
  drawDrives(ctx.io.screen(), drives);
  return ui::waitForEntryKey(ctx, drives).front();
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
