/*
 * Swaps the item in one slot for its follow-on item, keeping what was known of it.
 */
#include "party/broken_item.hpp"

#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::party {

namespace adv = data::adventurers;

void replaceBrokenItem(data::Tables& t, int row, int slot) {
  const int followOn = data::items::followOnItem(t, adv::itemNumber(t, row, slot));
  // Both values are read before the slot is rewritten; afterwards they would describe the
  // follow-on item instead.
  const bool identified = data::settings::itemsShowTrueNames(t) || adv::itemIdentified(t, row, slot);
  // The follow-on item is carried, not worn.
  adv::setItemNumber(t, row, slot, followOn);
  adv::setItemState(t, row, slot, adv::ItemState::kCarried);
  adv::setItemIdentified(t, row, slot, identified);
}

}  // namespace tarno::party
