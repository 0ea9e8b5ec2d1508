/*
 * Draws one adventurer's items either as a compact two-row list or as a list with amounts and
 * buttons. Both displays take the roster row from the parameter block and read each slot through
 * `slotOf`, so the naming and offering rules judge the same snapshot of a slot. For the priced
 * list, `priceRate` gives one percentage for the whole list, `amount` applies it to each item's
 * price, and the number of listed items goes back into the parameter block.
 */
#include "shell/party/item_lists.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "shell/party/member_line.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::shell::party {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;

namespace rules = data::settings;

constexpr int kWholeFormulaBelow = 20000000;

struct Slot {
  bool empty;
  int item;
  bool worn;
  bool identified;
};

// `index` counts from 0 as the drawing loops do, while the record's slots count from 1. Every
// equip state other than carried counts as worn.
Slot slotOf(const data::Tables& t, int row, int index) {
  const int slot = index + 1;
  return {adv::itemSlotEmpty(t, row, slot), adv::itemNumber(t, row, slot),
          adv::itemState(t, row, slot) != adv::ItemState::kCarried, adv::itemIdentified(t, row, slot)};
}

bool showsTrueName(const data::Tables& t, const Slot& s) { return rules::itemsShowTrueNames(t) || s.identified; }

const std::string& shownName(const data::Tables& t, const Slot& s) {
  return t.ItemNames(s.item, showsTrueName(t, s) ? data::items::kTrueName : data::items::kUnidentifiedName);
}

/// The item slots per adventurer, held to the fields a record has for them.
int slotCount(const data::Tables& t) { return std::clamp(rules::itemSlots(t), 0, adv::kItemSlotCount); }

std::string number(double v) { return data::singleLine(static_cast<float>(v)); }

void showWeightLine(Context& ctx, int row, int rule, int total) {
  const data::Tables& t = ctx.tables;
  const int allowed = adv::ability(t, row, 1) * rules::carryWeightFactor(t);
  const std::string& item = data::terms::term(t, data::terms::kItem);
  const std::string& equip = data::terms::term(t, data::terms::kEquipping);
  const std::string line =
      rule == rules::kWeightOfEquipped
          ? equip + item + "重量  "_sj + number(total) + "    " + equip + "可能重量   "_sj + number(allowed)
          : "所持"_sj + item + "重量  "_sj + number(total) + "    所持可能重量   "_sj + number(allowed);
  ui::printAt(ctx.io.screen(), 17, 6, line);
}

/// Whether the list offers the item of slot `s` (it then gets a button).
bool offered(const data::Tables& t, PricedList list, const Slot& s) {
  // An item with price 0 can be neither sold nor appraised. The uncurse list offers everything it
  // shows, worn or not, whatever the price.
  const bool free = data::items::price(t, s.item) == 0;
  switch (list) {
    case PricedList::Sell:
      return !s.worn && showsTrueName(t, s) && !free;
    case PricedList::Appraise: return !s.identified && !free;
    case PricedList::Uncurse: return true;
  }
  return true;
}

// The result is rounded down: a price of 25 at 50 percent gives 12.5 and so 12. Below
// `kWholeFormulaBelow` the product is formed first; from there up the price is divided first,
// which keeps the intermediate value smaller.
long long amount(double price, int rate) {
  if (price < kWholeFormulaBelow) return static_cast<long long>(std::floor(price * rate / 100));
  return static_cast<long long>(std::floor(price / 100 * rate));
}

}  // namespace

// Callers count slots from 1, hence the step down to the index that `slotOf` expects.
bool showsTrueName(const data::Tables& t, int row, int slot) { return showsTrueName(t, slotOf(t, row, slot - 1)); }

const std::string& shownName(const data::Tables& t, int row, int slot) { return shownName(t, slotOf(t, row, slot - 1)); }

void showItemList(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const int row = num::whole(t.ParameterBlock(pb::kCharacter));
  const int n = slotCount(t);
  for (int r = 7; r <= 8; ++r) ui::printAt(screen, 0, r, std::string(80, ' '));
  // A full set of slots uses narrower cells from the left edge; a smaller set gets wider cells and
  // an indent.
  const int first = n == adv::kItemSlotCount ? 0 : 6;
  const int width = n == adv::kItemSlotCount ? 16 : 18;
  const int perRow = std::max(1, n / 2);  // a slot count below 2 comes only from a damaged file
  const int rule = rules::itemWeightRule(t);
  screen.setColour(6);
  int total = 0;
  for (int i = 0; i < n; ++i) {
    const Slot s = slotOf(t, row, i);
    if (s.empty) continue;
    const int column = first + width * (i % perRow);
    // The multiplication comes before the integer division, so the first half of the slots lands
    // on row 7 and the second on row 8. With 8 slots, index 5 gives 7 + 10 / 8 = 8 and, by 5 % 4,
    // the second cell of that row.
    const int textRow = 7 + 2 * i / n;
    // Cut by bytes: a lead byte left alone at the end shows as a blank.
    std::string name = shownName(t, s).substr(0, std::min<std::size_t>(shownName(t, s).size(), width - 2));
    // The name is cut to two bytes less than the cell, which leaves the first column for "*" and
    // the last for this "?".
    if (!showsTrueName(t, s)) name += "?";
    ui::printAt(screen, column + 1, textRow, name);
    if (s.worn) ui::printAt(screen, column, textRow, "*");
    // Only what the weight rule counts enters the total: everything held, or just what is worn.
    if (rule == rules::kWeightOfEverything || (rule == rules::kWeightOfEquipped && s.worn)) {
      total += data::items::weight(t, s.item);
    }
  }
  if (rule != rules::kWeightUnused) showWeightLine(ctx, row, rule, total);
}

int priceRate(const data::Tables& t, PricedList list, int row) {
  // The selling rate is the same for every adventurer; ability 8 changes only the two temple fees.
  if (list == PricedList::Sell) return rules::shopBuyPercent(t);
  int rate = list == PricedList::Appraise ? rules::appraisalFeePercent(t) : rules::uncurseFeePercent(t);
  if (rules::abilityUsed(t, 8)) {
    const int score = std::clamp(adv::ability(t, row, 8), 1, data::modifiers::kScores);
    rate += data::modifiers::modifier(t, data::modifiers::kAbility8FacilityFees, score);
  }
  return rate;
}

void showPricedItems(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int row = num::whole(t.ParameterBlock(pb::kCharacter));
  const auto list = static_cast<PricedList>(num::whole(t.ParameterBlock(data::pb::kPricedListKind)));
  for (int r = 3; r <= 22; ++r) ui::printAt(screen, 0, r, std::string(80, ' '));
  screen.filledBox(216, 67, 374, 419, 0);
  screen.setColour(6);
  const int rate = priceRate(t, list, row);
  int count = 0;
  for (int i = 0; i < slotCount(t); ++i) {
    const Slot s = slotOf(t, row, i);
    if (s.item == 0) continue;
    ++count;
    // The row follows the slot and the printed number follows `count`, so empty slots leave gaps
    // in the rows but not in the numbering. Items in slots 1 and 3 appear as 1 and 2 on rows 4 and
    // 8. The button moves 36 pixels per slot to match the two text rows.
    const int textRow = 4 + 2 * i;
    if (s.worn) ui::printAt(screen, 28, textRow, "*");
    if (offered(t, list, s)) ui::drawButton(screen, 216, 36 * i + 67, 374, 36 * i + 95);
    ui::printAt(screen, 24, textRow, count < 10 ? number(count) : " A");
    ui::printAt(screen, 29, textRow, shownName(t, s));
    ui::printAt(screen, 47, textRow, party::fixedField(amount(data::items::price(t, s.item), rate), 9));
  }
  // Items shown without a button are counted too.
  t.ParameterBlock(data::pb::kListedCount) = count;
}

}  // namespace tarno::shell::party
