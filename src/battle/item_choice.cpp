/*
 * Turns a roster row's carried items into a grid of numbered buttons, maps a key or click back to
 * a grid number, and judges the item behind a slot. Grid numbers and slots differ when earlier
 * slots are empty: itemOfKey and itemAt answer in grid numbers, while itemUse expects a slot. A
 * caller therefore has to convert the chosen number before asking for the verdict.
 */
#include "battle/item_choice.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "battle/spell_choice.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/spells.hpp"
#include "party/carrying.hpp"
#include "party/item_list.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::battle {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace items = data::items;

constexpr int kMostItems = 10;
constexpr int kButtonsPerColumn = 5;
constexpr int kNameColour = 13;
constexpr int kLastBattleSpell = 80;  ///< the rows above hold spells the battle never offers
/// A click right of the grid's band is ignored, which trims the second
/// column's buttons.
constexpr int kBandRight = 444;
// Each key sits at the index of its own number, which itemAt relies on to turn a key back into an
// integer.
constexpr std::array<std::string_view, kMostItems + 1> kKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

}  // namespace

std::vector<ui::MenuEntry> itemButtons(const data::Tables& t, int row) {
  std::vector<ui::MenuEntry> buttons;
  for (int m = 1; m <= kMostItems; ++m) {
    const int slot = party::occupiedSlot(t, row, m);
    if (slot == 0) break;
    // Places fill down a column first: item 7 gives x = 155 and y = 30, the second button of the
    // second column.
    const int x = 155 * ((m - 1) / kButtonsPerColumn);
    const int y = 30 * ((m - 1) % kButtonsPerColumn);
    // shownSlot counts slots from 0, occupiedSlot from 1.
    const party::ShownSlot shown = party::shownSlot(t, row, slot - 1);
    std::string number = std::string(1, ' ').append(kKeys[m]);
    buttons.push_back(ui::MenuEntry{
        .left = 145 + x, .top = 134 + y, .right = 289 + x, .bottom = 162 + y,
        .area = {145 + x, 134 + y, std::min(289 + x, kBandRight), 162 + y, kKeys[m]},
        .label = party::shownName(t, shown), .colour = kNameColour,
        .graphic = ui::GraphicLabel{.x = 152 + x, .y = 140 + y, .magnification = 1, .keyX = 128 + x, .keyY = 140 + y,
                                    .keyText = std::move(number)}});
  }
  return buttons;
}

const ui::MenuEntry& itemBack() {
  static const ui::MenuEntry kBack{.left = 417, .top = 104, .right = 476, .bottom = 128,
                                   .area = {417, 104, 476, 128, "0"}, .column = 50, .row = 6,
                                   .label = "0   戻る"_sj};
  return kBack;
}

std::optional<int> itemOfKey(std::string_view key, int count) {
  if (key == "0" || key == "o" || key == "O") return 0;
  const int n = ui::keyValue(key);
  if (n >= 1 && n <= count) return n;
  return std::nullopt;
}

std::optional<int> itemAt(std::span<const ui::MenuEntry> buttons, int x, int y) {
  if (itemBack().area.holds(x, y)) return 0;
  const std::string_view key = ui::keyAt(buttons, x, y);
  if (key.empty()) return std::nullopt;
  // The key must be one that itemButtons took from kKeys; a foreign key would come out as 11.
  return static_cast<int>(std::find(kKeys.begin(), kKeys.end(), key) - kKeys.begin());
}

ItemUse itemUse(const data::Tables& t, int row, int slot) {
  const int item = adv::itemNumber(t, row, slot);
  const int spell = items::useSpell(t, item);
  if (spell == 0 || spell > kLastBattleSpell) return {ItemUse::Verdict::kNoSpell};
  const bool worn = adv::itemState(t, row, slot) != adv::ItemState::kCarried;
  if (!items::worksWhenCarried(t, item, items::kSpellOnUse) && !worn && !items::isBelonging(t, item)) {
    return {ItemUse::Verdict::kNotEquipped};
  }
  // Tested after the equipment rule, so an unequipped item that needs wearing reports kNotEquipped
  // even when its spell has 0 here.
  if (t.SpellTable(spell, data::spells::field::kUseAndLearning) == 0) return {ItemUse::Verdict::kNoSpell};
  return {ItemUse::Verdict::kAccepted, spell};
}

}  // namespace tarno::battle
