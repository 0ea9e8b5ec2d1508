/// Rooms behind the walk's doors: right after a door step the walker stands
/// on the square it entered, and a room of three shapes may grow ahead of it
/// from the template cells of the survey. The room is left through a new
/// door onto an untouched square just outside it, or, when none is found,
/// the walk ends inside it.
#pragma once

#include "generator/maze.hpp"

namespace tarno::generator {

/// The three shapes, by the template cells they add to the door square.
enum class RoomShape {
  Wide = 1,   ///< cells 1-5: three squares across, two deep
  Right = 2,  ///< cells 1-3: two by two on the walker's right
  Left = 3,   ///< cells 3-5: two by two on the walker's left
};

/// Marks the shape's template cells as room cells and opens every edge
/// between two squares of the room (door square included), after a survey
/// from the walker's present square and heading. No other edge changes.
void buildRoom(Maze& m, RoomShape shape);

/// Leaves the room onto template cell `exitCell` (a candidate of the room's
/// shape): the walker moves there, facing out of the room, the square is
/// marked walked and a door goes on the edge between it and the room.
void leaveRoomThrough(Maze& m, int exitCell);

enum class RoomOutcome {
  NoRoom,    ///< the walk goes on from the door square
  Left,      ///< the walk goes on from the exit square
  NoExit,    ///< the walker stands on another room square; the walk ends
};

/// The room attempt after a door step, with its draws: the survey, at most
/// one shape, then up to 100 picks of an exit and, when all miss, one draw
/// of the room square the walk ends on.
RoomOutcome attachRoom(Maze& m);

}  // namespace tarno::generator
