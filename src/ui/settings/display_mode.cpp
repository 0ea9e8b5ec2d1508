// The screen display mode: overlay, the party's state first, or the
// dungeon's graphics first (`pb::kScreenDisplayMode`).

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/settings/screens.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace terms = data::terms;

// Mode 0 is the overlay and 1 puts the party first; any other value is shown as the dungeon first.
std::string currentMode(const data::Tables& t) {
  const double mode = t.ParameterBlock(pb::kScreenDisplayMode);
  if (mode == 0) return "重ね合わせ"_sj;
  return t.TermTable(mode == 1 ? terms::kParty : terms::kMaze) + "優先"_sj;
}

/// The three choices; the rows between the buttons belong to the middle one.
std::array<ui::MenuEntry, 3> entries(const data::Tables& t) {
  return {middleChoice(361, 383, {196, 361, 492, 383, "1"}, "1   重ね合わせ表示"_sj),
          middleChoice(385, 407, {196, 384, 492, 408, "2"}, "2   "_sj + t.TermTable(terms::kParty) + "の状態を優先して表示"_sj),
          middleChoice(409, 431, {196, 409, 492, 431, "3"},
                "3   "_sj + t.TermTable(terms::kMaze) + "のグラフィックを優先して表示"_sj)};
}

void draw(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(7);
  ui::printAt(screen, 20, 19, "画面表示モードはどれにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 56, 19, "(現在は"_sj + currentMode(t) + ")");
  ui::drawMenu(screen, entries(t));
}

}  // namespace

// Builds a button of the middle column, also used by the monster picture question. The drawn box
// and the click area are separate, so a caller can let clicks in the gaps count without changing
// the picture. The label starts at x 184, 12 pixels left of the box.
ui::MenuEntry middleChoice(int top, int bottom, ui::ClickArea area, std::string label) {
  return ui::MenuEntry{.left = 196, .top = top, .right = 492, .bottom = bottom, .area = area, .label = std::move(label),
                       .colour = 13,
                       .graphic = ui::GraphicLabel{.x = 184, .y = top + 2, .magnification = 1, .keyX = 0, .keyY = 0,
                                                   .keyShown = false}};
}

Next displayMode(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  draw(screen, ctx.tables);
  // Starting outside 1 to 3 forces the first wait. `keyValue` turns a non-digit into 0, so such a
  // key, like "0", just waits again and there is no way out without a choice.
  int choice = 0;
  while (choice < 1 || choice > 3) choice = ui::keyValue(ui::waitForEntry(ctx, entries(ctx.tables)));
  // Keys count from 1 and the stored mode from 0: key "2" stores 1, which `currentMode` reports as
  // the party first.
  ctx.tables.ParameterBlock(pb::kScreenDisplayMode) = choice - 1;
  // Starts at 184 rather than the boxes' left side, 196, to take in the overhanging labels.
  screen.filledBox(184, 361, 492, 431, 0);
  return Next::Menu;
}

}  // namespace tarno::ui::settings
