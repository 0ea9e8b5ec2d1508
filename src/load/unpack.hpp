/// The first step after a load has passed its test (and of a test play of
/// tables not yet set up): the user's sound settings out of the adventurer
/// table where the user file parks them, every adventurer brought into line
/// with the scenario's ability rules, and the decision whether to offer the
/// move of adventurers from the previous scenario of a series.
#pragma once

#include "core/context.hpp"
#include "load/load_run.hpp"

namespace tarno::load {

/// Unpacks and normalises the tables; goes on to the move of adventurers
/// when the scenario is the second or a later one of a series and has not
/// taken adventurers in yet, else to the derived values.
LoadStep unpack(Context& ctx);

/// Each ability of row `row` that the rules switch off takes the value of
/// the other ability of its pair (abilities 1 to 8 in turn); the part of a
/// field above 10000 stays.
void matchSwitchedOffAbilities(data::Tables& t, int row);

/// Cuts each ability of row `row` to its maximum: the special ability
/// maximum of the rules itself when 40 or less, else the race's base value
/// plus (that maximum − 50). The even
/// ability of a field is cut before the odd one; the part above 10000 stays.
void capAbilities(data::Tables& t, int row);

}  // namespace tarno::load
