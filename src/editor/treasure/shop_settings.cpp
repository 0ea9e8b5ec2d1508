// The shop's settings: its buying price and appraisal fee, each chosen on
// a grid of eleven percentages, and whether the shop lists the items it
// has run out of.

#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "editor/treasure/facility_screens.hpp"
#include "editor/treasure/facility_rules.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

/// A percentage question's grid: its top edge and its two text rows.
struct Grid {
  int top;
  int upperRow;
  int lowerRow;
};
constexpr Grid kBuyingGrid{72, 5, 9};
constexpr Grid kFeeGrid{202, 12, 16};

void drawGrid(platform::Screen& screen, const Grid& g) {
  screen.setColour(6);
  for (int k = 0; k < 6; ++k) {
    ui::drawButton(screen, 110 + 80 * k, g.top, 162 + 80 * k, g.top + 50);
    ui::printAt(screen, 12 + 10 * k, g.upperRow, std::to_string(k));
    ui::printAt(screen, 16 + 10 * k, g.upperRow, ui::rightAligned(10 * k, 2));
  }
  for (int k = 0; k < 5; ++k) {
    ui::drawButton(screen, 110 + 80 * k, g.top + 70, 162 + 80 * k, g.top + 120);
    ui::printAt(screen, 12 + 10 * k, g.lowerRow, ui::keyOfNumber(k + 6));
    ui::printAt(screen, 15 + 10 * k, g.lowerRow, data::printedNumber(10 * (k + 6)));
  }
}

/// Removes a grid: its buttons and the text of its rows from column 10.
void eraseGrid(platform::Screen& screen, const Grid& g, int firstRow) {
  screen.filledBox(110, g.top, 562, g.top + 120, 0);
  for (int r = firstRow; r <= g.lowerRow; ++r) ui::blankText(screen, 10, r, 60);
}

void currentPercent(platform::Screen& screen, int row, int percent) {
  screen.setColour(6);
  ui::printAt(screen, 33, row, "現在 "_sj + data::printedNumber(percent) + "%");
}

/// Asks a percentage on its grid; the percentage chosen.
int askPercent(Context& ctx, const Grid& g) {
  const int step = ui::waitForMeaning(
      ctx, [](const std::string& key) { return percentStepOfKey(key); },
      [&g](ui::Click c) { return percentStepAt(g.top, c.x, c.y); });
  return 10 * step;
}

bool askListsSoldOut(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::printAt(screen, 33, 16, settings::shopListsSoldOut(ctx.tables) ? "現在は表示する"_sj : "現在は表示しない"_sj);
  screen.setColour(7);
  ui::printAt(screen, 19, 15, "在庫の無いアイテムも存在だけは表示しますか ?"_sj);
  ui::drawYesNo(screen, kStockYesNo);
  return ui::waitForYesNo(ctx, ui::yesNoButtons(kStockYesNo), ui::YesNoKeys::Letters).yes;
}

}  // namespace

FacilityStep shopScreen(Context& ctx, system::SystemState&) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  ui::printAt(screen, 9, 1, "商店"_sj);
  drawGrid(screen, kBuyingGrid);
  currentPercent(screen, 2, settings::shopBuyPercent(t));
  screen.setColour(7);
  ui::printAt(screen, 19, 1, "商品の買い取り価格は売値の何％にしますか ?"_sj);
  settings::setShopBuyPercent(t, askPercent(ctx, kBuyingGrid));
  // Items that never show an unidentified name need no appraisal.
  if (cells::value(t, settings::kItemTrueNamesCell) == 1) return FacilityStep::Done;

  eraseGrid(screen, kBuyingGrid, 5);
  currentPercent(screen, 2, settings::shopBuyPercent(t));
  drawGrid(screen, kFeeGrid);
  currentPercent(screen, 9, settings::appraisalFeePercent(t));
  screen.setColour(7);
  ui::printAt(screen, 19, 8, "商品の鑑別料金は売値の何％にしますか ?"_sj);
  settings::setAppraisalFeePercent(t, askPercent(ctx, kFeeGrid));

  eraseGrid(screen, kFeeGrid, 10);
  currentPercent(screen, 9, settings::appraisalFeePercent(t));
  settings::setShopListsSoldOut(t, askListsSoldOut(ctx));
  return FacilityStep::Done;
}

}  // namespace tarno::editor::treasure
