/*
 * Draws a member's items as numbered boxes and turns the chosen number back into an item slot.
 * Both halves number the items with party::occupiedSlot and place them with boxAt, so the pick
 * must follow a drawing of the same row, with that drawing's count and no change to the items in
 * between.
 */
#include "character/item_grid.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/item_list.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;

constexpr int kBoxesPerColumn = 5;
constexpr int kMostItems = 10;
constexpr int kEquippedOutline = 4;
// Indexed by the item's number m; index 0 is the back key.
constexpr std::array<std::string_view, kMostItems + 1> kKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
constexpr ui::ClickArea kBack{447, 189, 526, 223, "0"};

struct Box {
  int left, top, right, bottom;
};

/// The box of place i (0 up): left column first, five to a column.
Box boxAt(int i) {
  // Place 7 gives c = 1 and r = 2, so the box runs from 328, 315 to 492, 347.
  const int c = i / kBoxesPerColumn;
  const int r = i % kBoxesPerColumn;
  return {136 + 192 * c, 243 + 36 * r, 300 + 192 * c, 275 + 36 * r};
}

}  // namespace

GridCount drawItemGrid(Context& ctx, int row, bool outlineEquipped) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  // Boxes and text are cleared apart, since a shorter list than the last one would leave old
  // entries standing.
  screen.filledBox(136, 242, 526, 390, 0);
  for (int r = 11; r <= 22; ++r) ui::printAt(screen, 10, r, std::string(66, ' '));
  screen.setColour(6);
  GridCount count;
  for (int m = 1; m <= kMostItems; ++m) {
    const int slot = party::occupiedSlot(t, row, m);
    // Slot 0 means there is no m-th item, which ends the list before the tenth place.
    if (slot == 0) break;
    const int i = m - 1;
    const Box b = boxAt(i);
    // Every state but carried counts as equipped, a cursed item included.
    const bool equipped = adv::itemState(t, row, slot) != adv::ItemState::kCarried;
    if (outlineEquipped && equipped) {
      screen.box(b.left, b.top, b.right, b.bottom, kEquippedOutline);
    } else {
      ui::drawButton(screen, b.left, b.top, b.right, b.bottom);
    }
    const int column = 24 * (i / kBoxesPerColumn);
    const int textRow = 14 + 2 * (i % kBoxesPerColumn);
    ui::printAt(screen, 15 + column, textRow, std::string(kKeys[m]));
    const party::ShownSlot shown = party::shownSlot(t, row, slot - 1);
    std::string name = party::shownName(t, shown);
    if (!party::showsTrueName(t, shown)) name += "?";
    ui::printAt(screen, 19 + column, textRow, name);
    ++count.drawn;
    if (equipped) {
      ++count.equipped;
      ui::printAt(screen, 18 + column, textRow, "*");
    }
  }
  ui::drawButton(screen, kBack.left, kBack.top, kBack.right, kBack.bottom);
  ui::printAt(screen, 54, 11, "0    戻る"_sj);
  return count;
}

std::optional<int> pickItem(Context& ctx, int row, int drawn) {
  std::vector<ui::ClickArea> areas{kBack};
  for (int i = 0; i < drawn && i < kMostItems; ++i) {
    const Box b = boxAt(i);
    areas.push_back({b.left, b.top, b.right, b.bottom, kKeys[i + 1]});
  }
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return std::nullopt;
    const int m = ui::numberOfKey(key);
    // The number counts items, not slots: with slots 1, 3 and 4 filled, key 2 returns slot 3.
    if (m >= 1 && m <= drawn && m <= kMostItems) return party::occupiedSlot(ctx.tables, row, m);
  }
}

}  // namespace tarno::character
