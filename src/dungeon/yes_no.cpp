// The dungeon's yes/no question: the two buttons under the question in the
// message box and the wait for an answer by key or click.

#include <string>

#include "core/sjis.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

enum class Answer { None, Yes, No };

Answer answerOf(const ui::Input& input, int x, int y) {
  if (input.clicked) {
    if (x < 240 || x > 400 || y < 210 || y > 238) return Answer::None;
    if (x <= 308) return Answer::Yes;
    return x >= 332 ? Answer::No : Answer::None;
  }
  const std::string& k = input.key;
  if (k == "y" || k == "Y" || k == "+" || k == "5") return Answer::Yes;
  if (k == "n" || k == "N" || k == "-" || k == "0") return Answer::No;
  return Answer::None;
}

}  // namespace

bool askYesNo(Walk& w) {
  platform::Screen& screen = w.ctx.io.screen();
  ui::drawButton(screen, 240, 210, 308, 238);
  screen.graphicText(250, 215, "ＹＥＳ"_sj, 13);
  ui::drawButton(screen, 332, 210, 400, 238);
  screen.graphicText(350, 215, "ＮＯ"_sj, 13);
  Answer answer = Answer::None;
  while (answer == Answer::None) {
    const ui::Input input = ui::waitForInput(w.ctx);
    answer = answerOf(input, num::whole(w.t().ParameterBlock(pb::kClickX)), num::whole(w.t().ParameterBlock(pb::kClickY)));
  }
  return answer == Answer::Yes;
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
