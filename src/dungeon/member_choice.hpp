/// The member buttons under the walk's message box that the altar and the
/// fountain share, with the back button and the question beside it.
#pragma once

#include <string>

#include "dungeon/walk.hpp"

namespace tarno::dungeon {

/// Draws a button per member, "0  戻る" and `question` at (questionX, 190),
/// then waits; returns the party slot chosen by key or click, or 0 to go
/// back. A click on the back button counts from below `backTop` (its drawn
/// top is 186); every bound of the member buttons is strict.
int chooseMemberAtSquare(Walk& w, int questionX, const std::string& question, int backTop);

}  // namespace tarno::dungeon
