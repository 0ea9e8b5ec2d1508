/// The party's position, set from the roster editor: the town, or a floor
/// of the dungeon and a square on it, chosen on three grids of buttons. It
/// changes only the party's floor (the facing stays) and the square it
/// stands on; the cancel on the floor step changes nothing.
#pragma once

#include "core/context.hpp"

namespace tarno::editor {

void editPartyPosition(Context& ctx);

}  // namespace tarno::editor
