/*
 * Keeps the marching order in `PartyState` and the rows of `PartySlotStats` in step while members
 * swap places or leave. Slots count from 1 and rows from 0, so slot s owns row s - 1. `leaveParty`
 * builds on `removeSlot`, which shifts the rows and then lets `closeUpOrder` shift the elements
 * and lower the count.
 */
#include "party/slots.hpp"

#include <cmath>

#include "data/fields/battle_arrays.hpp"
#include "data/fields/party.hpp"

namespace tarno::party {
namespace {

namespace pe = data::party::element;
namespace ba = data::battle;

/// The `PartyState` element of slot 1-8.
int slotElement(int slot) { return pe::kFirstMember + slot - 1; }

void copyMemberFields(data::Tables& t, int fromRow, int toRow) {
  for (int f = 0; f < kMemberFields; ++f) t.PartySlotStats(toRow, f) = t.PartySlotStats(fromRow, f);
}

/// Takes the member's key out of the battle's order and closes the gap.
void dropSortKey(data::Tables& t, int member, int oldCount) {
  for (int i = 0; i < oldCount; ++i) {
    if (std::lround(t.PartySortKey(i).value()) != member) continue;
    // With three members, dropping 3 from the keys 3, 1, 2 leaves 1, 2, 0.
    for (int k = i; k < oldCount - 1; ++k) t.PartySortKey(k) = t.PartySortKey(k + 1);
    t.PartySortKey(oldCount - 1) = 0;
    return;
  }
}

}  // namespace

int memberCount(const data::Tables& t) { return static_cast<int>(std::lround(t.PartyState(pe::kMemberCount).value())); }

// The element holds the roster row plus one, so an empty slot's 0 gives -1.
int memberRow(const data::Tables& t, int slot) { return static_cast<int>(std::lround(t.PartyState(slotElement(slot)).value())) - 1; }

std::optional<int> slotOfRow(const data::Tables& t, int row) {
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    if (memberRow(t, slot) == row) return slot;
  }
  return std::nullopt;
}

void exchangeSlots(data::Tables& t, int a, int b) {
  const double member = t.PartyState(slotElement(a));
  t.PartyState(slotElement(a)) = t.PartyState(slotElement(b));
  t.PartyState(slotElement(b)) = member;
  for (int f = 0; f < kMemberFields; ++f) {
    const double v = t.PartySlotStats(a - 1, f);
    t.PartySlotStats(a - 1, f) = t.PartySlotStats(b - 1, f);
    t.PartySlotStats(b - 1, f) = v;
  }
}

void closeUpOrder(data::Tables& t, int slot) {
  const int count = memberCount(t);
  for (int k = slot; k < count; ++k) t.PartyState(slotElement(k)) = t.PartyState(slotElement(k + 1));
  t.PartyState(slotElement(count)) = 0;
  t.PartyState(pe::kMemberCount) = count - 1;
}

void removeSlot(data::Tables& t, int slot) {
  const int count = memberCount(t);
  // Row k belongs to slot k + 1. Removing slot 2 of 4 copies row 2 to 1, then 3 to 2, and row 3 is
  // cleared below; ascending order keeps a row from being overwritten before it is copied.
  for (int k = slot; k < count; ++k) {
    copyMemberFields(t, k, k - 1);
    ba::setPartyInitiative(t, k - 1, ba::partyInitiative(t, k));
  }
  for (int f = 0; f < kMemberFields; ++f) t.PartySlotStats(count - 1, f) = 0;
  ba::setPartyInitiative(t, count - 1, 0);
  closeUpOrder(t, slot);
}

void leaveParty(data::Tables& t, int slot) {
  // Count and member are read before `removeSlot` changes both; the keys still span the old count.
  const int count = memberCount(t);
  const int member = memberRow(t, slot) + 1;
  removeSlot(t, slot);
  dropSortKey(t, member, count);
}

}  // namespace tarno::party
