/// The party's upkeep away from the town and its clean-up: the HP that items
/// and poison give and take each step, deaths, and the marching order that
/// puts the lost out, the dead behind and those who can act in front.
#pragma once

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::party {

/// What one step's upkeep did to a member: HP lost (items or poison), HP
/// gained (items), and whether the member died of it.
struct MemberUpkeep {
  bool lost = false;
  bool gained = false;
  bool died = false;
};

/// The rule of one step's upkeep of the member in `slot`: the items' HP
/// change, poison, the HP kept within the maximum, the regeneration in the
/// slot's stats, a member below 1 HP made dead. Anyone worse than stoned
/// is left at 0 HP. Prints nothing.
MemberUpkeep upkeepOf(data::Tables& t, int slot);

/// One step's upkeep of every member (upkeepOf). While the panel shows
/// (test play not in the 2D display, screen display mode below 2) the mark
/// and HP columns of rows 16-23 are updated.
/// A death leads to one clean-up after the last member.
void partyUpkeep(platform::Screen& screen, data::Tables& t);

/// Lost members leave the party (and the battle's order keys), the dead move
/// behind and those who can act move to the front, each group keeping its
/// order; then the panel with its HP bars is drawn on rows 16-23, except in
/// screen display mode 2 (a 5, the battle's request, draws and becomes 2).
void partyCleanUp(platform::Screen& screen, data::Tables& t);

}  // namespace tarno::party
