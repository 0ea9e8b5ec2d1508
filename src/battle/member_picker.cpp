/*
 * Draws a back button and the party's boxes once, then loops on input until a click or key
 * resolves to a slot or to back. Both resolvers share one result scale, 0 for back, 1 up to the
 * member count for a slot and -1 for no choice, so the loop needs a single test.
 */
#include "battle/member_picker.hpp"

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "shell/party/rosters.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kBack = 0;
constexpr ui::ClickArea kBackButton{524, 76, 609, 120, "0"};
constexpr ui::ClickArea kPartyArea{214, 144, 480, 262, ""};

/// The box of slot k (1-8), as the party picture draws it.
ui::ClickArea slotBox(int k) {
  // Slots run down two columns of four: slot 6 gets dx = 145 and dy = 30, so its box is 359, 174
  // to 480, 202.
  const int dx = 145 * ((k - 1) / 4);
  const int dy = 30 * ((k - 1) % 4);
  return {214 + dx, 144 + dy, 335 + dx, 172 + dy, ""};
}

/// The slot a click at (x, y) picks, 0 for back, -1 for none.
int clickedSlot(int x, int y, int members) {
  if (kBackButton.holds(x, y)) return kBack;
  if (!kPartyArea.holds(x, y)) return -1;
  // Boxes past the last member are not tried, so a click there picks nothing.
  for (int k = 1; k <= members; ++k)
    if (slotBox(k).holds(x, y)) return k;
  return -1;
}

int keyedSlot(const std::string& key, int members) {
  if (key == "0" || key == "o" || key == "O") return kBack;
  const int k = ui::keyValue(key);
  return k >= 1 && k <= members ? k : -1;
}

}  // namespace

int pickMember(Context& ctx, std::span<const int> boxColours) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  ui::drawButton(screen, kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom);
  screen.setColour(6);
  ui::printAt(screen, 64, 5, "0    戻る"_sj);
  shell::party::drawPartyPicture(screen, t, boxColours);
  const int members = shell::party::memberCount(t);
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    const int slot = input.clicked ? clickedSlot(num::whole(t.ParameterBlock(pb::kClickX)),
                                                 num::whole(t.ParameterBlock(pb::kClickY)), members)
                                   : keyedSlot(input.key, members);
    if (slot >= 0) return slot;
  }
}

}  // namespace tarno::battle
