/*
 * Changes one attribute of the current item in the tables and sends the item editor back to the
 * edit screen. The curse, range and monster-type switches read the stored value and write its
 * opposite, with no question asked. Rarity and weight show a question and wait for a value before
 * they store anything. The item always comes from `state.currentItem`; `fieldNumber` matters only
 * to the monster-type switch and `byKey` only to the weight.
 */
#include "editor/item/attributes.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/item/value_pickers.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

constexpr int kRarities = 10;
constexpr int kHeaviest = 99;
// The field of type index 0; the fifteenth type, index 14, is field 69.
constexpr int kFirstTypeField = 55;

/// The rarity's buttons, 0-9.
const std::vector<ui::MenuEntry>& rarityButtons() {
  // Built once, on the first call; drawing and waiting then use the same ten buttons.
  static const std::vector<ui::MenuEntry> entries = [] {
    std::vector<ui::MenuEntry> e;
    for (int v = 0; v < kRarities; ++v) e.push_back(digitButton(v));
    return e;
  }();
  return entries;
}

}  // namespace

ItemStep switchCurse(Context& ctx, ItemState& state) {
  items::setCursed(ctx.tables, state.currentItem, !items::isCursed(ctx.tables, state.currentItem));
  return ItemStep::EditScreen;
}

ItemStep editRarity(Context& ctx, ItemState& state) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 13, 21, "入手難易度はどのくらいですか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 50, 21, "現在は"_sj + data::printedNumber(items::rarity(ctx.tables, state.currentItem)));
  ui::drawMenu(screen, rarityButtons());
  const std::string key = ui::waitForEntryKey(ctx, rarityButtons());
  // The buttons offer only the digits 0-9, so the key needs no range check before it is stored.
  items::setRarity(ctx.tables, state.currentItem, ui::numberOfKey(key));
  return ItemStep::EditScreen;
}

ItemStep switchRange(Context& ctx, ItemState& state) {
  if (items::isWeapon(ctx.tables, state.currentItem)) {
    items::setLongReach(ctx.tables, state.currentItem, !items::hasLongReach(ctx.tables, state.currentItem));
  }
  return ItemStep::EditScreen;
}

ItemStep editWeight(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // A key leads to typing on the prompt line and a click to the number grid, which takes over the
  // whole screen.
  if (state.byKey) {
    for (;;) {
      clearPrompt(ctx);
      ui::printAt(screen, 19, 23, "Input 0 - 99");
      // The fraction is dropped before the check: 99.5 is stored as 99, while -0.5 becomes -1 and
      // is asked again. Checking the double first keeps the cast to int within range.
      const double v = std::floor(askNumber(ctx, 11, 21, "重量はいくらですか ?  "_sj));
      if (v >= 0 && v <= kHeaviest) {
        items::setWeight(t, state.currentItem, static_cast<int>(v));
        return ItemStep::EditScreen;
      }
    }
  }
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 17, 7, "重量はいくらですか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 17, 8, "（キーボード入力はできません）"_sj);
  ui::printAt(screen, 19, 9, "現在は "_sj + data::printedNumber(items::weight(t, state.currentItem)));
  items::setWeight(t, state.currentItem, pickNumberAt(ctx, 0, kHeaviest, std::nullopt));
  return ItemStep::EditScreen;
}

ItemStep switchMonsterType(Context& ctx, ItemState& state) {
  // Expects a field from 55 to 69. Field 57, for example, gives type index 2, the third type.
  const int type = state.fieldNumber - kFirstTypeField;
  items::setMonsterTypeFlag(ctx.tables, state.currentItem, type,
                            !items::monsterTypeFlag(ctx.tables, state.currentItem, type));
  return ItemStep::EditScreen;
}

}  // namespace tarno::editor::item
