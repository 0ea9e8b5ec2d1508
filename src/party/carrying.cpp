/*
 * Answers what an adventurer carries and may still take, and edits item slots for one adventurer
 * or the whole roster. Every loop is bounded by itemSlotCount, so slots above the scenario's
 * setting are neither read nor changed.
 */
#include "party/carrying.hpp"

#include <algorithm>

#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::party {
namespace {

namespace settings = data::settings;
namespace adv = data::adventurers;

// Both rules are compared by order, so the test depends on how the setting values are ranked.
bool weightTestInForce(const data::Tables& t) {
  return settings::itemWeightRule(t) >= settings::kWeightOfEverything &&
         settings::weightLimitRule(t) <= settings::kWeightLimitFixed;
}

}  // namespace

int carriedLoad(const data::Tables& t, int row) {
  int load = 0;
  for (int slot = 1; slot <= itemSlotCount(t); ++slot) {
    if (!adv::itemSlotEmpty(t, row, slot)) load += data::items::weight(t, adv::itemNumber(t, row, slot));
  }
  return load;
}

bool mayCarry(const data::Tables& t, int row, int item) {
  if (!weightTestInForce(t)) return true;
  const long long load = carriedLoad(t, row) + data::items::weight(t, item);
  // Widened before multiplying, so a large factor cannot overflow. Ability 12 with factor 10
  // allows 120, and a load of exactly 120 still passes.
  const long long limit = static_cast<long long>(adv::ability(t, row, 1)) * settings::carryWeightFactor(t);
  return load <= limit;
}

// The clamp keeps slot loops inside the record's item fields; a setting of 0 makes them do
// nothing.
int itemSlotCount(const data::Tables& t) { return std::clamp(settings::itemSlots(t), 0, adv::kItemSlotCount); }

int firstFreeSlot(const data::Tables& t, int row) {
  for (int slot = 1; slot <= itemSlotCount(t); ++slot) {
    if (adv::itemNumber(t, row, slot) == data::items::kNoItem) return slot;
  }
  return 0;
}

void takeOutItem(data::Tables& t, int row, int slot) {
  const int last = itemSlotCount(t);
  if (slot < 1 || slot > last) return;
  const auto cell = [&](int s) -> Single& { return t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1); };
  // Whole cells move, so an item's state travels with it. Going upwards, each cell is read before
  // it is overwritten.
  for (int s = slot; s < last; ++s) cell(s) = cell(s + 1).value();
  cell(last) = 0;
}

void unequipCarried(data::Tables& t, int item) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    for (int slot = 1; slot <= itemSlotCount(t); ++slot) {
      if (adv::itemNumber(t, row, slot) == item) adv::setItemState(t, row, slot, adv::ItemState::kCarried);
    }
  }
}

// Duplicates in a row go too: removing 5 from 5, 5, 7 leaves 7, 0, 0.
void removeCarried(data::Tables& t, int item) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    for (int slot = 1; slot <= itemSlotCount(t); ++slot) {
      // What followed moves into this slot and is examined in its turn.
      while (adv::itemNumber(t, row, slot) == item) takeOutItem(t, row, slot);
    }
  }
}

// Each slot is changed at most once: with from 10 and by 1, item 9 stays and 10 becomes 11. Empty
// slots stay empty.
void shiftCarried(data::Tables& t, int from, int by) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    for (int slot = 1; slot <= itemSlotCount(t); ++slot) {
      const int item = adv::itemNumber(t, row, slot);
      if (item != data::items::kNoItem && item >= from) adv::setItemNumber(t, row, slot, item + by);
    }
  }
}

// Only a filled slot lowers n, as the count-down stands behind the emptiness test: with items 7,
// none, 9, n = 2 gives slot 3.
int occupiedSlot(const data::Tables& t, int row, int n) {
  for (int slot = 1; slot <= itemSlotCount(t); ++slot) {
    if (adv::itemNumber(t, row, slot) != data::items::kNoItem && --n == 0) return slot;
  }
  return 0;
}

// Asks for the next occupied slot until there is none, so gaps between items do not end the count.
int carriedCount(const data::Tables& t, int row) {
  int n = 0;
  while (occupiedSlot(t, row, n + 1) != 0) ++n;
  return n;
}

}  // namespace tarno::party
