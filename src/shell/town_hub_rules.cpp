// What the party's state allows at the town hub.

#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/tables.hpp"
#include "party/slots.hpp"
#include "shell/town_hub_parts.hpp"

namespace tarno::shell::hub {

bool partyEmpty(const data::Tables& t) { return party::memberCount(t) == 0; }
// Floor 0 means that the party is not in the dungeon.
bool partyInDungeon(const data::Tables& t) { return data::party::floor(t) > 0; }
bool firstRowEmpty(const data::Tables& t) { return data::adventurers::isFree(t, 0); }

// Searches the whole roster, not just the party, and stops at the first match.
bool fitAdventurerInTown(const data::Tables& t) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    if (!data::adventurers::inDungeon(t, row) && data::adventurers::canAct(t, row)) return true;
  }
  return false;
}

bool refused(const data::Tables& t, int entry) {
  const bool facility = entry >= 1 && entry <= 5;
  if (facility && (firstRowEmpty(t) || partyInDungeon(t))) return true;
  // Entries 1 and 6 stay open to an empty party.
  if (entry != 1 && entry != 6 && partyEmpty(t)) return true;
  if (entry == 1 && !fitAdventurerInTown(t)) return true;
  if (entry == 7 && (firstRowEmpty(t) || partyInDungeon(t))) return true;
  // Entries 7 and 8 exclude each other: a party on floor 3 is refused 7 and may take 8, one on
  // floor 0 is refused 8.
  return entry == 8 && !partyInDungeon(t);
}

}  // namespace tarno::shell::hub
