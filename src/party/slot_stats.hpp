/// The derived combat values of the party slots (`PartySlotStats`): the
/// rebuild from the members' records, the battle's restore of the marching
/// order, and the regeneration mark.
#pragma once

#include "data/fields/battle_arrays.hpp"
#include "data/tables.hpp"

namespace tarno::party {

/// The HP that a member's items give (gains, above 0) and take (losses,
/// below 0) each step. An item whose change works only while equipped counts
/// when carried only if it is a belonging.
struct HpChange {
  int gains = 0;
  int losses = 0;
  int net() const { return gains + losses; }
};
HpChange itemHpChange(const data::Tables& t, int row);

/// Rebuilds the equipment, armour class and battle abilities of every
/// member's slot from the record, the items and the scenario's rules; adds
/// the battle's increases back last. Leaves the battle's own fields alone.
void rebuildSlotStats(data::Tables& t);

/// The armour class the last rebuild put into slot `partySlot`'s field 9:
/// the equipment's (field 35), or the class rule's where it replaced that.
int rebuiltArmourClass(const data::Tables& t, int partySlot);

/// Rebuilds the slots and keeps each member's armour-class change of the
/// battle (spells, miracles) across it: the change is measured from what the
/// last rebuild put into field 9, so repeated refits keep it as it was.
void refitArmourClass(data::Tables& t);

/// Puts the members back into the slots `PartySortKey` recorded, moving
/// their rows' fields 0-34 with them. Keys that name no member leave some
/// order after a bounded number of passes.
void restoreMarchingOrder(data::Tables& t);

/// Sets every member's regeneration mark from its items.
void markRegeneration(data::Tables& t);

}  // namespace tarno::party
