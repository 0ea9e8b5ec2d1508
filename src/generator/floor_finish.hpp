/// Finishing a carved floor: random doors and transparent walls, the events
/// scattered over it, and the room marks of the rooms closed off from the
/// corridors.
#pragma once

#include "generator/maze.hpp"

namespace tarno::generator {

/// Twenty rounds, odd rounds on south edges and even rounds on west edges:
/// a random square's wall there becomes a door, then another random square's
/// wall a free-passage transparent wall. Other edges are left as they are.
void addDoorsAndClearWalls(Maze& m);

/// The generator's events: ten rounds of a spinner (10r ≤ difficulty), a pit
/// (10r ≤ difficulty − 2) and a monster square (10r ≤ difficulty + 2), each
/// on a random square that has no event yet.
void scatterEvents(Maze& m, int difficulty);

/// The map editor's events: ten rounds of one draw, a monster square on a
/// random square without an event when 10r ≤ 2.
void scatterMonsterSquares(Maze& m);

/// A room cell or door-step square keeps its room status only while no chain
/// of open edges through other such squares joins it to a corridor or an
/// untouched square; the squares that keep it get room mark 1.
void markRooms(Maze& m);

}  // namespace tarno::generator
