// The shop's selling and appraisal screens, both on the priced list: the
// list drawn whole, the prompt, the choice and what it does.

#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/slot_stats.hpp"
#include "town/priced_items.hpp"
#include "town/screen_text.hpp"
#include "town/shop_parts.hpp"
#include "town/shop_rules.hpp"
#include "town/visit_parts.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace terms = data::terms;

/// A refusal stands this long, whatever the message time.
constexpr int kRefusalPauseMs = 500;
constexpr ui::ClickArea kBack{90, 367, 166, 407, "0"};
constexpr int kSellRightEdge = 374;
/// The appraisal takes clicks on the list only up to here, short of its boxes.
constexpr int kAppraiseRightEdge = 360;

long long gold(const data::Tables& t, int row) { return num::whole(t.CharacterCounters(row, adv::counter::kGold)); }

/// The top of both screens: text row 2 blanked, the shop's name on row 0,
/// and the priced list of `list` for the visitor.
int drawList(Context& ctx, int row, PricedList list) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  ui::blankText(screen, 0, 2, 78);
  screen.setColour(6);
  const std::string& name = t.TermTable(terms::kShop);
  ui::printAt(screen, sjis::centredColumn(38, name), 0, name);
  if (list == PricedList::Sell) screen.graphicText(240, 45, "名称　  　　　　　　価格"_sj, 13);
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kPricedListKind) = static_cast<int>(list);
  showPricedItems(ctx);
  return num::whole(t.ParameterBlock(pb::kListedCount));
}

void drawBackButton(platform::Screen& screen) {
  ui::drawButton(screen, kBack.left, kBack.top, kBack.right, kBack.bottom);
  screen.setColour(6);
  ui::printAt(screen, 10, 21, "0   戻る"_sj);
}

std::string refusalText(const data::Tables& t, shop::SaleRefusal refusal) {
  const std::string& item = t.TermTable(terms::kItem);
  const std::string tail = "は売れません"_sj + std::string(19, ' ');
  switch (refusal) {
    case shop::SaleRefusal::NotIdentified: return "    " + t.TermTable(terms::kIdentifying) + "していない"_sj + item + tail;
    case shop::SaleRefusal::Equipped: return "    " + t.TermTable(terms::kEquipping) + "している"_sj + item + tail;
    case shop::SaleRefusal::Worthless: return "    その"_sj + item + tail;
    case shop::SaleRefusal::None: break;
  }
  return "";
}

}  // namespace

TownStep shopSell(Visit& v) {
  const int row = visitorRow(v);
  drawList(v.ctx, row, PricedList::Sell);
  drawBackButton(v.ctx.io.screen());
  return TownStep::SellPrompt;
}

TownStep shopSellPrompt(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const int row = visitorRow(v);
  screen.setColour(7);
  ui::printAt(screen, 4, 10, t.CharacterNames(row) + " は"_sj);
  ui::printAt(screen, 4, 12, "どれを売りますか ?"_sj);
  const int k = pickPricedItem(v.ctx, row, num::whole(t.ParameterBlock(pb::kListedCount)), kBack, kSellRightEdge);
  if (k == 0) return TownStep::ShopCounter;
  const int slot = party::occupiedSlot(t, row, k);
  if (const shop::SaleRefusal refusal = shop::saleRefusal(t, row, slot); refusal != shop::SaleRefusal::None) {
    screen.setColour(3);
    ui::printAt(screen, 10, 1, refusalText(t, refusal));
    v.ctx.io.sleep(kRefusalPauseMs);
    ui::blankText(screen, 10, 1, 50);
    return TownStep::SellPrompt;
  }
  shop::sell(t, row, slot);
  party::markRegeneration(t);
  // The visitor's last item sold: nothing is left to list.
  if (party::carriedCount(t, row) == 0) return TownStep::ShopCounter;
  return TownStep::Sell;
}

TownStep shopAppraise(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const int row = visitorRow(v);
  const int count = drawList(v.ctx, row, PricedList::Appraise);
  screen.graphicText(392, 45, t.TermTable(terms::kIdentifying) + "料"_sj, 13);
  screen.setColour(6);
  ui::printAt(screen, 65, 6, t.TermTable(terms::kGoldCarried));
  ui::printAt(screen, 65, 8, plainNumber(gold(t, row)));
  drawBackButton(screen);
  screen.setColour(7);
  ui::printAt(screen, 4, 10, "どの"_sj + t.TermTable(terms::kItem) + "を"_sj);
  ui::printAt(screen, 4, 12, t.TermTable(terms::kIdentifying) + "しますか ?"_sj);
  for (;;) {
    const int k = pickPricedItem(v.ctx, row, count, kBack, kAppraiseRightEdge);
    if (k == 0) return TownStep::ShopCounter;
    // An identified item and a fee above the gold are passed over silently.
    if (shop::appraise(t, row, party::occupiedSlot(t, row, k))) return TownStep::Appraise;
  }
}

}  // namespace tarno::town
