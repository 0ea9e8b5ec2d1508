// The shop's catalogue and buying: the header, a page of goods with its
// columns and equip marks, the paging buttons, the prompt line, the wait,
// and the purchase of a row.

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/member_line.hpp"
#include "party/slot_stats.hpp"
#include "town/screen_text.hpp"
#include "town/shop_parts.hpp"
#include "town/shop_rules.hpp"
#include "town/visit_parts.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::town {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace items = data::items;
namespace rules = data::settings;
namespace terms = data::terms;

constexpr int kLabelColour = 13;
constexpr int kRefusedColour = 5;
// Indexed by the row on the page, with a blank at 0: row 9 has key "9", row 10 "A" and row 15 "F".
// The size follows kRowsPerPage, so a longer page needs more keys here.
constexpr std::array<std::string_view, shop::kRowsPerPage + 1> kRowKeys{
    "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"};

long long gold(const data::Tables& t, int row) { return num::whole(t.CharacterCounters(row, adv::counter::kGold)); }
int stock(const data::Tables& t, int item) { return num::whole(t.ShopStock(item)); }
// Decides the weight column in both the header and the rows. The prompt's remaining weight has a
// stricter test, from kWeightOfEverything on.
bool weighed(const data::Tables& t) { return rules::itemWeightRule(t) > rules::kWeightUnused; }

void drawHeader(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 5, 1,
              "名称　   　　　ＴＹＰＥ    価格 "_sj + t.TermTable(terms::kEquipping) + " " + t.TermTable(terms::kArmourClass) +
                  " 追加"_sj + t.TermTable(terms::kAbilityValues));
  ui::printAt(screen, 58, 1, t.TermTable(terms::kDamage) + (weighed(t) ? " 重量"_sj : ""));
  // The same setting guards the column in drawColumns, so heading and values appear or stay away
  // together.
  if (rules::weaponRangeUsed(t)) ui::printAt(screen, 72, 1, "射程"_sj);
  ui::printAt(screen, 76, 1, "在庫"_sj);
}

/// The kind word as the row shows it; the price covers all but its first
/// seven bytes.
std::string kindText(const data::Tables& t, int kind) {
  if (kind == items::kLargeWeapon || kind == items::kLargeShield) {
    const int word = kind == items::kLargeWeapon ? terms::kWeapon : terms::kShield;
    // The kind starts at column 20 and the price at 27, so seven bytes stay visible. A six-byte
    // word thus keeps itself and the opening bracket.
    return std::string(sjis::cutToBytes(t.TermTable(word), 6)) + "(大型)"_sj;
  }
  // Relies on the terms after kWeapon standing in the order of the kinds. Cutting through sjis
  // avoids splitting a two-byte character.
  return std::string(sjis::cutToBytes(t.TermTable(terms::kWeapon + kind), 10));
}

void drawEquipMark(platform::Screen& screen, const data::Tables& t, int row, int item, int textRow) {
  const shop::EquipMark mark = shop::equipMark(t, row, item);
  screen.setColour(6);
  switch (mark) {
    // This case and the allowed one may return at once because the colour is still 6. The refusals
    // switch to colour 1 and must reach the reset at the end.
    case shop::EquipMark::NotEquipment: ui::printAt(screen, 39, textRow, "非"_sj); return;
    case shop::EquipMark::Class:
      screen.setColour(1);
      ui::printAt(screen, 37, textRow, t.TermTable(terms::kClass));
      break;
    case shop::EquipMark::Allowed: ui::printAt(screen, 39, textRow, "可"_sj); return;
    case shop::EquipMark::Alignment:
    case shop::EquipMark::Sex:
    case shop::EquipMark::Race: {
      // The class passed first, and its mark stands under the refusal.
      ui::printAt(screen, 39, textRow, "可"_sj);
      screen.setColour(1);
      const std::string word = mark == shop::EquipMark::Alignment ? "性格"_sj
                               : mark == shop::EquipMark::Sex     ? "性別"_sj
                                                                  : t.TermTable(terms::kRace);
      // Printed one column left of the mark, so the word goes over it.
      ui::printAt(screen, 38, textRow, word);
      break;
    }
  }
  screen.setColour(6);
}

/// The columns after the name of an item in stock, left to right.
void drawColumns(platform::Screen& screen, const data::Tables& t, int row, int item, int textRow) {
  const int kind = items::kind(t, item);
  ui::printAt(screen, 20, textRow, kindText(t, kind));
  // Has to come after the kind, whose tail it covers: the nine columns start at 27.
  ui::printAt(screen, 27, textRow, ui::rightAligned(items::price(t, item), 9));
  drawEquipMark(screen, t, row, item, textRow);
  // A change of 0 leaves the column blank, and so does an ability change of 0 below.
  if (const int ac = items::armourClassChange(t, item); ac != 0) ui::printAt(screen, 43, textRow, ui::rightAligned(ac, 3));
  if (const int change = items::abilityChange(t, item); change != 0) {
    // The item counts abilities from 1 and the name table from 0. A number past the last ability
    // gives an empty name, but the change is still printed.
    const int ability = items::changedAbility(t, item) - 1;
    const std::string name = ability < data::kAbilityCount ? t.AbilityNames(ability) : "";
    ui::printAt(screen, 48, textRow, name + ui::rightAligned(change, 3));
  }
  const int dice = items::damageDice(t, item);
  const int faces = items::damageFaces(t, item);
  const int bonus = items::damageConstant(t, item);
  // One part other than 0 is enough to print all three. Two dice of six faces with a bonus of 1
  // come out as " 2D6 + 1": the dice at column 58, the faces at 61 and the plus at 63. Faces below
  // 10 take one column, so they stand right after the D.
  if (dice != 0 || faces != 0 || bonus != 0) {
    ui::printAt(screen, 58, textRow, ui::rightAligned(dice, 2) + "D");
    ui::printAt(screen, 61, textRow, ui::rightAligned(faces, faces < 10 ? 1 : 2));
    ui::printAt(screen, 63, textRow, std::string(1, '+').append(ui::rightAligned(bonus, 2)));
  }
  if (weighed(t)) ui::printAt(screen, 68, textRow, ui::rightAligned(items::weight(t, item), 2));
  // Items that are not weapons leave the range column blank.
  if (rules::weaponRangeUsed(t) && items::isWeapon(t, item)) {
    ui::printAt(screen, 73, textRow, items::hasLongReach(t, item) ? "遠"_sj : "近"_sj);
  }
}

void drawRow(Context& ctx, int row, int r, int item) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // Text row 0 holds the page number and row 1 the header, so row r of the page stands on text row
  // r + 1. The box matches it: row 1 starts at y 36, row 15 at 288 and ends at 305.
  const int textRow = r + 1;
  const int top = 18 * r + 18;
  screen.setColour(6);
  const bool inStock = stock(t, item) > 0;
  // Goods in stock get a button, the name and the columns. Sold-out goods get a plain box and "？"
  // in place of the name, so nothing about them is given away.
  if (inStock) ui::drawButton(screen, 10, top, 155, top + 17);
  ui::printAt(screen, 0, textRow, kRowKeys[r]);
  if (inStock) {
    ui::printAt(screen, 2, textRow, t.ItemNames(item, items::kTrueName));
    drawColumns(screen, t, row, item, textRow);
  } else {
    ui::printAt(screen, 2, textRow, "？"_sj);
    screen.box(10, top, 155, top + 17, 1);
  }
  const int s = stock(t, item);
  // The sign is a matter of display from 1000 on. Whether buying lowers the stock is decided in
  // shop::buy, by a limit of its own.
  ui::printAt(screen, 76, textRow, s < 1000 ? ui::rightAligned(s, 3) : " ∞"_sj);
}

// In each call keyX lies 12 dots left of the button, and the label starts 24 dots after the key.
ui::MenuEntry pagingButton(int left, std::string_view key, int keyX, std::string label, bool enabled) {
  return {.left = left,
          .top = 400,
          .right = left + 136,
          .bottom = 428,
          .area = {left, 400, left + 136, 428, key},
          .label = std::move(label),
          .colour = kLabelColour,
          .enabled = enabled,
          .graphic = ui::GraphicLabel{.x = keyX + 24, .y = 405, .magnification = 1, .keyX = keyX, .keyY = 405},
          .refusedColour = kRefusedColour};
}

std::vector<ui::MenuEntry> pagingEntries(const data::Tables& t, const CatalogueState& c) {
  return {
      pagingButton(20, "N", 8, "次ページを見る"_sj, c.shown.next.has_value()),
      pagingButton(180, "R", 168, "前ページに戻る"_sj, c.page > 1),
      pagingButton(340, "U", 328, "最初に戻る"_sj, c.page > 1),
      pagingButton(500, "0", 488, t.TermTable(terms::kShopping) + "終了"_sj, true),
  };
}

/// The paging buttons, then every row, empty or not.
std::vector<ui::ClickArea> catalogueAreas(const data::Tables& t, const CatalogueState& c) {
  std::vector<ui::ClickArea> areas = ui::menuAreas(pagingEntries(t, c));
  // Rows without goods get an area as well. shopBuy finds no item there and returns to the wait.
  for (int r = 1; r <= shop::kRowsPerPage; ++r) areas.push_back({8, 18 * r + 18, 155, 18 * r + 35, kRowKeys[r]});
  return areas;
}

void printRefusal(Context& ctx, int column, const std::string& text) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(3);
  ui::printAt(screen, column, 21, text);
  screen.setColour(6);
  // Holds the text until the wait ends. The caller then goes to CataloguePrompt, which blanks row
  // 21 and asks again.
  ui::messageWait(ctx);
}

}  // namespace

TownStep catalogue(Visit& v) {
  platform::Screen& screen = v.ctx.io.screen();
  CatalogueState& c = v.values.catalogue;
  // Each visit to the catalogue starts at page 1 with an empty cursor. pageStarts is opened here
  // and has to stay open while pages are shown, as value() throws on an empty optional. Each way
  // back to the counter resets it.
  c = CatalogueState{};
  c.pageStarts.emplace();
  ui::blankRows(screen, 21, 21);
  ui::blankRows(screen, 23, 23);
  drawHeader(v.ctx);
  return TownStep::CataloguePage;
}

TownStep cataloguePage(Visit& v) {
  const data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  CatalogueState& c = v.values.catalogue;
  // The boxes are graphics and are wiped apart from the text: y 36 to 305 covers the buttons of
  // all 15 rows, and the loop below blanks their text.
  screen.filledBox(8, 36, 155, 305, 0);
  for (int r = 1; r <= shop::kRowsPerPage; ++r) ui::printAt(screen, 0, r + 1, std::string(80, ' '));
  c.shown = shop::scanPage(t, c.start, v.state.cursedGoodsHidden);
  // Remembers where this page starts, for key R and for the redraw after a purchase. Page 1 is
  // kept at index 0. A page without goods stores nothing. One can come up when the page before it
  // was filled by the last goods.
  if (c.shown.count > 0) c.pageStarts.value().at(c.page - 1) = c.shown.record;
  const int row = visitorRow(v);
  for (int r = 1; r <= c.shown.count; ++r) drawRow(v.ctx, row, r, c.shown.rows[r]);
  // Clears the old paging buttons first, as their enabled state can differ from page to page.
  screen.filledBox(20, 400, 638, 428, 0);
  screen.setColour(4);
  ui::printAt(screen, 28, 0, "Page " + data::singleLine(static_cast<float>(c.page)));
  screen.setColour(6);
  ui::drawMenu(screen, pagingEntries(t, c));
  return TownStep::CataloguePrompt;
}

TownStep cataloguePrompt(Visit& v) {
  const data::Tables& t = v.ctx.tables;
  platform::Screen& screen = v.ctx.io.screen();
  const int row = visitorRow(v);
  // Columns 3 to 77 are cleared, which removes an earlier refusal as well as the old gold and
  // weight.
  ui::blankText(screen, 3, 21, 75);
  screen.setColour(6);
  // The remaining weight is worked out anew at each prompt, so it follows every purchase.
  if (rules::itemWeightRule(t) >= rules::kWeightOfEverything) {
    ui::printAt(screen, 39, 21,
                "制限重量まで"_sj + data::singleLine(static_cast<float>(shop::remainingWeight(t, row))));
  }
  ui::printAt(screen, 57, 21, t.TermTable(terms::kGoldCarried) + "  " + plainNumber(gold(t, row)));
  screen.setColour(7);
  ui::printAt(screen, 3, 21, t.CharacterNames(row) + " はどれを買いますか ?"_sj);
  return TownStep::CatalogueWait;
}

TownStep catalogueWait(Visit& v) {
  CatalogueState& c = v.values.catalogue;
  const std::vector<ui::ClickArea> areas = catalogueAreas(v.ctx.tables, c);
  for (;;) {
    std::string key = ui::waitForKeyOrArea(v.ctx, areas);
    // Lets "a" to "f", "n", "r" and "u" work like their capitals. The cast to unsigned char is
    // needed because toupper is undefined for negative values, which a Shift_JIS byte can have as
    // a plain char.
    if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (key == "0") {
      c.pageStarts.reset();
      return TownStep::ShopCounter;
    }
    if (key == "N") {
      // Without a next page, N starts again at page 1 with an empty cursor. Page and cursor must
      // change together, since cataloguePage files the start under the page number.
      c.page = c.shown.next ? c.page + 1 : 1;
      c.start = c.shown.next.value_or(shop::Cursor{});
      return TownStep::CataloguePage;
    }
    if (key == "R") {
      if (c.page == 1) continue;
      --c.page;
      // The page number has already gone down: from page 3 it is now 2, whose start is at index 1.
      c.start = c.pageStarts.value().at(c.page - 1);
      return TownStep::CataloguePage;
    }
    if (key == "U") {
      c.page = 1;
      c.start = {};
      return TownStep::CataloguePage;
    }
    // A row key must come out as its row number, "A" as 10 and "F" as 15, to match kRowKeys. Other
    // keys are ignored.
    const int r = ui::numberOfKey(key);
    if (r < 1 || r > shop::kRowsPerPage) continue;
    // Hands the row to shopBuy, which looks it up in the page last scanned.
    v.values.menuChoice = r;
    return TownStep::Buy;
  }
}

TownStep shopBuy(Visit& v) {
  data::Tables& t = v.ctx.tables;
  CatalogueState& c = v.values.catalogue;
  const int row = visitorRow(v);
  const int item = c.shown.rows.at(v.values.menuChoice);
  // A row past the end of the page holds no item. Nothing was drawn, so the wait resumes directly.
  if (item == items::kNoItem) return TownStep::CatalogueWait;
  switch (shop::purchaseRefusal(t, row, item)) {
    // No message for sold-out goods: their row already shows "？" and a stock of 0.
    case shop::Refusal::OutOfStock: return TownStep::CataloguePrompt;
    case shop::Refusal::ShortOfGold:
      printRefusal(v.ctx, 13, t.CharacterNames(row) + " の"_sj + t.TermTable(terms::kGoldCarried) + "では買えません"_sj);
      return TownStep::CataloguePrompt;
    case shop::Refusal::TooHeavy:
      printRefusal(v.ctx, 3, "所持制限重量オーバーのため買えません"_sj);
      return TownStep::CataloguePrompt;
    case shop::Refusal::NoFreeSlot:
      // Not reached from the counter, which opens the catalogue only with a
      // free slot; should it be, the visitor can take nothing more.
      c.pageStarts.reset();
      return TownStep::ShopCounter;
    case shop::Refusal::None: break;
  }
  // shop::buy checks nothing itself, so it must stay behind the refusals above.
  shop::buy(t, row, item);
  drawStrip(v.ctx, row);
  party::markRegeneration(t);
  // The purchase filled the last slot, so the catalogue closes. The counter counts again and no
  // longer offers buying.
  if (party::carriedCount(t, row) == party::itemSlotCount(t)) {
    c.pageStarts.reset();
    return TownStep::ShopCounter;
  }
  // Scans the page again from its own first item. If the last piece was just sold and sold-out
  // goods are not listed, that item drops out and the later ones move up.
  c.start = c.pageStarts.value().at(c.page - 1);
  return TownStep::CataloguePage;
}

}  // namespace tarno::town
