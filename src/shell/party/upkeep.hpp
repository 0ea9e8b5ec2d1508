/// The party's upkeep away from the town and its clean-up: the HP that items
/// and poison give and take each step, deaths, and the marching order that
/// puts the lost out, the dead behind and those who can act in front.
#pragma once

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::shell::party {

/// One step's upkeep of every member: the items' HP change, poison, the HP
/// kept within the maximum, the regeneration mark, a member below 1 HP made
/// dead. While the panel shows (test play not in the 2D display, screen
/// display mode below 2) the mark and HP columns of rows 16-23 are updated.
/// A death leads to one clean-up after the last member.
void partyUpkeep(platform::Screen& screen, data::Tables& t);

/// Lost members leave the party (and the battle's order keys), the dead move
/// behind and those who can act move to the front, each group keeping its
/// order; then the panel with its HP bars is drawn on rows 16-23, except in
/// screen display mode 2 (a 5, the battle's request, draws and becomes 2).
void partyCleanUp(platform::Screen& screen, data::Tables& t);

}  // namespace tarno::shell::party
