/*
 * Works as a small state machine: each screen hands back a `Next`, and the loop in `runSettings`
 * calls the screen it names until one hands back `Leave`. The menu builds its entries from the
 * tables once to draw them and once to wait for a choice, so both passes apply the same test for
 * the monster pictures. The choice comes back as a number, which `menu` turns into the next
 * screen.
 */
#include "ui/settings/settings.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/settings/screens.hpp"
#include "ui/menu.hpp"
#include "ui/message_time.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {
namespace settings {
namespace {

using namespace tarno::literals;

// A position in the list that `entries` builds, not a key: position 3 holds the entry with key
// "4". It must follow any reordering of that list.
constexpr std::size_t kMonsterPicturesEntry = 3;

bool offersMonsterPictures(const data::Tables& t) {
  return t.SystemSettings(data::settings::kMonsterPicturesCell) == 1;
}

/// An entry of the menu: its button is its click area; the label stands on
/// the text grid in colour 6.
ui::MenuEntry entry(int left, int top, int right, int bottom, std::string_view key, int column, int row,
                    std::string label) {
  return ui::MenuEntry{.left = left, .top = top, .right = right, .bottom = bottom,
                       .area = {left, top, right, bottom, key}, .column = column, .row = row, .label = std::move(label)};
}

/// The entries, the monster pictures' only where the scenario offers them.
/// Entries 1 and 2 share one label, printed after both buttons.
std::vector<ui::MenuEntry> entries(const data::Tables& t) {
  std::vector<ui::MenuEntry> list{
      entry(126, 355, 353, 382, "1", 0, 0, ""),
      entry(390, 355, 617, 382, "2", 14, 20, "1  メッセージ表示時間            2  画面表示モード"_sj),
      entry(126, 391, 353, 418, "3", 14, 22, "3  ＢＧＭサウンド"_sj),
      entry(390, 391, 617, 418, "4", 47, 22, "4  "_sj + t.TermTable(data::terms::kMonster) + "グラフィック表示"_sj),
      entry(30, 355, 89, 418, "0", 2, 21, "0  戻る"_sj),
  };
  // The entry is marked, not removed, so the others keep their positions.
  list[kMonsterPicturesEntry].hidden = !offersMonsterPictures(t);
  return list;
}

void draw(platform::Screen& screen, const data::Tables& t) {
  ui::blankRows(screen, 17, 23);
  screen.setColour(7);
  ui::printAt(screen, 27, 18, "どれを変更しますか ?"_sj);
  ui::drawMenu(screen, entries(t));
}

/// The entry chosen: 0 to leave, 1-4 a setting; other keys are ignored.
int choose(Context& ctx) {
  return ui::keyValue(ui::waitForEntryKey(ctx, entries(ctx.tables)));
}

}  // namespace

Next menu(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  draw(screen, ctx.tables);
  const int entry = choose(ctx);
  // Leaving returns before the erasing below, so the menu is still on the screen when the caller
  // draws again.
  if (entry == 0) return Next::Leave;
  ui::blankRows(screen, 18, 23);
  // One box covers all five buttons, from the left edge of "0" at 30 to one pixel beyond the
  // right-hand column at 617.
  screen.filledBox(30, 355, 618, 418, 0);
  switch (entry) {
    case 1: return Next::MessageTime;
    case 2: return Next::DisplayMode;
    case 3: return Next::MusicFormat;
    // Stands for 4, as 0 has returned above.
    default: return Next::MonsterPictures;
  }
}

}  // namespace settings

void runSettings(Context& ctx) {
  using settings::Next;
  Next next = Next::Menu;
  while (next != Next::Leave) {
    switch (next) {
      case Next::Menu: next = settings::menu(ctx); break;
      case Next::MessageTime:
        ui::chooseMessageTime(ctx);
        // The dialog names no following screen, so the way back is set here; without it the loop
        // would open the dialog again.
        next = Next::Menu;
        break;
      case Next::DisplayMode: next = settings::displayMode(ctx); break;
      case Next::MonsterPictures: next = settings::monsterPictures(ctx); break;
      case Next::MusicFormat: next = settings::musicFormat(ctx); break;
      case Next::SoundSet: next = settings::soundSet(ctx); break;
      case Next::SoundDrive: next = settings::soundDrive(ctx); break;
      case Next::Leave: break;
    }
  }
}

}  // namespace tarno::ui
