/// The rules of the random encounter, apart from the screens: the limit a
/// draw is scaled to and whether a draw starts a battle.
#pragma once

#include "data/tables.hpp"

namespace tarno::dungeon {

/// The kind of a random encounter on square (x, y): 2 on a room square
/// (its room mark's last two digits above 0), else 1.
int randomEncounterKind(const data::Tables& t, int x, int y);

/// The limit of the test: on an arrival 490 in a room and 530 in a
/// corridor; on a pass without arrival 2490 and 2930.
constexpr int encounterLimit(bool room, bool arrival) {
  if (arrival) return room ? 490 : 530;
  return room ? 2490 : 2930;
}

/// A draw in [0, 1) starts a battle when draw × (limit − 10 × floor) lies
/// below the scenario's frequency of wandering monsters
/// (`settings::wanderingMonsters`); a frequency of 0 or below never does.
constexpr bool randomEncounter(double draw, int limit, int floor, double frequency) {
  return draw * (limit - floor * 10) < frequency;
}

}  // namespace tarno::dungeon
