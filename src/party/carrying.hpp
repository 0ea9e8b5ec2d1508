/// What an adventurer can take and give: the carrying-weight test, the search
/// for a free item slot and the taking out of an item, shared by everything
/// that hands an item over (squares, shops, chests, thieves, altars).
#pragma once

#include "data/tables.hpp"

namespace tarno::party {

/// Whether roster row `row` may take item `item` as well under the
/// scenario's weight rule. The test is in force only when every carried item
/// counts for weight and the limit forbids carrying more (rather than
/// lowering ability 5); otherwise everybody passes. The load is the weight
/// of every slot holding something plus the new item's; the limit is
/// ability 1 times the carrying factor, and a load equal to it passes.
bool mayCarry(const data::Tables& t, int row, int item);

/// The weight of every item roster row `row` carries, equipped or not.
int carriedLoad(const data::Tables& t, int row);

/// The item slots per adventurer: the scenario's count held to the fields a
/// record has for them (0-10), so that no slot runs into the known spells.
/// Everything that reads or writes item slots counts them by this.
int itemSlotCount(const data::Tables& t);

/// The first item slot (1 up to the scenario's slot count) of roster row
/// `row` whose item number is 0, or 0 when every slot holds an item.
int firstFreeSlot(const data::Tables& t, int row);

/// Takes the item out of `slot` of roster row `row`: the later items move up
/// one slot and the last slot (`itemSlotCount`) becomes 0. A slot outside them changes nothing.
void takeOutItem(data::Tables& t, int row, int slot);

// Every adventurer's carried items kept in step with the editor's item
// moves: roster rows 0-19, slots 1 to `itemSlotCount`.

/// The carried copies of item `item` are no longer equipped (nor held by a
/// curse); their numbers and identified marks stay.
void unequipCarried(data::Tables& t, int item);

/// Every carried copy of item `item` is taken out (`takeOutItem`), the
/// later slots moving up, so that neighbouring copies all go.
void removeCarried(data::Tables& t, int item);

/// Every carried item numbered `from` or above takes the number `by` away
/// from its own (±1), keeping its equipped state and identified mark.
void shiftCarried(data::Tables& t, int from, int by);

/// The item slot (1 up to the scenario's slot count) of roster row `row`
/// that holds its n-th item (n from 1), counting only slots whose item
/// number is not 0, so that a hole a broken item left is passed over; 0
/// when there is no n-th item.
int occupiedSlot(const data::Tables& t, int row, int n);

/// How many item slots of roster row `row` hold an item (item number not 0).
int carriedCount(const data::Tables& t, int row);

}  // namespace tarno::party
