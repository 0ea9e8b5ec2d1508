// The character editor's spell memory and item slots: lists chosen by clicks.

#include <algorithm>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/character/field_editors.hpp"
#include "editor/list_pages.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace pb = data::pb;

// Edits spell memory and item slots on two full-screen lists that answer to clicks only. The spell
// list flips one spell per click and redraws itself until the back button is pressed, while the
// item list turns pages until one item, or none, is chosen. Both write straight into the
// adventurer's row of the tables, so there is no separate step to confirm.
constexpr int kSpellsPerColumn = 20;
constexpr int kSpellColumnWidth = 160;
constexpr int kListBottom = 359;

bool onBackButton(Click c) { return c.x > 493 && c.x < 563 && c.y > 385 && c.y < 424; }

void drawSpellMemory(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  for (int spell = 1; spell <= adv::kKnownSpellCount; ++spell) {
    if (!data::spells::useFlag(t, spell)) continue;
    // Spells run down the columns: spell 45 stands in column 2, row 4, both counted from 0.
    const int c = (spell - 1) / kSpellsPerColumn;
    const int r = (spell - 1) % kSpellsPerColumn;
    ui::drawButton(screen, kSpellColumnWidth * c + 4, 18 * r, kSpellColumnWidth * c + 156, 18 * r + 17);
    // Colour 6 marks a spell the adventurer knows, 3 one not known.
    screen.setColour(adv::knowsSpell(t, row, spell) ? 6 : 3);
    ui::printAt(screen, 20 * c + 1, r, t.SpellNames(spell));
  }
  ui::drawButton(screen, 494, 386, 562, 423);
  screen.setColour(6);
  ui::printAt(screen, 64, 22, "戻る"_sj);
  ui::printAt(screen, 21, 23, "（キーボード入力はできません）"_sj);
  screen.setColour(7);
  ui::printAt(screen, 21, 22, "どの呪文の記憶を変更しますか ?"_sj);
}

}  // namespace

void editSpellMemory(Context& ctx, int row) {
  data::Tables& t = ctx.tables;
  for (;;) {
    drawSpellMemory(ctx, row);
    for (bool toggled = false; !toggled;) {
      if (!ui::waitForInput(ctx).clicked) continue;
      const Click c = lastClick(ctx);
      if (onBackButton(c)) return;
      // Twenty rows of 18 pixels end at 359, so the row computed below is at most 19 and cannot
      // run into the next column. The back button lies lower and is therefore tested first.
      if (c.y > kListBottom || c.y < 0) continue;
      // The whole column answers, not only the button.
      const int spell = std::min(c.x / kSpellColumnWidth, 3) * kSpellsPerColumn + c.y / 18 + 1;
      // Unused spells leave a blank place in the list; a click there is ignored.
      if (!data::spells::useFlag(t, spell)) continue;
      adv::setKnowsSpell(t, row, spell, !adv::knowsSpell(t, row, spell));
      toggled = true;
    }
  }
}

void editItemSlot(Context& ctx, int row, int slot) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  Single& page = t.ParameterBlock(pb::kListPage);
  // A reference into the table, so assigning to it below is the whole edit; slot 1 is the first
  // item cell.
  Single& cell = t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1);
  screen.clear();
  // The page number lives in the parameter block, so it must be reset or the list would open on
  // the page left there.
  page = 0;
  screen.setColour(6);
  ui::drawButton(screen, 496, 384, 636, 425);
  ui::printAt(screen, 63, 22, "次のページを見る"_sj);
  ui::drawButton(screen, 110, 384, 162, 425);
  ui::printAt(screen, 15, 22, "無し"_sj);
  for (;;) {
    drawListPage(ctx, ListKind::Items);
    // Item 1 stands on the first page, so other pages have nothing to dim.
    if (page.value() == 0 && t.ParameterBlock(pb::kItemOneDimmed).value() == 1) dimItemOne(ctx);
    screen.setColour(6);
    ui::printAt(screen, 25, 23, "（キーボード入力はできません）"_sj);
    for (bool turned = false; !turned;) {
      if (!ui::waitForInput(ctx).clicked) continue;
      const Click c = lastClick(ctx);
      if (c.y > 383 && c.y < 426 && c.x > 109 && c.x < 163) {
        cell = 0;
        return;
      }
      if (c.y > 383 && c.y < 426 && c.x > 495) {
        page = nextListPage(static_cast<int>(page));
        // Leaves the inner loop so that the new page is drawn; other clicks that choose nothing
        // keep waiting on the same page.
        turned = true;
        continue;
      }
      // The cell counts from 0 within its page, and item numbers from 1: the first cell of the
      // first page is item 1.
      if (const std::optional<int> k = listCellAt(c.x, c.y)) {
        // Chosen here, the item is known and not worn.
        cell = kCellsPerPage * static_cast<int>(page) + *k + 1 + adv::kIdentifiedMark;
        return;
      }
    }
  }
}

}  // namespace tarno::editor::character
