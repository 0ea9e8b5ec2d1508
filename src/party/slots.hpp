/// The party's marching slots as the party routines see them: the member of
/// a slot, and the moves that keep `PartyState` and the members' rows of
/// `PartySlotStats` together when members change places or leave.
#pragma once

#include <optional>

#include "data/tables.hpp"

namespace tarno::party {

/// Fields 0-34 of a `PartySlotStats` row belong to the member standing in the
/// slot and move with it; fields 35 and 36 stay with the slot.
inline constexpr int kMemberFields = 35;

/// The number of members, 0-8.
int memberCount(const data::Tables& t);
/// The roster row (0-19) of the member in slot 1-8.
int memberRow(const data::Tables& t, int slot);
/// The slot (1-8) of roster row `row`; none when it is not in the party.
std::optional<int> slotOfRow(const data::Tables& t, int row);

/// Exchanges slots a and b: their `PartyState` elements and fields 0-34 of
/// their `PartySlotStats` rows.
void exchangeSlots(data::Tables& t, int a, int b);

/// Takes the member of `slot` out of the marching order: the members behind
/// move one slot forward, the old last element becomes 0 and the count drops
/// by one. `PartySlotStats` is left alone.
void closeUpOrder(data::Tables& t, int slot);

/// Takes the member of `slot` out of the party with its `PartySlotStats`
/// row and its initiative of the round: the rows and initiatives behind move
/// forward with their members, so that in battle each keeps his command,
/// target and turn, and fields 0-34 and the initiative of the freed last
/// place become 0.
void removeSlot(data::Tables& t, int slot);

/// A member leaving the party: `removeSlot`, and its entry taken out of
/// `PartySortKey`, from which the battle's close restores the marching
/// order (outside battle the keys wait for the next battle to rewrite them).
void leaveParty(data::Tables& t, int slot);

}  // namespace tarno::party
