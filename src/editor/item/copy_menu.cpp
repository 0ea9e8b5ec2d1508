#include "editor/item/copy_menu.hpp"

#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/item/item_moves.hpp"
#include "editor/item/picker.hpp"
#include "editor/item/sheet.hpp"
#include "editor/row_confirmation.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;

constexpr std::string_view kBack = "0";
constexpr std::string_view kCopy = "1";
constexpr std::string_view kDelete = "2";
constexpr std::string_view kInsert = "3";

/// The four buttons; each key digit stands left of its button, the two
/// labels of a row printed as one line by its first entry. The gap x
/// 323-353 between the columns answers nothing.
const std::array<ui::MenuEntry, 4>& menuEntries() {
  static const std::array<ui::MenuEntry, 4> entries = [] {
    std::array<ui::MenuEntry, 4> e{{
        {98, 396, 322, 413, {98, 396, 322, 413, kCopy}, 11, 22,
         "1 アイテムデータをコピーする    2 このアイテムを削除する"_sj},
        {354, 396, 546, 413, {354, 396, 546, 413, kDelete}, 0, 0, ""},
        {98, 414, 322, 431, {98, 414, 322, 431, kInsert}, 11, 23, "3 新規アイテムを挿入する        0   戻る"_sj},
        {354, 414, 546, 431, {354, 414, 546, 431, kBack}, 0, 0, ""},
    }};
    e[3].otherKeys = {"o", "O"};
    return e;
  }();
  return entries;
}

void drawMenu(Context& ctx, int item) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  drawSheet(ctx, item);
  screen.filledBox(99, 360, 632, 430, 0);
  ui::blankRows(screen, 20, 23);
  screen.setColour(7);
  ui::printAt(screen, 31, 21, "どれにしますか ?    "_sj);
  ui::drawMenu(screen, menuEntries());
}

/// The target picked on the list pages (clicks only), or nothing for a
/// cancel; the copy follows at once.
void copyToPicked(Context& ctx, ItemState& state) {
  const std::optional<int> target = pickListedItem(ctx, state, "何番のアイテムのところにコピーしますか ?"_sj);
  if (target) copyItem(ctx.tables, state.currentItem, *target);
}

bool confirmed(Context& ctx, int column, const std::string& question) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  screen.filledBox(16, 396, 602, 431, 0);
  screen.setColour(7);
  ui::printAt(screen, column, 21, question);
  return confirmRowChange(ctx, ui::YesNoKeys::WithDigits);
}

}  // namespace

void runCopyMenu(Context& ctx, ItemState& state) {
  drawMenu(ctx, state.currentItem);
  const std::string choice = ui::waitForEntryKey(ctx, menuEntries());
  if (choice == kCopy) {
    copyToPicked(ctx, state);
  } else if (choice == kDelete) {
    if (confirmed(ctx, 23, "本当に削除してかまいませんか ?"_sj)) deleteItem(ctx.tables, state.currentItem);
  } else if (choice == kInsert) {
    if (confirmed(ctx, 15, "３６０番のアイテムが削除されてもかまいませんか ?"_sj)) {
      insertItem(ctx.tables, state.currentItem);
    }
  }
  ctx.io.screen().setColour(6);
}

}  // namespace tarno::editor::item
