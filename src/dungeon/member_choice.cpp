/*
 * Draws the chooser, then loops on input until a key or click names a member or goes back; the
 * member count is read once, before drawing, and bounds both.
 */
#include "dungeon/member_choice.hpp"

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {

using namespace tarno::literals;
namespace pb = data::pb;

int chooseMemberAtSquare(Walk& w, int questionX, const std::string& question, int backTop) {
  platform::Screen& screen = w.ctx.io.screen();
  const int n = shell::party::memberCount(w.t());
  for (int k = 1; k <= n; ++k) {
    ui::drawButton(screen, 30 * k + 171, 218, 30 * k + 199, 241);
    screen.graphicText(30 * k + 178, 221, std::to_string(k), 13, 2, 1);
  }
  ui::drawButton(screen, 390, 186, 438, 211);
  screen.graphicText(374, 190, "0  戻る"_sj, 13);
  screen.graphicText(questionX, 190, question, 15);
  for (;;) {
    const ui::Input in = ui::waitForInput(w.ctx);
    if (!in.clicked) {
      if (in.key == "0") return 0;
      const int v = ui::keyValue(in.key);
      if (v >= 1 && v <= n) return v;
      continue;
    }
    const int x = num::whole(w.t().ParameterBlock(pb::kClickX));
    const int y = num::whole(w.t().ParameterBlock(pb::kClickY));
    if (x > 389 && x < 439 && y > backTop && y < 212) return 0;
    // Slots 1 to n span x 201 to 30 * n + 199, so three members end at 289.
    if (x < 201 || x > 30 * n + 199 || y < 218 || y > 241) continue;
    // One pixel separates neighbours: slot 1 takes x 201 to 229 and slot 2 starts at 231, so a
    // click at 230 matches none and the wait goes on.
    for (int k = 1; k <= n; ++k) {
      if (x > 30 * k + 170 && x < 30 * k + 200) return k;
    }
  }
}

}  // namespace tarno::dungeon
