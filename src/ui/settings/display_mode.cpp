// The screen display mode: overlay, the party's state first, or the
// dungeon's graphics first (`pb::kScreenDisplayMode`).

#include <array>

#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/settings/screens.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace terms = data::terms;

/// The rows between the buttons belong to the middle choice.
constexpr std::array<ui::ClickArea, 3> kAreas{{
    {196, 361, 492, 383, "1"},
    {196, 384, 492, 408, "2"},
    {196, 409, 492, 431, "3"},
}};

std::string currentMode(const data::Tables& t) {
  const double mode = t.ParameterBlock(pb::kScreenDisplayMode);
  if (mode == 0) return "重ね合わせ"_sj;
  return t.TermTable(mode == 1 ? terms::kParty : terms::kMaze) + "優先"_sj;
}

void draw(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(7);
  ui::printAt(screen, 20, 19, "画面表示モードはどれにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 56, 19, "(現在は"_sj + currentMode(t) + ")");
  ui::drawButton(screen, 196, 361, 492, 383);
  screen.graphicText(184, 363, "1   重ね合わせ表示"_sj, 13);
  ui::drawButton(screen, 196, 385, 492, 407);
  screen.graphicText(184, 387, "2   "_sj + t.TermTable(terms::kParty) + "の状態を優先して表示"_sj, 13);
  ui::drawButton(screen, 196, 409, 492, 431);
  screen.graphicText(184, 411, "3   "_sj + t.TermTable(terms::kMaze) + "のグラフィックを優先して表示"_sj, 13);
}

}  // namespace

Next displayMode(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  draw(screen, ctx.tables);
  int choice = 0;
  while (choice < 1 || choice > 3) choice = ui::keyValue(ui::waitForKeyOrArea(ctx, kAreas));
  ctx.tables.ParameterBlock(pb::kScreenDisplayMode) = choice - 1;
  screen.filledBox(184, 361, 492, 431, 0);
  return Next::Menu;
}

}  // namespace tarno::ui::settings
