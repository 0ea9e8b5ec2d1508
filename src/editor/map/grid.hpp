/// The floor grid: 20 × 20 squares in the screen's left part, north up, the
/// square numbers along the bottom and the left, the floor's title top left,
/// and a mark on every west and south edge for its wall code. The floor
/// wraps, so the column-0 west edges show again at the right border
/// (grid column 20) and the row-0 south edges at the top border (row 20).
#pragma once

#include "core/context.hpp"
#include "editor/map/map_state.hpp"

namespace tarno::editor::map {

/// The edge a mark stands for: a square's west edge (layer 1) or south edge
/// (layer 2).
enum class Edge : int { West = 1, South = 2 };

/// The square numbers in text colour 6, every edge mark (west edges first,
/// then south edges) and the title "地下nn階" in text colour 7, which stays
/// in force. Clears nothing.
void gridDraw(Context& ctx, const MapState& state);

/// The square numbers along the bottom (row 22) and the left (columns 0-1)
/// in text colour 6, which stays in force.
void rulersDraw(Context& ctx);

/// A box of pixels, both corners included.
struct PixelBox {
  int x1, y1, x2, y2;
};

/// Redraws, inside `clip` only, the edge marks that reach into square
/// (x, y)'s letter cells (its own west and south edges, its east
/// neighbour's west edge and its north neighbour's south edge), as the grid
/// draws them.
void edgeMarksWithin(Context& ctx, int x, int y, const PixelBox& clip);

/// Erases edge `edge` at grid position (gx, gy), 0-20 each, and draws the
/// mark of the wall code of square (gx MOD 20, gy MOD 20).
void edgeMark(Context& ctx, int gx, int gy, Edge edge);

/// Blanks the work areas around the grid (title strip, panel, button strip,
/// cursor mark) and the text over and beside it; keeps the grid's lines,
/// the square numbers, the title and the cursor's coordinates. Leaves the
/// text colour as it was.
void panelClear(Context& ctx, const MapState& state);

}  // namespace tarno::editor::map
