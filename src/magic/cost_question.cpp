/*
 * Puts a yes-or-no question on the screen and waits for a key or click that answers it. Keys and
 * clicks are translated separately into an optional bool, where an empty result keeps the wait
 * going. The same button list serves the drawing and the click areas, so the two stay together.
 */
#include "magic/cost_question.hpp"

#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "platform/keys.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace terms = data::terms;

/// The buttons: a click on the band between them counts as yes left of x
/// 315 and as no from there.
const std::vector<ui::MenuEntry>& costButtons() {
  // The drawn box is 116 wide, but the click area is passed separately because it reaches beyond
  // the box.
  const auto button = [](int left, ui::ClickArea area, int labelX, const char* label) {
    return ui::MenuEntry{.left = left, .top = 190, .right = left + 116, .bottom = 246, .area = area,
                         .label = sjis::fromUtf8(label), .colour = 13,
                         .graphic = ui::GraphicLabel{.x = labelX, .y = 200, .magnification = 2, .keyX = 0, .keyY = 0,
                                                     .keyShown = false}};
  };
  // The boxes end at 296 and start again at 334; the areas meet at 314 and 315 to fill that gap.
  // The list is static, so it is built once and the returned reference stays valid.
  static const std::vector<ui::MenuEntry> kButtons{button(180, {180, 190, 314, 246, "y"}, 190, "ＹＥＳ"),
                                                   button(334, {315, 190, 450, 246, "n"}, 360, "ＮＯ")};
  return kButtons;
}

// An empty result means the key is no answer, which differs from a no.
std::optional<bool> answerOfKey(const std::string& key) {
  if (key == "5" || key == "+" || key == std::string(1, platform::keycode::kEnter) || key == "y" || key == "Y") {
    return true;
  }
  if (key == "0" || key == "-" || key == "n" || key == "N") return false;
  return std::nullopt;
}

}  // namespace

bool confirmCastCost(Context& ctx, int costCode) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  // A cost code of 1 or 3 asks about the level, in the scenario's own word for it; 2 asks about
  // forgetting the spell.
  ui::printAt(screen, 27, 8,
              costCode % 2 == 1 ? ctx.tables.TermTable(terms::kLevel) + "が下がってもよろしいですか ?"_sj
                                : "呪文を忘れてもよろしいですか ?"_sj);
  ui::drawMenu(screen, costButtons());
  const std::vector<ui::ClickArea> areas = ui::menuAreas(costButtons());
  return ui::waitForMeaning(
      ctx, [](const std::string& key) { return answerOfKey(key); },
      [&areas](ui::Click c) -> std::optional<bool> {
        // The areas do not overlap, so the first one that holds the point decides; a click outside
        // both gives no answer.
        for (const ui::ClickArea& a : areas) {
          if (a.holds(c.x, c.y)) return a.key == "y";
        }
        return std::nullopt;
      });
}

}  // namespace tarno::magic
