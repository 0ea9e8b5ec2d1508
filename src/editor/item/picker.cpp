#include "editor/item/picker.hpp"

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/list_pages.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;

const ListPageButtons& pickerButtons() {
  static const ListPageButtons buttons{
      ui::MenuEntry{8, 384, 120, 425, {8, 384, 120, 425, "0"}, 6, 22, "戻る"_sj},
      ui::MenuEntry{440, 384, 580, 425, {440, 384, 580, 425, "N"}, 56, 22, "次のページを見る"_sj},
      19,
  };
  return buttons;
}

}  // namespace

bool pickItem(Context& ctx, ItemState& state) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 19, 22, "何番のアイテムを選択しますか ?"_sj);
  const std::optional<int> item = waitOnListPages(ctx, ListKind::Items, state.selectionPage, pickerButtons());
  screen.setColour(6);
  if (!item) return false;
  state.currentItem = *item;
  return true;
}

}  // namespace tarno::editor::item
