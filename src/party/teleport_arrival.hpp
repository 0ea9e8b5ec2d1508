/// Whether a floor takes a party that arrives by teleport: the floor does
/// not bar such arrivals and its alignment rule admits every member.
#pragma once

#include "data/tables.hpp"

namespace tarno::party {

/// Floor `floor` (1-30) takes the party by teleport. The members are tested in
/// marching order; an alignment digit other than 1-3 is never refused.
bool takesTeleportedParty(const data::Tables& t, int floor);

}  // namespace tarno::party
