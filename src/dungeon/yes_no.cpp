// The dungeon's yes/no question: the two buttons under the question in the
// message box and the wait for an answer by key or click.

#include <string>

#include "core/sjis.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/yes_no.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;

constexpr ui::YesNoPlace kButtons{.yesLeft = 240, .yesRight = 308, .noLeft = 332, .noRight = 400, .top = 210, .bottom = 238,
                                  .yesLabelX = 250, .noLabelX = 350, .labelY = 215};

}  // namespace

bool askYesNo(Walk& w) {
  const auto buttons = ui::yesNoButtons(kButtons);
  ui::drawMenu(w.ctx.io.screen(), buttons);
  return ui::waitForYesNo(w.ctx, buttons).yes;
}

bool askToSearch(Walk& w) {
  platform::Screen& screen = w.ctx.io.screen();
  drawMessageBox(screen);
  screen.setColour(6);
  ui::printAt(screen, 32, 8, "何かがあります"_sj);
  screen.setColour(7);
  ui::printAt(screen, 33, 10, "探しますか ?"_sj);
  return askYesNo(w);
}

}  // namespace tarno::dungeon
