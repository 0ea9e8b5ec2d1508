/*
 * Tests one item slot in steps, each returning as soon as it settles the answer: an empty slot or
 * a merely carried item is unmarked before any curse or alignment is looked at.
 */
#include "town/uncurse_rules.hpp"

#include "data/fields/adventurers.hpp"
#include "data/fields/alignment_rule.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::town {

namespace adv = data::adventurers;

bool curseMarked(const data::Tables& t, int row, int slot) {
  if (t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1) < 1) return false;
  const adv::ItemState state = adv::itemState(t, row, slot);
  if (state == adv::ItemState::kCarried) return false;
  if (state == adv::ItemState::kCursed) return true;
  const int item = adv::itemNumber(t, row, slot);
  if (data::items::isCursed(t, item)) return true;
  // Reached only by an equipped item without a curse; while alignments are unused it stays
  // unmarked.
  return data::settings::alignmentUsed(t) &&
         !data::alignment::admits(data::items::alignmentRule(t, item), adv::alignment(t, row));
}

}  // namespace tarno::town
