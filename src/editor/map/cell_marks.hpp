/// The event letters on the grid: one per cell setting in each square, the
/// first setting's in the square's left half in graphics colour 13, the
/// second's in the right half in colour 9; "!" in colour 7 for a code the
/// editor has no letter for, nothing for plain floor.
#pragma once

#include "core/context.hpp"
#include "editor/map/map_state.hpp"

namespace tarno::editor::map {

/// The code a square's setting shows: its event layer made whole (halves
/// away from zero), remainder by 100 with its sign.
int shownEventCode(const data::Tables& t, int x, int y, int setting);

/// Draws the letter of `code` at pixel (left, top) in `colour` (ink only).
void eventLetter(Context& ctx, int code, int left, int top, int colour);

/// The letter of square (x, y) in the setting being edited, on its cell
/// blanked first.
void cellMark(Context& ctx, const MapState& state, int x, int y);

/// Both letters of square (x, y), each on its cell blanked first (the edge
/// marks reaching into it drawn again), then the cell information line.
void cellMarks(Context& ctx, const MapState& state, int x, int y);

/// "+" or a blank on every square's text cell by its room mark, after the
/// grid's text is cleared. The letters drawn on the pixels stay.
void roomShowMarks(Context& ctx, const MapState& state);

/// Both letters of every square, after the grid's text is cleared.
void roomShowEvents(Context& ctx, const MapState& state);

/// Blanks the text over the grid and draws the cursor mark, even while the
/// preview stands.
void gridClear(Context& ctx, const MapState& state);

}  // namespace tarno::editor::map
