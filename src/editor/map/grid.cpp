/*
 * Draws the floor grid from the wall codes in the tables and blanks the areas around it. An edge
 * passes through three stages: shapeAt reads its code and picks a shape, edgeLeft and edgeTop turn
 * the grid position into pixels, and drawShape puts the lines and box on the screen, whole or
 * clipped. edgeMark blanks the edge's pixels first, while edgeMarksWithin only draws and leaves
 * whatever already stood there. No shape is kept between calls, so a redraw shows the codes the
 * tables hold at that moment.
 */
#include "editor/map/grid.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

constexpr int kEdgeColour = 15;
/// A south edge holding a code that belongs to west edges.
constexpr int kForeignSouthColour = 7;
// Grid position 20, one past the last square; the edge loops include it, so that the wrapped edges
// close the right and top sides.
constexpr int kBorder = kGridSide;

struct Offset {
  int x1, y1, x2, y2;
};

/// One edge mark: up to three lines and an optional outline box, offsets
/// from the grid position's origin.
struct EdgeShape {
  std::array<std::optional<Offset>, 3> lines;
  std::optional<Offset> box = std::nullopt;
  // Applies to the lines alone; drawShape gives the box kEdgeColour whatever is set here.
  int lineColour = kEdgeColour;
};

constexpr Offset kWestLine{19, 0, 19, 17};
constexpr Offset kSouthLine{20, 17, 36, 17};

// The box tells the door kinds apart. A door's box straddles the line at x 19 (17 to 21), a hidden
// door's is narrower (18 to 20), and a one-way box keeps to the side opposite its direction: east
// gives 17 to 19, west 19 to 21.
EdgeShape westShape(int code) {
  switch (code) {
    case floor::kOpen: return {};
    case floor::kDoor: return {{kWestLine}, Offset{17, 4, 21, 13}};
    case floor::kHiddenDoor: return {{kWestLine}, Offset{18, 4, 20, 13}};
    case floor::kOneWayDoorEast: return {{kWestLine}, Offset{17, 4, 19, 13}};
    case floor::kOneWayDoorWest: return {{kWestLine}, Offset{19, 4, 21, 13}};
    case floor::kOneWayClearWallEast: return {{Offset{19, 4, 19, 13}}, Offset{17, 6, 18, 11}};
    case floor::kOneWayClearWallWest: return {{Offset{19, 4, 19, 13}}, Offset{20, 6, 21, 11}};
    case floor::kOneWayHiddenDoorEast: return {{kWestLine}, Offset{18, 4, 19, 13}};
    case floor::kOneWayHiddenDoorWest: return {{kWestLine}, Offset{19, 4, 20, 13}};
    case floor::kClearWall: return {{Offset{19, 1, 19, 4}, Offset{19, 7, 19, 10}, Offset{19, 13, 19, 16}}};
    default: return {{kWestLine}};  // a wall, and every code that is no west edge's
  }
}

// The same scheme around y 17. Pixels count downwards, so a north code's box lies below the line
// (17 to 19) and a south code's above it (15 to 17). A wall needs its own case here, because the
// default draws in another colour.
EdgeShape southShape(int code) {
  switch (code) {
    case floor::kOpen: return {};
    case floor::kWall: return {{kSouthLine}};
    case floor::kDoor: return {{kSouthLine}, Offset{23, 15, 31, 19}};
    case floor::kHiddenDoor: return {{kSouthLine}, Offset{23, 16, 31, 18}};
    case floor::kOneWayDoorNorth: return {{kSouthLine}, Offset{23, 17, 31, 19}};
    case floor::kOneWayDoorSouth: return {{kSouthLine}, Offset{23, 15, 31, 17}};
    case floor::kOneWayClearWallNorth: return {{Offset{23, 17, 31, 17}}, Offset{25, 18, 29, 19}};
    case floor::kOneWayClearWallSouth: return {{Offset{23, 17, 31, 17}}, Offset{25, 15, 29, 16}};
    case floor::kOneWayHiddenDoorNorth: return {{kSouthLine}, Offset{23, 17, 31, 18}};
    case floor::kOneWayHiddenDoorSouth: return {{kSouthLine}, Offset{23, 16, 31, 17}};
    case floor::kClearWall: return {{Offset{20, 17, 23, 17}, Offset{26, 17, 29, 17}, Offset{32, 17, 35, 17}}};
    default: return {{kSouthLine}, std::nullopt, kForeignSouthColour};
  }
}

std::string twoWide(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", n);
  return text;
}

EdgeShape shapeAt(const data::Tables& t, int gx, int gy, Edge edge) {
  // The remainders fold grid position 20 onto square 0, and % 100 keeps the last two digits as the
  // wall code: a stored 307 is drawn as code 7.
  const int code = static_cast<int>(t.FloorMap(gx % kGridSide, gy % kGridSide, static_cast<int>(edge)).value()) % 100;
  return edge == Edge::West ? westShape(code) : southShape(code);
}

/// The part inside `clip` of an upright or level line.
void clippedLine(platform::Screen& screen, int x1, int y1, int x2, int y2, int colour, const PixelBox& clip) {
  // Clipping x and y separately holds only for upright and level lines; a slanted one would change
  // its slope. A line wholly outside ends with left > right or top > bottom and is dropped.
  const int left = std::max(std::min(x1, x2), clip.x1), right = std::min(std::max(x1, x2), clip.x2);
  const int top = std::max(std::min(y1, y2), clip.y1), bottom = std::min(std::max(y1, y2), clip.y2);
  if (left <= right && top <= bottom) screen.line(left, top, right, bottom, colour);
}

/// An edge's shape drawn whole, or only inside `clip`.
void drawShape(platform::Screen& screen, const EdgeShape& shape, int left, int top,
               const std::optional<PixelBox>& clip = std::nullopt) {
  for (const std::optional<Offset>& l : shape.lines) {
    if (!l) continue;
    if (clip) {
      clippedLine(screen, left + l->x1, top + l->y1, left + l->x2, top + l->y2, shape.lineColour, *clip);
    } else {
      screen.line(left + l->x1, top + l->y1, left + l->x2, top + l->y2, shape.lineColour);
    }
  }
  if (!shape.box) return;
  const int x1 = left + shape.box->x1, y1 = top + shape.box->y1, x2 = left + shape.box->x2, y2 = top + shape.box->y2;
  if (!clip) {
    screen.box(x1, y1, x2, y2, kEdgeColour);
    return;
  }
  // Each side is clipped by itself; shrinking the box to the clip would draw false sides along the
  // clip's border.
  clippedLine(screen, x1, y1, x2, y1, kEdgeColour, *clip);
  clippedLine(screen, x1, y2, x2, y2, kEdgeColour, *clip);
  clippedLine(screen, x1, y1, x1, y2, kEdgeColour, *clip);
  clippedLine(screen, x2, y1, x2, y2, kEdgeColour, *clip);
}

int edgeLeft(int gx) { return 16 * gx; }
// Row 0 is at the bottom: gy 0 starts at y 378 and gy 20 at y 18, which leaves the top text row
// for the title.
int edgeTop(int gy) { return 18 * (21 - gy); }

}  // namespace

void edgeMark(Context& ctx, int gx, int gy, Edge edge) {
  platform::Screen& screen = ctx.io.screen();
  const int left = edgeLeft(gx);
  const int top = edgeTop(gy);
  if (edge == Edge::West) {
    // Covers the largest west box (x 17 to 21, y 4 to 13), so no part of an earlier mark stays
    // behind when the new shape is smaller.
    screen.filledBox(left + 17, top + 3, left + 21, top + 14, 0);
    screen.line(left + 19, top, left + 19, top + 17, 0);
  } else {
    screen.filledBox(left + 23, top + 15, left + 31, top + 19, 0);
    screen.line(left + 20, top + 17, left + 36, top + 17, 0);
  }
  drawShape(screen, shapeAt(ctx.tables, gx, gy, edge), left, top);
}

void edgeMarksWithin(Context& ctx, int x, int y, const PixelBox& clip) {
  platform::Screen& screen = ctx.io.screen();
  // The grid draws every west edge before the south edges; the edges' own
  // blanking never reaches into another's mark inside a letter's cell.
  for (const int gx : {x, x + 1}) drawShape(screen, shapeAt(ctx.tables, gx, y, Edge::West), edgeLeft(gx), edgeTop(y), clip);
  for (const int gy : {y, y + 1}) {
    drawShape(screen, shapeAt(ctx.tables, x, gy, Edge::South), edgeLeft(x), edgeTop(gy), clip);
  }
}

void rulersDraw(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  for (int x = 0; x < kGridSide; ++x) ui::printAt(screen, 2 * x + 2, 22, twoWide(x));
  for (int y = 0; y < kGridSide; ++y) ui::printAt(screen, 0, 21 - y, twoWide(y));
}

void gridDraw(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  rulersDraw(ctx);
  for (int gy = 0; gy < kGridSide; ++gy) {
    for (int gx = 0; gx <= kBorder; ++gx) edgeMark(ctx, gx, gy, Edge::West);
  }
  // South edges must come second: an open west edge blanks the pixel at left + 19, top + 17, which
  // would leave a gap in a south wall already drawn from the column before.
  for (int gx = 0; gx < kGridSide; ++gx) {
    for (int gy = 0; gy <= kBorder; ++gy) edgeMark(ctx, gx, gy, Edge::South);
  }
  screen.setColour(7);
  ui::printAt(screen, 0, 0, "地下"_sj + twoWide(state.editFloor) + "階"_sj);
}

void panelClear(Context& ctx, const MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(136, 0, 384, 17, 0);
  screen.filledBox(82, 23, 88, 29, 0);
  // Starts just right of the grid, whose border marks at column 20 reach x 341.
  screen.filledBox(346, 0, 639, 431, 0);
  screen.filledBox(4, 414, 308, 431, 0);
  // Uses the cursor position held in state now, so call this before moving the cursor, or the old
  // mark stays.
  screen.filledBox(state.cursorPixelX(), state.cursorPixelY(), state.cursorPixelX() + 6, state.cursorPixelY() + 6, 0);
  for (int row = 1; row <= 23; ++row) {
    // Row 22 holds the column numbers, and starting at column 2 spares the row numbers.
    if (row != 22) ui::printAt(screen, 2, row, std::string(40, ' '));
  }
  for (int row = 0; row <= 22; ++row) ui::printAt(screen, 45, row, std::string(35, ' '));
  ui::printAt(screen, 15, 0, std::string(60, ' '));
  ui::printAt(screen, 0, 23, std::string(79, ' '));
}

}  // namespace tarno::editor::map
