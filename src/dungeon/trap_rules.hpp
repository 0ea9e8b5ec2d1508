/// What a trap square does to one member: a pit or a cave-in takes a share
/// of the maximum HP, which a fit and nimble member may halve, and may kill;
/// a poison pool or mist may poison. The draw is the member's one random
/// number in [0, 1).
#pragma once

#include "data/tables.hpp"

namespace tarno::dungeon {

struct TrapBlow {
  int hp = 0;         ///< the member's HP afterwards
  bool died = false;  ///< the blow killed the member
};

/// The pit's percentage of the maximum HP, halved when the member's
/// condition is exactly fit and 2 × its battle ability 7 plus the trap
/// modifiers of abilities 1 and 5 beats draw × ability scale × 6; at least 1
/// and at most the HP left. A member below death whose HP falls below 1
/// dies. Applies the blow to the member in party slot `slot`.
TrapBlow hurtMember(data::Tables& t, int slot, double draw);

/// A member neither stoned nor worse whose battle abilities 5 and 7
/// together fall short of draw × ability scale × 3 is poisoned; the other
/// digits of the condition stay.
void poisonMember(data::Tables& t, int slot, double draw);

}  // namespace tarno::dungeon
