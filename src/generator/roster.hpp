/// The generated roster and party. No draws.
#pragma once

#include "data/tables.hpp"
#include "generator/choices.hpp"

namespace tarno::generator {

/// Every row a nameless placeholder beyond death, the hero "勇者" in row 0
/// forming the party alone, nothing explored. Also clears what no step of
/// the generator would otherwise set (floors 16-30 explored, `PartyState`
/// 19-30), so a new scenario shows nothing of another's.
void buildRoster(data::Tables& t, const Choices& choices);

/// The party overlay: every row free, row 0 emptied.
void removeHero(data::Tables& t);
/// The party overlay: no member.
void emptyParty(data::Tables& t);
/// The party overlay's six adventurers in rows 0-5, the party in that order.
void addSampleParty(data::Tables& t, const Choices& choices);

}  // namespace tarno::generator
