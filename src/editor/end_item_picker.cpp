/*
 * Lets the user pick an item from the paged item list, either by typing its number or by clicking
 * its cell. The parameter block carries everything between the steps: the list page, the click
 * position, and one cell that holds the input mode on entry and the chosen item on return. Both
 * ways loop over pages until an item is chosen; there is no cancel.
 */
#include "editor/end_item_picker.hpp"

#include <cmath>
#include <optional>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/list_pages.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kTyped = 1;
constexpr int kFirstEndItem = 2;
constexpr int kLastItem = 360;

void drawPage(Context& ctx) {
  data::Tables& t = ctx.tables;
  drawListPage(ctx, ListKind::Items);
  // Item 1 is on the first page only, so the dimming is skipped on the others.
  if (t.ParameterBlock(pb::kListPage).value() == 0 && t.ParameterBlock(pb::kItemOneDimmed).value() == 1) dimItemOne(ctx);
}

void turnPage(data::Tables& t) {
  // A reference into the block, so the assignment below changes the page that drawPage reads next.
  Single& page = t.ParameterBlock(pb::kListPage);
  page = nextListPage(static_cast<int>(page));
}

int typedItem(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  ui::printAt(screen, 61, 23, "0 入力で次ページ"_sj);
  for (;;) {
    drawPage(ctx);
    for (;;) {
      // The trailing blanks wipe the previous answer before the cursor goes back to column 74.
      ui::printAt(screen, 59, 22, "Input 2 - 360      ");
      screen.locate(74, 22);
      const std::string answer = ctx.io.lineInput("");
      // Compared as text, so only a plain "0" turns the page.
      if (answer == "0") break;
      // Rounded down before the range test: the item number is whole.
      const double item = std::floor(ui::typedValue(answer));
      // The range is the whole list, not the page shown. 2.5 becomes 2 and is taken, 1.9 becomes 1
      // and is asked again.
      if (item >= kFirstEndItem && item <= kLastItem) return static_cast<int>(item);
    }
    turnPage(t);
  }
}

int clickedItem(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  ui::drawButton(screen, 496, 384, 636, 425);
  ui::printAt(screen, 63, 22, "次のページを見る"_sj);
  for (;;) {
    drawPage(ctx);
    ui::printAt(screen, 25, 23, "（キーボード入力はできません）"_sj);
    for (;;) {
      // Key presses end the wait too but are ignored here.
      if (!ui::waitForInput(ctx).clicked) continue;
      const int x = static_cast<int>(t.ParameterBlock(pb::kClickX));
      const int y = static_cast<int>(t.ParameterBlock(pb::kClickY));
      if (y > 383 && y < 426 && x > 495) break;
      if (const std::optional<int> cell = listCellAt(x, y)) {
        // Cells count from 0 and items from 1: the first cell of page 1 is item kCellsPerPage + 1.
        return kCellsPerPage * static_cast<int>(t.ParameterBlock(pb::kListPage)) + *cell + 1;
      }
    }
    turnPage(t);
  }
}

}  // namespace

void pickEndItem(Context& ctx) {
  data::Tables& t = ctx.tables;
  t.ParameterBlock(pb::kListPage) = 0;
  ctx.io.screen().setColour(6);
  // The mode has to be read before the next line overwrites the same cell with the item, so a
  // caller must set it again before each pick.
  const bool typed = t.ParameterBlock(pb::kEndItemPick).value() == kTyped;
  t.ParameterBlock(pb::kEndItemPick) = typed ? typedItem(ctx) : clickedItem(ctx);
}

}  // namespace tarno::editor
