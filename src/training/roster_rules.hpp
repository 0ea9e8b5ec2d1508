/// The rules that move, swap and empty roster rows. What belongs to an
/// adventurer moves with it: its name, `CharacterTable` fields 0-50 (of
/// fields 10 and 11 only the part below 10000, its abilities) and its six
/// counters. What belongs to the row stays: the parts of fields 10 and 11
/// from 10000 up (the floors' one-time flags) and fields 51-54. The party,
/// held as row + 1, follows its adventurers.
#pragma once

#include "data/tables.hpp"

namespace tarno::training {

/// The rows in use run unbroken from row 0: the first free row, or 20.
int registeredCount(const data::Tables& t);

/// Only a lost adventurer in the town may be deleted.
bool deletable(const data::Tables& t, int row);

/// Deletes the adventurer of `row`: the later rows move up by one, row 19
/// is emptied, and the party loses it and follows the moved rows.
void closeGap(data::Tables& t, int row);

/// Exchanges the adventurers of rows `a` and `b`; the party keeps the same
/// adventurers in the same marching order.
void swapRows(data::Tables& t, int a, int b);

/// Empties every row (a floor's one-time flag kept as exactly 10000, the age
/// 15 years and 0 days) and the party's whole state.
void clearRoster(data::Tables& t);

/// Puts the scenario back to its start before the roster is cleared: every
/// walked square forgotten, every floor's one-time flag and the abilities
/// below it cleared, the shop's stock back to the scenario's own.
void resetForStartAnew(data::Tables& t);

}  // namespace tarno::training
