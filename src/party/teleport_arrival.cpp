/*
 * Decides whether the party may arrive on a floor by teleport, asking for the floor's bar first
 * and testing alignments only when there is none.
 */
#include "party/teleport_arrival.hpp"

#include "data/fields/adventurers.hpp"
#include "data/fields/alignment_rule.hpp"
#include "data/fields/encounters.hpp"
#include "party/slots.hpp"

namespace tarno::party {

bool takesTeleportedParty(const data::Tables& t, int floor) {
  if (data::floor_entry::teleportBarred(t, floor)) return false;
  const int rule = data::floor_entry::alignmentRule(t, floor);
  // A party without members passes.
  for (int slot = 1; slot <= memberCount(t); ++slot)
    if (!data::alignment::admits(rule, data::adventurers::alignment(t, memberRow(t, slot)))) return false;
  return true;
}

}  // namespace tarno::party
