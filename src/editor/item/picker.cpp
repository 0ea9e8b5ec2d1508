#include "editor/item/picker.hpp"

#include <cmath>
#include <utility>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/list_pages.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kLastItem = data::kItemCount;

/// The list pages' buttons: `first` (the way back or out) and the page
/// button, with the note on row 23 from `noteColumn`.
ListPageButtons pageButtons(ui::MenuEntry first, int noteColumn) {
  return {std::move(first), ui::MenuEntry{440, 384, 580, 425, {440, 384, 580, 425, "N"}, 56, 22, "次のページを見る"_sj},
          noteColumn};
}

const ListPageButtons& pickerButtons() {
  static const ListPageButtons buttons = pageButtons({8, 384, 120, 425, {8, 384, 120, 425, "0"}, 6, 22, "戻る"_sj}, 19);
  return buttons;
}

const ListPageButtons& cancelButtons() {
  static const ListPageButtons buttons = pageButtons({1, 384, 85, 425, {0, 384, 85, 425, "0"}, 2, 22, "取り消し"_sj}, 15);
  return buttons;
}

/// The number typed after a key, over the page last shown: rounded down,
/// asked again until it names an item; there is no way back.
int typedItem(Context& ctx, int page) {
  platform::Screen& screen = ctx.io.screen();
  ctx.tables.ParameterBlock(pb::kListPage) = page;
  drawListPage(ctx, ListKind::Items);
  clearPrompt(ctx);
  for (;;) {
    screen.setColour(6);
    ui::printAt(screen, 19, 23, "Input 1 - 360");
    ui::blankText(screen, 11, 22, 69);
    const double item = std::floor(askNumber(ctx, 11, 22, "何番のアイテムを選択しますか ?  "_sj));
    if (item >= 1 && item <= kLastItem) {
      screen.setColour(6);
      return static_cast<int>(item);
    }
  }
}

}  // namespace

bool pickItem(Context& ctx, ItemState& state) {
  platform::Screen& screen = ctx.io.screen();
  if (state.byKey) {
    state.currentItem = typedItem(ctx, state.selectionPage);
    return true;
  }
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 19, 22, "何番のアイテムを選択しますか ?"_sj);
  const std::optional<int> item = waitOnListPages(ctx, ListKind::Items, state.selectionPage, pickerButtons());
  screen.setColour(6);
  if (!item) return false;
  state.currentItem = *item;
  return true;
}

std::optional<int> pickListedItem(Context& ctx, ItemState& state, std::string_view question) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 13, 22, question);
  return waitOnListPages(ctx, ListKind::Items, state.selectionPage, cancelButtons());
}

}  // namespace tarno::editor::item
