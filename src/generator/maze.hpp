/// The maze carver's work state and its three primitives: the step that
/// moves the walker and carves the edge it crosses, the look at the three
/// squares beside and ahead of it, and the survey of the fourteen squares
/// around it that the rooms are built from.
///
/// The floor is a 20 × 20 torus. The walker faces `WalkDir` 0 north (y + 1),
/// 1 east (x + 1), 2 south (y − 1) or 3 west (x − 1); its right is clockwise.
/// Every code the carver writes into `FloorMap` replaces the low two digits
/// of the value only, so the coordinates a stairs square keeps in the
/// hundreds of its edge layers survive until the floor is written.
#pragma once

#include "core/checked_array.hpp"
#include "core/random.hpp"
#include "data/fields/floor.hpp"
#include "data/tables.hpp"

namespace tarno::generator {

inline constexpr int kSide = data::kFloorSide;
inline constexpr int kHeadings = 4;
enum Heading : int { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

/// `VisitGrid` marks. Every mark but kUntouched makes a square touched.
enum Visit : int {
  kUntouched = 0,
  kWalked = 1,
  kJoined = 2,    ///< reached by a restart walk's joining step
  kRoomCell = 4,  ///< laid by a room shape
  kEnteredByDoor = 5,  ///< entered by a door step
};

struct Square {
  int x = 0;
  int y = 0;
  bool operator==(const Square&) const = default;
};

/// A coordinate brought back onto the floor (−20 to 39 to 0-19).
inline int wrap(int c) { return (c + kSide) % kSide; }
inline int turned(int heading, int quarterTurnsRight) { return (heading + quarterTurnsRight) % kHeadings; }

/// The square one step from `from` in `heading`.
Square neighbour(Square from, int heading);
/// The square `forward` squares ahead and `right` squares to the right of
/// `from`, in the frame of `heading`.
Square relative(Square from, int heading, int forward, int right);

/// Where the edge crossed by a step from `from` in `heading` is stored: the
/// south wall of the square further north or the west wall of the square
/// further east.
struct EdgeRef {
  Square square;
  int layer = 0;
};
EdgeRef edgeOfStep(Square from, int heading);

/// The low two digits of a `FloorMap` value, and the write that replaces them.
int lowCode(const data::Tables& t, Square s, int layer);
void setLowCode(data::Tables& t, Square s, int layer, int code);
int edgeCode(const data::Tables& t, const EdgeRef& e);
void setEdgeCode(data::Tables& t, const EdgeRef& e, int code);

/// The room template's cells 1-14 as (forward, right) offsets from the walker.
struct CellOffset {
  int forward;
  int right;
};
inline constexpr int kTemplateCells = 14;
CellOffset templateOffset(int cell);

/// The carver's state for one floor. The walker, the step and restart counts
/// and the three work arrays are the carving's own; `FloorMap` is the
/// current floor of the tables.
struct Maze {
  Maze(data::Tables& tables, Random& random) : tables(tables), random(random) {}

  data::Tables& tables;
  Random& random;

  int WalkX = 0;
  int WalkY = 0;
  int WalkDir = 0;
  int StepCount = 0;    ///< steps since the floor was last begun
  int RestartCount = 0; ///< restart attempts; 0 throughout the first walk
  CheckedArray<int, kSide, kSide> VisitGrid;
  CheckedArray<int, kTemplateCells + 1, 2> ScanCells;  ///< cell k's x (j 0) and y (j 1)
  CheckedArray<int, kTemplateCells + 1> ScanMarks;     ///< cell k's mark at the survey

  Square walker() const { return {WalkX, WalkY}; }
  void moveTo(Square s) {
    WalkX = s.x;
    WalkY = s.y;
  }
  int& visit(Square s) { return VisitGrid(s.x, s.y); }
  int visit(Square s) const { return VisitGrid(s.x, s.y); }
  Square scanCell(int cell) const { return {ScanCells(cell, 0), ScanCells(cell, 1)}; }

  /// One draw, 0 ≤ r < 1.
  double draw() { return random.next(); }
  /// INT(n × r): 0 to n − 1.
  int drawBelow(int n) { return static_cast<int>(n * draw()); }
  /// A random square: x drawn first, then y.
  Square drawSquare() {
    const int x = drawBelow(kSide);
    return {x, drawBelow(kSide)};
  }
};

/// What a step carves: the edge code of the edge crossed and the mark of
/// the square reached. Its event code is always 0.
struct StepKind {
  int edge;
  int mark;
};
inline constexpr StepKind kPlainStep{data::floor::kOpen, kWalked};
inline constexpr StepKind kDoorStep{data::floor::kDoor, kEnteredByDoor};
inline constexpr StepKind kJoiningStep{data::floor::kDoor, kJoined};

/// Moves the walker one square in `WalkDir`, sets the edge crossed to the
/// step's edge code, clears the event code of the square reached when it was
/// untouched, marks it and counts the step.
void takeStep(Maze& m, StepKind kind);

/// Which of the squares ahead of, to the right of and to the left of the
/// walker are touched.
struct LookAhead {
  bool aheadBlocked;
  bool rightBlocked;
  bool leftBlocked;
};
LookAhead lookAround(const Maze& m);

/// Records the square and the mark of every template cell around the walker
/// in `ScanCells` and `ScanMarks`.
void surveyRoom(Maze& m);

}  // namespace tarno::generator
