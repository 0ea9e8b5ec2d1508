/*
 * Copies or blanks everything that belongs to one item: names, stocks, its own row and two digit
 * pairs in the monster table. Cells that are wholly the item's are overwritten, while shared cells
 * go through the digit-group setters so that the rest of the cell survives. Both functions walk
 * the same places, so a value added to the record must be added to both.
 */
#include "data/fields/item_record.hpp"

#include "data/digits.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"

namespace tarno::data::items {
namespace {

constexpr int kLastRecordField = 25;
constexpr int kNames = 2;

// Item 1 uses monster row 0, so item 0 has no such cell and must not be passed in.
Single& nullifiedSpellCell(Tables& t, int item) { return t.MonsterTable(item - 1, monsters::field::kItemNullifiedSpell); }
Single& corrosionCell(Tables& t, int item) { return t.MonsterTable(item - 1, monsters::field::kItemCorrosion); }

}  // namespace

void copyItemRecord(Tables& t, int from, int to) {
  for (int column = 0; column < kNames; ++column) t.ItemNames(to, column) = t.ItemNames(from, column);
  t.ShopStockInitial(to) = t.ShopStockInitial(from).value();
  t.ShopStock(to) = t.ShopStock(from).value();
  for (int f = 0; f <= kLastRecordField; ++f) t.ItemTable(to, f) = t.ItemTable(from, f).value();
  digits::setBelow(t.ItemTable(to, field::kCarryBits), digits::kAbove10000,
                   digits::below(t.ItemTable(from, field::kCarryBits), digits::kAbove10000));
  digits::setPair(nullifiedSpellCell(t, to), digits::kHundredsPair,
                  digits::pair(nullifiedSpellCell(t, from), digits::kHundredsPair));
  digits::setPair(corrosionCell(t, to), digits::kUnitsPair, digits::pair(corrosionCell(t, from), digits::kUnitsPair));
}

void clearItemRecord(Tables& t, int item) {
  for (int column = 0; column < kNames; ++column) t.ItemNames(item, column) = Text();
  t.ShopStockInitial(item) = 0;
  t.ShopStock(item) = 0;
  for (int f = 0; f <= kLastRecordField; ++f) t.ItemTable(item, f) = 0;
  // Has to follow the zeroing loop, which would wipe these values: 5008 in field 0, for instance,
  // is kind 8 with an AC pair of 50, meaning no change.
  for (const FieldValue& v : kBlankItem) t.ItemTable(item, v.field) = v.value;
  digits::setBelow(t.ItemTable(item, field::kCarryBits), digits::kAbove10000, 0);
  digits::setPair(nullifiedSpellCell(t, item), digits::kHundredsPair, 0);
  digits::setPair(corrosionCell(t, item), digits::kUnitsPair, 0);
}

}  // namespace tarno::data::items
