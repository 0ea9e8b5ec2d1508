/// The status line that ends every drawing of the 3D view, on text row 0 in
/// the current text colour: the words of the party's lasting effects (light,
/// protection, identify, levitation, invisibility, four blanks for one not in
/// force), the party panel's frame while the status area has priority, and
/// then either the test-play captions or, where the scenario shows only
/// coordinates and the floor allows them, the party's floor, position and facing.
#pragma once

#include <array>

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::views {

/// The effect words in the order light, protection, identify, levitation,
/// invisibility, each at its column of `row`.
void printEffectWords(platform::Screen& screen, const data::Tables& t, int row, const std::array<int, 5>& columns);

void drawStatusLine(platform::Screen& screen, const data::Tables& t);

}  // namespace tarno::views
