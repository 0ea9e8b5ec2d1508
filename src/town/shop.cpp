// The shop's front: its music, the visitor, the counter with its strip and
// its menu, the cursed-goods switch, leaving and pooling the party's gold.

#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/gold.hpp"
#include "party/item_list.hpp"
#include "party/slots.hpp"
#include "town/screen_text.hpp"
#include "town/shop_parts.hpp"
#include "town/shop_rules.hpp"
#include "town/visit_parts.hpp"
#include "ui/menu.hpp"
#include "ui/place_music.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;
namespace rules = data::settings;
namespace terms = data::terms;
using shop::CounterChoice;

constexpr int kShopColour = 8;
constexpr int kLabelColour = 13;
constexpr int kRefusedColour = 5;

/// One button of the counter's row: its box from x `left` to `right`, the
/// key at `keyX` and the label at `labelX`, in graphic text on y 410.
ui::MenuEntry counterButton(int left, int right, std::string_view key, int keyX, int labelX, std::string label) {
  // The click area ends at y 430, one dot above the button's lower edge.
  return {.left = left,
          .top = 407,
          .right = right,
          .bottom = 431,
          .area = {left, 407, right, 430, key},
          .label = std::move(label),
          .colour = kLabelColour,
          .graphic = ui::GraphicLabel{.x = labelX, .y = 410, .magnification = 1, .keyX = keyX, .keyY = 410},
          .refusedColour = kRefusedColour};
}

/// The counter's menu: the row of buttons, "0" last but one, then the
/// switch. Entry 3 is left out of the drawing under a one-member scenario,
/// yet still takes its clicks; entry 4 is left out where items show their
/// true names.
std::vector<ui::MenuEntry> counterEntries(const data::Tables& t, int row, const shop::Counts& c) {
  // The same test counterChoice applies to a key, so for buying, selling and appraising the
  // button's look and the key's effect agree.
  const auto offered = [&](CounterChoice choice) { return shop::offered(t, row, c, choice); };
  std::vector<ui::MenuEntry> entries{
      counterButton(18, 130, "1", 8, 56, "買う"_sj),
      counterButton(146, 258, "2", 136, 184, "売る"_sj),
      counterButton(274, 386, "3", 264, 288, t.TermTable(terms::kGold) + "を集める"_sj),
      counterButton(402, 514, "4", 392, 424, t.TermTable(terms::kIdentifying) + "する"_sj),
      counterButton(530, 639, "0", 520, 552, "外に出る"_sj),
      {.left = 450,
       .top = 7,
       .right = 639,
       .bottom = 49,
       .area = {450, 0, 639, 49, "5"},
       .label = "買う場合に 呪われた"_sj,
       .colour = kLabelColour,
       .graphic = ui::GraphicLabel{.x = 468, .y = 10, .magnification = 1, .keyX = 438, .keyY = 19}},
  };
  entries[0].enabled = offered(CounterChoice::Buy);
  entries[1].enabled = offered(CounterChoice::Sell);
  // Pooling has its own test here because shop::offered answers yes to it for any party. Key 3
  // therefore still passes counterChoice when the party has one member.
  entries[2].enabled = party::memberCount(t) != 1;
  entries[2].undrawn = rules::maxPartySize(t) == 1;
  entries[3].enabled = offered(CounterChoice::Appraise);
  entries[3].hidden = rules::itemsShowTrueNames(t);
  return entries;
}

/// The switch's second line, over its box.
void drawSwitchState(platform::Screen& screen, bool cursedHidden) {
  // Drawn apart from the menu entry because it changes with the flag. It has to follow drawMenu,
  // which draws the box it stands on.
  screen.graphicText(468, 28, cursedHidden ? "アイテムは表示しない"_sj : "アイテムも表示する"_sj, kLabelColour);
}

void drawCounterText(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  const std::string& name = t.TermTable(terms::kShop);
  // The shop's name is a term from the tables, so its column is worked out from its length each
  // time.
  ui::printAt(screen, sjis::centredColumn(38, name), 2, name);
  drawStrip(ctx, row);
  screen.setColour(7);
  ui::printAt(screen, 15, 21, t.CharacterNames(row) + " は何をしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 57, 21,
              t.TermTable(terms::kGoldCarried) + "  " + plainNumber(num::whole(t.CharacterCounters(row, adv::counter::kGold))));
}

// shopCounter deals with the switch and with leaving before it calls this, so those two cases only
// complete the switch statement.
TownStep operationOf(CounterChoice choice) {
  switch (choice) {
    case CounterChoice::Buy: return TownStep::Catalogue;
    case CounterChoice::Sell: return TownStep::Sell;
    case CounterChoice::Pool: return TownStep::Pool;
    // The appraisal is entered straight; the pooling only passed it on.
    case CounterChoice::Appraise: return TownStep::Appraise;
    case CounterChoice::Switch:
    case CounterChoice::Leave: break;
  }
  return TownStep::ShopLeave;
}

}  // namespace

// Depends on chosenSlot being set. shopStart sets it to 1 for a lone member and otherwise leaves
// the choice to chooseUnderTitle.
int visitorRow(const Visit& v) { return party::memberRow(v.ctx.tables, v.values.chosenSlot); }

void drawStrip(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  const int slots = party::itemSlotCount(t);
  for (int i = 0; i < slots; ++i) {
    const party::ShownSlot s = party::shownSlot(t, row, i);
    if (s.item == data::items::kNoItem) continue;
    const shop::StripPlace place = shop::stripPlace(slots, i);
    // A place is two columns wider than its name. With width 14 and column 1, the name ends by
    // column 14, the "?" falls at 15 at the latest, the next item's "*" at 16 and its name at 17.
    const std::string_view name = sjis::cutToBytes(party::shownName(t, s), place.width);
    ui::printAt(screen, place.column, place.row, name);
    // The name's length in bytes serves as its width in columns, as a two-byte Shift_JIS character
    // takes two columns.
    if (!party::showsTrueName(t, s)) ui::printAt(screen, place.column + static_cast<int>(name.size()), place.row, "?");
    // shownSlot counts the slots from 0 but itemState from 1, hence i + 1.
    if (adv::itemState(t, row, i + 1) == adv::ItemState::kEquipped) ui::printAt(screen, place.column - 1, place.row, "*");
  }
}

TownStep shopStart(Visit& v) {
  ui::startPlaceMusic(v.ctx, "SHOP");
  // With one member there is nobody to choose, so the title screen is skipped. shopLeave makes the
  // same test: coming back here would put a lone member straight at the counter again.
  if (party::memberCount(v.ctx.tables) == 1) {
    v.values.chosenSlot = 1;
    return TownStep::ShopCounter;
  }
  platform::Screen& screen = v.ctx.io.screen();
  screen.clear();
  screen.filledBox(0, 0, 639, 431, kShopColour);
  // The inner box leaves a border of the shop's colour, 20 dots wide at the sides and the top and
  // 12 at the bottom.
  screen.filledBox(20, 20, 619, 419, 0);
  return chooseUnderTitle(v, terms::kShop, TownStep::ShopCounter);
}

TownStep shopCounter(Visit& v) {
  data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const int row = visitorRow(v);
  // Written at each entry to the counter, since the visitor may have changed since the last one.
  t.ParameterBlock(pb::kCharacter) = row;
  screen.clear();
  // Counted once for the whole wait. That holds because the loop below changes only the switch.
  // Whatever changes items or gold comes back through this step and is counted anew.
  const shop::Counts counts = shop::counts(t, row);
  drawCounterText(v.ctx, row);
  const std::vector<ui::MenuEntry> entries = counterEntries(t, row, counts);
  ui::drawMenu(screen, entries);
  drawSwitchState(screen, v.state.cursedGoodsHidden);
  const std::vector<ui::ClickArea> areas = ui::menuAreas(entries);
  for (;;) {
    // An unknown key and a choice not on offer both give no value, and the wait goes on without a
    // message.
    const std::optional<CounterChoice> choice =
        shop::counterChoice(t, row, counts, ui::waitForKeyOrArea(v.ctx, areas));
    if (!choice) continue;
    if (*choice == CounterChoice::Switch) {
      v.state.cursedGoodsHidden = !v.state.cursedGoodsHidden;
      // Only the leave button and the switch, the last two entries, are drawn again. The entries
      // can be reused as they are, since none of them depends on the flag. The state line must
      // come after, as it stands on the switch's box.
      ui::drawMenu(screen, std::span(entries).last(2));
      drawSwitchState(screen, v.state.cursedGoodsHidden);
      continue;
    }
    if (*choice == CounterChoice::Leave) return TownStep::ShopLeave;
    // The button row and the switch are wiped before an operation takes over, while the strip, the
    // name and the gold stay. The boxes start at x 6 and 438 so that the key labels left of the
    // buttons go too.
    screen.filledBox(6, 407, 639, 431, 0);
    screen.filledBox(438, 7, 639, 49, 0);
    return operationOf(*choice);
  }
}

TownStep shopLeave(Visit& v) {
  if (party::memberCount(v.ctx.tables) == 1) return leave(v, Outcome::BackToTown);
  return TownStep::ShopStart;
}

TownStep shopPool(Visit& v) {
  // The counter is drawn again afterwards, which shows the new gold and decides afresh whether
  // buying is on offer, as that needs at least 1 gold.
  party::poolGold(v.ctx.tables, visitorRow(v));
  return TownStep::ShopCounter;
}

}  // namespace tarno::town
