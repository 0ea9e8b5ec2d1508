/// The cell information line: the cursor's coordinates on row 0 and, in the
/// floor-event mode, the cursor square's event in the setting being edited
/// in words on row 1.
#pragma once

#include <string>

#include "core/context.hpp"
#include "editor/map/map_state.hpp"

namespace tarno::editor::map {

/// "yy xx" at column 9 of row 0 in text colour 7; while `InspectorMode` is 0
/// row 1 blanked and the description written from column 2. Leaves text
/// colour 6.
void cellInfo(Context& ctx, const MapState& state);

/// The words for square (x, y)'s event in `setting` on floor `editFloor`
/// (CP932), as row 1 shows them from column 2; empty for plain floor. Names
/// and texts a damaged floor points past come out empty.
std::string describeSquare(const data::Tables& t, int x, int y, int setting, int editFloor);

}  // namespace tarno::editor::map
