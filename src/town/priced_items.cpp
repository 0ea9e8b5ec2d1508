/*
 * Draws the priced item list and turns a key or a click into an entry number. Drawing and picking
 * each walk the item slots and number the filled ones, so both must skip empty slots alike.
 * showPricedItems takes its adventurer and list kind from the parameter block, which must be set
 * beforehand, and leaves the count there. The picker returns an entry whether or not the list
 * offers it.
 */
#include "town/priced_items.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/item_list.hpp"
#include "party/member_line.hpp"
#include "ui/screen_parts.hpp"
#include "town/fees.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace pb = data::pb;
namespace rules = data::settings;
using party::ShownSlot;

/// Whether the list offers the item of slot `s` (it then gets a button).
bool offered(const data::Tables& t, PricedList list, const ShownSlot& s) {
  // An item that fails the tests below is still listed with its number and amount, only without a
  // button.
  const bool free = data::items::price(t, s.item) == 0;
  switch (list) {
    case PricedList::Sell:
      return !s.worn && party::showsTrueName(t, s) && !free;
    case PricedList::Appraise: return !s.identified && !free;
    case PricedList::Uncurse: return true;
  }
  return true;
}

long long amount(double price, int rate) { return num::intFloor(percentOf(price, rate)); }

// The empty text at index 0 lets entry n find its key at n; the tenth entry takes a letter to stay
// a single key.
constexpr std::array<std::string_view, 11> kEntryKeys{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
constexpr int kMostEntries = 10;

}  // namespace

int pickPricedItem(Context& ctx, int row, int count, const ui::ClickArea& back, int rightEdge) {
  const data::Tables& t = ctx.tables;
  std::vector<ui::ClickArea> areas{back};
  int n = 0;
  for (int slot = 1; slot <= party::itemSlotCount(t); ++slot) {
    if (data::adventurers::itemNumber(t, row, slot) == data::items::kNoItem) continue;
    ++n;
    // The box follows the slot and the key follows the count: items in slots 1 and 3 get boxes
    // from y 67 and y 139 but the keys 1 and 2. The cap keeps the index inside the key table.
    areas.push_back({216, 36 * slot + 31, rightEdge, 36 * slot + 59, kEntryKeys[std::min(n, kMostEntries)]});
  }
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return 0;
    if ((key == "A" || key == "a") && count == kMostEntries) return kMostEntries;
    const int k = ui::keyValue(key);
    if (k >= 1 && k <= count) return k;
  }
}

int priceRate(const data::Tables& t, PricedList list, int row) {
  if (list == PricedList::Sell) return rules::shopBuyPercent(t);
  const int rate = list == PricedList::Appraise ? rules::appraisalFeePercent(t) : rules::uncurseFeePercent(t);
  // The sum can fall below 0; the amounts still come out as 0, because percentOf holds the rate.
  return rate + feeModifier(t, row);
}

void showPricedItems(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int row = num::whole(t.ParameterBlock(pb::kCharacter));
  const auto list = static_cast<PricedList>(num::whole(t.ParameterBlock(data::pb::kPricedListKind)));
  // The rows and the button column are wiped first, so nothing of a longer earlier list stays
  // behind.
  for (int r = 3; r <= 22; ++r) ui::printAt(screen, 0, r, std::string(80, ' '));
  screen.filledBox(216, 67, 374, 419, 0);
  screen.setColour(6);
  const int rate = priceRate(t, list, row);
  int count = 0;
  for (int i = 0; i < party::itemSlotCount(t); ++i) {
    const ShownSlot s = party::shownSlot(t, row, i);
    if (s.item == 0) continue;
    ++count;
    const int textRow = 4 + 2 * i;
    if (s.worn) ui::printAt(screen, 28, textRow, "*");
    // The index starts at 0 here and at 1 in the picker: 36 * i + 67 is the picker's 36 * slot +
    // 31, so the button and its click box share their heights.
    if (offered(t, list, s)) ui::drawButton(screen, 216, 36 * i + 67, 374, 36 * i + 95);
    ui::printAt(screen, 24, textRow, count < 10 ? data::printedNumber(count) : " A");
    ui::printAt(screen, 29, textRow, party::shownName(t, s));
    ui::printAt(screen, 47, textRow, ui::rightAligned(amount(data::items::price(t, s.item), rate), 9));
  }
  t.ParameterBlock(data::pb::kListedCount) = count;
}

}  // namespace tarno::town
