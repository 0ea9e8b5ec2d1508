/// The corridor view's working state for one call and the drawing rules of
/// its slots, shared by its source files.
#pragma once

#include <vector>

#include "data/tables.hpp"
#include "platform/geometry.hpp"
#include "platform/screen.hpp"

namespace tarno::views::corridor {

/// A line by its end points or a box by two corners.
struct Seg {
  int x1, y1, x2, y2;
};

/// One call's state: the mode, and the view slots as asked so far.
struct View {
  platform::Screen& screen;
  data::Tables& t;
  int mode = 0;
  bool hiddenDoors = false;

  bool editor() const { return mode == 0 || mode == 99; }
  /// Asks for slot s the way the mode says (the editor's viewer or the party).
  void fetch(int slot);
  bool open(int slot) const;
  bool closed(int slot) const { return !open(slot); }
  /// The square beyond the slot is dark and unlit, while darkness counts.
  bool dark(int slot) const;
  bool showsDoor(int slot) const;
  bool blocked(int slot) const { return closed(slot) || dark(slot); }
};

/// A slot drawn by the plain rule: the side walls and the front walls in the
/// viewer's column (and the row-0 front walls beside it).
struct PlainSlot {
  int slot;
  int gate;      ///< a slot that hides this one when closed or dark; −1 none
  int darkSlot;  ///< the slot whose darkness mark describes the square beyond
  bool front;    ///< boxes and a dark box; otherwise lines and a dark polygon
  std::vector<Seg> wall, door;
  Seg darkBox;
  std::vector<platform::Point> darkPolygon;
};

/// A front wall beside the viewer's column beyond row 0, seen whole, along
/// the side route only (its outer part) or along the front route only (its
/// inner part).
struct LateralSlot {
  int slot;
  int hiding;                      ///< the slot whose darkness hides the wall's square
  int frontOpen[2], frontNotDark;  ///< the front route
  int sideOpen[2], sideNotDark;    ///< the side route
  Seg whole, wholeDoor;
  std::vector<Seg> outer, outerDoor, inner, innerDoor;
  Seg wholeDark, outerDark, innerDark;
  bool fetchFirst;  ///< asked before its tests, or only when it can be seen
};

/// Asks for and draws one slot by its rule.
void drawPlain(View& v, const PlainSlot& s);
void drawLateral(View& v, const LateralSlot& s);

/// The slots, each with its shapes.
const PlainSlot& plainSlot(int slot);
const LateralSlot& lateralSlot(int slot);

}  // namespace tarno::views::corridor
