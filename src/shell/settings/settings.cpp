/*
 * Runs the settings menu as a small state machine: each screen yields the next one to show, and
 * the loop ends at Leave. The menu draws its buttons and maps a key or click to an entry. The
 * fourth entry exists only while the monster pictures cell of the system settings is 1, which
 * drawing, click areas and key check each ask for themselves.
 */
#include "shell/settings/settings.hpp"

#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "shell/settings/screens.hpp"
#include "ui/message_time.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace settings {
namespace {

using namespace tarno::literals;

bool offersMonsterPictures(const data::Tables& t) {
  return t.SystemSettings(data::settings::kMonsterPicturesCell) == 1;
}

// Starts by blanking rows 17-23, which removes what the previous settings screen left there.
void draw(platform::Screen& screen, const data::Tables& t) {
  ui::blankRows(screen, 17, 23);
  screen.setColour(7);
  ui::printAt(screen, 27, 18, "どれを変更しますか ?"_sj);
  screen.setColour(6);
  ui::drawButton(screen, 126, 355, 353, 382);
  ui::drawButton(screen, 390, 355, 617, 382);
  ui::printAt(screen, 14, 20, "1  メッセージ表示時間            2  画面表示モード"_sj);
  ui::drawButton(screen, 126, 391, 353, 418);
  ui::printAt(screen, 14, 22, "3  ＢＧＭサウンド"_sj);
  if (offersMonsterPictures(t)) {
    ui::drawButton(screen, 390, 391, 617, 418);
    ui::printAt(screen, 47, 22, "4  "_sj + t.TermTable(data::terms::kMonster) + "グラフィック表示"_sj);
  }
  ui::drawButton(screen, 30, 355, 89, 418);
  ui::printAt(screen, 2, 21, "0  戻る"_sj);
}

/// The entry chosen: 0 to leave, 1-4 a setting.
int choose(Context& ctx) {
  // These rectangles repeat the buttons in draw(), so a button that moves there has to move here
  // too. Their order is free, since each area carries its own key.
  std::vector<ui::ClickArea> areas{
      {126, 355, 353, 382, "1"}, {126, 391, 353, 418, "3"}, {390, 355, 617, 382, "2"}};
  if (offersMonsterPictures(ctx.tables)) areas.push_back({390, 391, 617, 418, "4"});
  areas.push_back({30, 355, 89, 418, "0"});
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return 0;
    const int entry = ui::keyValue(key);
    if (entry >= 1 && entry <= 3) return entry;
    // The "4" key can be typed even when its button is not shown, so the condition is tested
    // again; if it fails, the wait goes on.
    if (entry == 4 && offersMonsterPictures(ctx.tables)) return entry;
  }
}

}  // namespace

Next menu(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  draw(screen, ctx.tables);
  const int entry = choose(ctx);
  if (entry == 0) return Next::Leave;
  ui::blankRows(screen, 18, 23);
  // The box covers x 30-618 and y 355-418, the span of all the button frames, so none remains
  // behind the next screen.
  screen.filledBox(30, 355, 618, 418, 0);
  switch (entry) {
    case 1: return Next::MessageTime;
    case 2: return Next::DisplayMode;
    case 3: return Next::MusicFormat;
    // choose() returns only 0-4 and 0 has left already, so this is entry 4.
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
      // This screen belongs to the ui code and names no successor, so the way back to the menu is
      // set here.
      case Next::MessageTime:
        ui::chooseMessageTime(ctx);
        next = Next::Menu;
        break;
      case Next::DisplayMode: next = settings::displayMode(ctx); break;
      case Next::MonsterPictures: next = settings::monsterPictures(ctx); break;
      case Next::MusicFormat: next = settings::musicFormat(ctx); break;
      case Next::SoundSet: next = settings::soundSet(ctx); break;
      case Next::SoundDrive: next = settings::soundDrive(ctx); break;
      // The loop condition stops before this case can run; it keeps the switch complete over the
      // enumerators.
      case Next::Leave: break;
    }
  }
}

}  // namespace tarno::shell
