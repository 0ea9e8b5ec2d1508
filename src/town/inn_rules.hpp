/// The inn's rules for one week of a stay. The entries are 1 the lobby and
/// 2-5 the rooms. A week is the spell points restored, the price paid and
/// the days added to the age; then the old-age test, which is the screen's;
/// then, in a room, the hit points.
#pragma once

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::town {

inline constexpr int kLobby = 1;
inline constexpr int kInnEntries = 5;

/// The days one week of entry `entry` takes: seven in a room; in the lobby
/// as the scenario sets it (a day, none, a week, or a week with a chance of
/// one in seven, which draws once).
int daysOfWeek(const data::Tables& t, Random& random, int entry);

/// The hit points one week in room `entry` (2-5) gives back, at least 1 so
/// that a stay paid for always ends.
int hitPointsOfWeek(const data::Tables& t, int entry);

/// The start of a week for roster row `row`: both schools' spell points
/// back to their maximum, `price` paid, the week's days added to the age
/// (also while age is not in use).
void beginWeek(data::Tables& t, Random& random, int row, int entry, int price);

/// The end of a week in room `entry`: the hit points raised by the week's
/// amount. Returns whether they reached the maximum, to which they are then
/// held.
bool healWeek(data::Tables& t, int row, int entry);

}  // namespace tarno::town
