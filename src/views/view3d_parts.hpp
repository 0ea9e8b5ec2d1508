/// The stages of the 3D view, shared by its source files: the figures each
/// slot draws, and the state one drawing works with.
#pragma once

#include <vector>

#include "data/tables.hpp"
#include "platform/geometry.hpp"
#include "platform/screen.hpp"
#include "views/view_slots.hpp"

namespace tarno::views::view3d {

/// One primitive of a figure. Outlines (lines, boxes) are drawn in white,
/// fills (filled boxes, polygons) in grey.
struct Shape {
  enum class Kind { kLine, kBox, kFilledBox, kPolygon };
  Kind kind;
  std::vector<platform::Point> points;  ///< the two ends or corners, or the vertices
};
using Figure = std::vector<Shape>;

inline constexpr int kWallColour = 15;
inline constexpr int kDarkColour = 1;

void draw(platform::Screen& screen, const Figure& figure);

/// A slot seen one way only: the party's own square, the fronts of the
/// party's neighbours, the side walls and fronts of the squares straight ahead.
struct PlainFigures {
  Figure dark;    ///< open into a dark square
  Figure closed;  ///< a wall, or a door's frame
  Figure door;    ///< added to `closed` for a door
};

/// The front of a square beside the line of sight, seen along its outer way
/// (out of the side of the nearer square beside it), its inner way (out of
/// the side of the square straight ahead) or both.
struct NeighbourFigures {
  Figure darkWhole, darkOuter, darkInner;
  Figure closedWhole, doorWhole;
  Figure closedOuter, doorOuter;
  Figure closedInner, doorInner;
};

const PlainFigures& plainFigures(int slot);
const NeighbourFigures& neighbourFigures(int slot);

/// One drawing: the screen, the tables, and what the opening worked out.
struct Pass {
  platform::Screen& screen;
  data::Tables& t;
  int darkVision = 0;
  bool seeHidden = false;

  int value(int slot) const;
  bool open(int slot) const { return value(slot) == kOpenSeen; }
  bool dark(int slot) const;  ///< the slot's darkness mark is dark
  /// A closed slot shows its door: a door, or a hidden door that the light shows.
  bool showsDoor(int slot) const;
  /// Asks for the slot, then, when it is in sight, draws it: its darkness
  /// fill when it is open and `markSlot`'s mark is dark, its wall (and door)
  /// when it is closed.
  void drawPlain(int slot, bool inSight, int markSlot);
};

/// The fronts of the party's neighbours and the first row ahead.
void drawFirstRow(Pass& pass);
/// The second and third rows, each behind its light and way gates.
void drawFarRows(Pass& pass);

}  // namespace tarno::views::view3d
