/// The generated spell list: four item spells for one adventurer, two
/// spells a level in each school for a party. No draws.
#pragma once

#include "data/tables.hpp"

namespace tarno::generator {

/// `SpellNames`: all empty but the four item spells.
void nameSpells(data::Tables& t);
/// `SpellTable`: every row a level-1 spell not in use, then the four item
/// spells (learning rate 0, so only items cast them).
void buildSpells(data::Tables& t);
/// The party overlay: holy spells 1-18 and magic spells 41-58 replace the
/// item spells, names included.
void overlaySpells(data::Tables& t);

}  // namespace tarno::generator
