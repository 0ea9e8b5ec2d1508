/*
 * Copies, deletes and inserts item records and brings the carried items into line.
 */
#include "editor/item/item_moves.hpp"

#include "data/fields/item_record.hpp"
#include "party/carrying.hpp"

namespace tarno::editor::item {
namespace {

namespace items = data::items;
constexpr int kLastItem = data::kItemCount;

}  // namespace

void copyItem(data::Tables& t, int source, int target) {
  items::copyItemRecord(t, source, target);
  party::unequipCarried(t, target);
}

void deleteItem(data::Tables& t, int item) {
  // Ascending, so that each row is read before it is overwritten.
  for (int row = item; row < kLastItem; ++row) items::copyItemRecord(t, row + 1, row);
  items::clearItemRecord(t, kLastItem);
  // Removal precedes the shift; otherwise the next item, shifted onto this number, would be
  // removed too.
  party::removeCarried(t, item);
  party::shiftCarried(t, item + 1, -1);
}

void insertItem(data::Tables& t, int item) {
  // Descending, or the record at item would be copied into every later row.
  for (int row = kLastItem; row > item; --row) items::copyItemRecord(t, row - 1, row);
  items::clearItemRecord(t, item);
  party::removeCarried(t, kLastItem);
  party::shiftCarried(t, item, 1);
}

}  // namespace tarno::editor::item
