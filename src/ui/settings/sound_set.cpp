// The sound-set choice: the 36 slots in a grid, each usable when its town
// music exists in the current folder and format; an accepted pick replaces
// the slot character of the sound-set prefix (`FilePrefix` 2) and switches
// music on. A refused pick leaves the prefix as it was.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "platform/keys.hpp"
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

constexpr int kBack = -1;
constexpr int kDrive = -2;
/// Where the way back and the drive area stand after the slots' entries.
constexpr std::size_t kBackEntry = data::kSlotCount;
constexpr std::size_t kDriveEntry = data::kSlotCount + 1;

const std::string& extension(const data::Tables& t) {
  return t.SoundStrings(num::whole(t.ParameterBlock(pb::kSoundFormat)));
}

bool hasTownMusic(Context& ctx, const std::string& prefix) {
  return ctx.io.files().exists(musicFileName(prefix, "CITY", extension(ctx.tables)));
}

/// The slots' characters, each the key of its box (the nameless slot's is
/// empty: a click or Enter chooses it).
const std::array<std::string, data::kSlotCount>& slotLetters() {
  static const std::array<std::string, data::kSlotCount> letters = [] {
    std::array<std::string, data::kSlotCount> l;
    for (int k = 0; k < data::kSlotCount; ++k) l[k] = data::slotCharacter(k);
    return l;
  }();
  return letters;
}

/// The slots' boxes, a slot usable when its town music exists in the
/// current folder and format; then the way back, and an area below the
/// grid, drawn by nobody, whose click goes on to the drive choice.
std::vector<ui::MenuEntry> entries(Context& ctx) {
  const std::string folder = folderPart(ctx.tables.FilePrefix(data::prefix::kSoundSet));
  std::vector<bool> present;
  for (int k = 0; k < data::kSlotCount; ++k) present.push_back(hasTownMusic(ctx, folder + data::slotCharacter(k)));
  std::vector<ui::MenuEntry> list = letterGrid(slotLetters(), present);
  list.push_back(ui::MenuEntry{.left = 364, .top = 151, .right = 540, .bottom = 190, .area = {364, 151, 540, 190, "0"},
                               .column = 44, .row = 9, .label = "0     戻る"_sj});
  list.push_back(ui::MenuEntry{.left = 197, .top = 401, .right = 400, .bottom = 431, .area = {197, 401, 400, 431, ""},
                               .label = {}, .undrawn = true});
  return list;
}

/// Draws the screen; the status line stands between the grid and the way
/// back.
void draw(Context& ctx, std::span<const ui::MenuEntry> menu) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.clear();
  ui::drawMenu(screen, menu.first(kBackEntry));
  if (t.ParameterBlock(pb::kMusicOff) == 0) {
    screen.setColour(5);
    ui::printAt(screen, 52, 6, t.FilePrefix(data::prefix::kSoundSet) + "-????." + extension(t));
  } else {
    screen.setColour(3);
    ui::printAt(screen, 52, 6, "現在は使用しない"_sj);
  }
  ui::drawMenu(screen, menu.subspan(kBackEntry));
  screen.setColour(7);
  ui::printAt(screen, 16, 6, "どのファイルにしますか ?"_sj);
}

/// The choice of a click: a slot by its place, the way back or the drive.
std::optional<int> choiceOfClick(std::span<const ui::MenuEntry> menu, ui::Click c) {
  const std::optional<std::size_t> at = ui::entryAt(menu, c.x, c.y);
  if (!at) return std::nullopt;
  if (*at == kBackEntry) return kBack;
  if (*at == kDriveEntry) return kDrive;
  return static_cast<int>(*at);
}

std::optional<int> choiceOfKey(const std::string& key) {
  if (key == "0") return kBack;
  if (key.size() != 1) return std::nullopt;
  const char c = key[0];
  if (c == platform::keycode::kEnter) return data::kNamelessSlot;
  const int n = ui::numberOfKey(key);  // "1"-"9" sets 0-8, "A"-"Z" sets 9-34
  return n >= 1 ? std::optional<int>(n - 1) : std::nullopt;
}

}  // namespace

Next soundSet(Context& ctx) {
  const std::vector<ui::MenuEntry> menu = entries(ctx);
  draw(ctx, menu);
  data::Tables& t = ctx.tables;
  for (;;) {
    const int choice = ui::waitForMeaning(
        ctx, choiceOfKey, [&menu](ui::Click c) { return choiceOfClick(menu, c); });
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
