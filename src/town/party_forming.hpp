/// The pub's rules over the party: who waits to join, in which order and
/// under which key; whether an adventurer may join the members as they are;
/// and taking a member out. The pub's screens and the add's and removal's
/// pickers all use these, so entry n is the same adventurer everywhere.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/tables.hpp"

namespace tarno::town {

/// At most this many adventurers are listed as waiting.
inline constexpr int kMostWaiting = 20;

/// The largest party: the scenario's limit, never more than the marching
/// order has places for.
int partyLimit(const data::Tables& t);

/// Whether the party has no place left.
bool partyFull(const data::Tables& t);

/// The roster rows of the adventurers waiting in the town, in roster order:
/// exactly fit, not on a floor, and in none of the party's places.
std::vector<int> waitingRows(const data::Tables& t);

/// The key of waiting entry n (1-20): "1"-"9", then "A"-"K".
std::string_view waitingKey(int n);

/// The waiting entry (1-20) a key names, either case for the letters, or
/// nothing for any other key.
std::optional<int> waitingEntryOfKey(std::string_view key);

/// Whether the adventurer of roster row `row` may join the members: always
/// while alignments are unused or may mix; otherwise a good adventurer not
/// while an evil one is a member, and an evil one not while a good one is.
bool mayJoin(const data::Tables& t, int row);

/// Puts roster row `row` at the end of the marching order.
void joinParty(data::Tables& t, int row);

/// Takes the member of `slot` out of the party into the town: its floor
/// and its resting square are cleared (the level stays) and the members
/// behind move up. The slots' derived rows stay where they are.
void leaveParty(data::Tables& t, int slot);

}  // namespace tarno::town
