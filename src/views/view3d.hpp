/// The first-person line view of the dungeon: the walls, doors and dark
/// squares in front of the party from its own square out to at most three
/// squares ahead, at fixed pixel positions inside the frame (5, 17)-(635, 413),
/// "?" markers for announced events on the square ahead, then the status
/// line of the party's lasting effects. It never clears: the caller clears
/// the screen and draws the frame.
///
/// The view sees as far as the party's light or dark vision reaches: the
/// first row always, the second with a light reach of 2 or dark vision 1, the
/// third with a light reach of 3 or dark vision 2. Before drawing it ends the
/// light, the protection and the identify effect whose caster can no longer act.
#pragma once

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::views {

void draw3dView(platform::Screen& screen, data::Tables& t);

}  // namespace tarno::views
