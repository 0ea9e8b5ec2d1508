/*
 * Reads an adventurer's item slots and prints them as a two-row list. `shownSlot` unpacks one
 * slot, and `showsTrueName` and `shownName` choose between its two names. `showItemList` places
 * each item by its slot index and adds up the weight on the way, then hands the total to
 * `showWeightLine` when the scenario uses weight.
 */
#include "party/item_list.hpp"

#include <algorithm>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::party {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;

namespace rules = data::settings;


// The limit is the same product that `overWeightLimit` tests, so both have to change together or
// the screen will disagree with the rule. Any rule other than the equipped-only one gets the
// wording for carried items.
void showWeightLine(Context& ctx, int row, int rule, int total) {
  const data::Tables& t = ctx.tables;
  const int allowed = adv::ability(t, row, 1) * rules::carryWeightFactor(t);
  const std::string& item = data::terms::term(t, data::terms::kItem);
  const std::string& equip = data::terms::term(t, data::terms::kEquipping);
  const std::string line =
      rule == rules::kWeightOfEquipped
          ? equip + item + "重量  "_sj + data::printedNumber(total) + "    " + equip + "可能重量   "_sj + data::printedNumber(allowed)
          : "所持"_sj + item + "重量  "_sj + data::printedNumber(total) + "    所持可能重量   "_sj + data::printedNumber(allowed);
  ui::printAt(ctx.io.screen(), 17, 6, line);
}

}  // namespace

// The other fields are filled in for an empty slot as well, so `empty` has to be checked before
// they are used.
ShownSlot shownSlot(const data::Tables& t, int row, int index) {
  const int slot = index + 1;
  return {adv::itemSlotEmpty(t, row, slot), adv::itemNumber(t, row, slot),
          adv::itemState(t, row, slot) != adv::ItemState::kCarried, adv::itemIdentified(t, row, slot)};
}

bool showsTrueName(const data::Tables& t, const ShownSlot& s) { return rules::itemsShowTrueNames(t) || s.identified; }

const std::string& shownName(const data::Tables& t, const ShownSlot& s) {
  return t.ItemNames(s.item, showsTrueName(t, s) ? data::items::kTrueName : data::items::kUnidentifiedName);
}

void showItemList(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const int row = num::whole(t.ParameterBlock(pb::kCharacter));
  const int n = itemSlotCount(t);
  // Empty slots print nothing below, so text from an earlier list would stay without this
  // blanking.
  for (int r = 7; r <= 8; ++r) ui::printAt(screen, 0, r, std::string(80, ' '));
  const int first = n == adv::kItemSlotCount ? 0 : 6;
  const int width = n == adv::kItemSlotCount ? 16 : 18;
  // With a single slot n / 2 is 0, and the remainder taken by `perRow` in the loop would divide by
  // zero.
  const int perRow = std::max(1, n / 2);  // a slot count below 2 comes only from a damaged file
  const int rule = rules::itemWeightRule(t);
  screen.setColour(6);
  int total = 0;
  for (int i = 0; i < n; ++i) {
    const ShownSlot s = shownSlot(t, row, i);
    if (s.empty) continue;
    const int column = first + width * (i % perRow);
    // Evaluated as (2 * i) / n: with ten slots, indexes 0-4 give row 7 and 5-9 give row 8. Index 7
    // stands at column 16 * (7 % 5) = 32.
    const int textRow = 7 + 2 * i / n;
    // Cut by bytes: a lead byte left alone at the end shows as a blank.
    std::string name = shownName(t, s).substr(0, std::min<std::size_t>(shownName(t, s).size(), width - 2));
    // The cut to `width` - 2 bytes leaves room in the cell for the mark in front and this "?"
    // behind. `name` is a copy, so the table's name is not touched.
    if (!showsTrueName(t, s)) name += "?";
    ui::printAt(screen, column + 1, textRow, name);
    if (s.worn) ui::printAt(screen, column, textRow, "*");
    // The total follows the rule: every item held, or only what is worn. Under the unused rule it
    // stays 0 and no line is printed.
    if (rule == rules::kWeightOfEverything || (rule == rules::kWeightOfEquipped && s.worn)) {
      total += data::items::weight(t, s.item);
    }
  }
  if (rule != rules::kWeightUnused) showWeightLine(ctx, row, rule, total);
}

}  // namespace tarno::party
