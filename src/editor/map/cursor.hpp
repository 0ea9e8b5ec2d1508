/// The grid cursor: its mark, and the one input routine of the edit modes,
/// which moves it for the direction keys and clicks on the grid and hands
/// every input back.
#pragma once

#include "core/context.hpp"
#include "editor/map/map_state.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::map {

/// Erases the cursor mark and restores what the mode shows on its square:
/// nothing in wall mode, both letters (and the information line) in the
/// floor-event mode, "+" on a room square in room mode.
void cursorErase(Context& ctx, const MapState& state);

/// The cursor mark, unless the wall mode's preview stands.
void cursorDraw(Context& ctx, const MapState& state);

/// The information line for the cursor's square, then its mark.
void cursorShow(Context& ctx, const MapState& state);

/// The cursor placed on square (x, y): the old place restored, the new one
/// shown.
void moveCursor(Context& ctx, MapState& state, int x, int y);

/// The square under a click on the grid, if it hits one: 18 < x < 339 and
/// 36 < y < 396.
bool gridSquareAt(int px, int py, int& x, int& y);

/// One input of an edit mode. The cursor keys and "8", "6", "4", "2" move
/// the cursor (wrapping at the floor's edges), a click on the grid moves it
/// there; the input comes back either way, a click with its position in
/// `pb::kClickX` and `pb::kClickY`.
ui::Input cursorKey(Context& ctx, MapState& state);

}  // namespace tarno::editor::map
