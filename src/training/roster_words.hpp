/// The roster list's word for an adventurer's state.
#pragma once

#include "data/tables.hpp"

namespace tarno::training {

/// The `ConditionNames` entry the roster list shows for row `row`: in the
/// dungeon (9) before lost (8), beyond death (7), dead (6), stoned (5),
/// paralysed (3), poisoned (4) and fit (1). Asleep shows as fit.
int rosterConditionWord(const data::Tables& t, int row);

}  // namespace tarno::training
