/*
 * Draws the places of the party with their click areas, then loops until back or an open place is
 * named. The area that draws a button is the one that takes its click, and whether a place is open
 * is tested again on the answer.
 */
#include "character/receiver_choice.hpp"

#include <algorithm>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "platform/platform.hpp"
#include "shell/party/member_line.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::character {

using namespace tarno::literals;

int chooseReceiver(Context& ctx, const ui::ClickArea& back, const std::vector<ReceiverLine>& lines) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  static constexpr std::string_view kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  // Lines past the eighth are ignored, as there are no keys or boxes for them.
  const int places = std::min<int>(static_cast<int>(lines.size()), 8);
  ui::drawButton(screen, back.left, back.top, back.right, back.bottom);
  screen.setColour(6);
  ui::printAt(screen, 43, 13, "0    戻る"_sj);
  std::vector<ui::ClickArea> areas{back};
  for (int p = 1; p <= places; ++p) {
    // Place 6 gives c = 1 and r = 1: its box starts at pixel 368, 316 and its text at column 43,
    // row 18.
    const int c = (p - 1) / 4;
    const int r = (p - 1) % 4;
    const ReceiverLine& line = lines[p - 1];
    const ui::ClickArea area{128 + 240 * c, 280 + 36 * r, 240 + 240 * c, 314 + 36 * r, kKeys[p - 1]};
    // A closed place gets an area too, though no button; a click there yields its key, which the
    // loop below turns down.
    areas.push_back(area);
    if (line.open) ui::drawButton(screen, area.left, area.top, area.right, area.bottom);
    screen.setColour(line.open ? 6 : 2);
    if (!line.count.empty()) ui::printAt(screen, 32 + 30 * c, 16 + 2 * r, line.count);
    ui::printAt(screen, 13 + 30 * c, 16 + 2 * r,
                shell::party::fixedField(p, 2) + "  " + data::adventurers::name(t, shell::party::memberRow(t, p)));
  }
  screen.setColour(7);
  ui::printAt(screen, 23, 13, "誰に渡しますか ?"_sj);
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return 0;
    const int p = ui::numberOfKey(key);
    if (p >= 1 && p <= places && lines[p - 1].open) return p;
  }
}

}  // namespace tarno::character
