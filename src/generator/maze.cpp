/*
 * Turns the walker's position and heading into squares and edges, and carves with them. All
 * directions go through relative, which also wraps around the floor's rim, so the step, the look
 * around and the survey share one frame.
 */
#include "generator/maze.hpp"

#include <array>

#include "data/digits.hpp"

namespace tarno::generator {
namespace {

namespace fl = data::floor;

// The 14 cells leave out the square directly behind the walker. Cell 12, (1, -2), is one ahead and
// two to the left.
constexpr std::array<CellOffset, kTemplateCells + 1> kTemplate{{
    {0, 0},  // no cell 0
    {0, 1},  {1, 1},  {1, 0},  {1, -1}, {0, -1}, {-1, 1}, {0, 2},
    {1, 2},  {2, 1},  {2, 0},  {2, -1}, {1, -2}, {0, -2}, {-1, -1},
}};

bool touched(const Maze& m, Square s) { return m.visit(s) != kUntouched; }

}  // namespace

Square neighbour(Square from, int heading) { return relative(from, heading, 1, 0); }

// From (19, 5) facing east, 1 forward and 2 right gives (0, 3): x wraps, and right of east is
// south.
Square relative(Square from, int heading, int forward, int right) {
  switch (heading) {
    case kNorth: return {wrap(from.x + right), wrap(from.y + forward)};
    case kEast: return {wrap(from.x + forward), wrap(from.y - right)};
    case kSouth: return {wrap(from.x - right), wrap(from.y - forward)};
    default: return {wrap(from.x - forward), wrap(from.y + right)};
  }
}

// Two squares share one stored edge, so a step and its reverse must name the same one: east from
// (19, 5) and west from (0, 5) both give the west wall of (0, 5).
EdgeRef edgeOfStep(Square from, int heading) {
  switch (heading) {
    case kNorth: return {neighbour(from, heading), fl::layer::kSouthWall};
    case kEast: return {neighbour(from, heading), fl::layer::kWestWall};
    case kSouth: return {from, fl::layer::kSouthWall};
    default: return {from, fl::layer::kWestWall};
  }
}

int lowCode(const data::Tables& t, Square s, int layer) {
  return data::digits::pair(t.FloorMap(s.x, s.y, layer), data::digits::kUnitsPair);
}
void setLowCode(data::Tables& t, Square s, int layer, int code) {
  data::digits::setPair(t.FloorMap(s.x, s.y, layer), data::digits::kUnitsPair, code);
}
int edgeCode(const data::Tables& t, const EdgeRef& e) { return lowCode(t, e.square, e.layer); }
void setEdgeCode(data::Tables& t, const EdgeRef& e, int code) { setLowCode(t, e.square, e.layer, code); }

CellOffset templateOffset(int cell) { return kTemplate.at(static_cast<std::size_t>(cell)); }

void takeStep(Maze& m, StepKind kind) {
  const Square from = m.walker();
  setEdgeCode(m.tables, edgeOfStep(from, m.WalkDir), kind.edge);
  const Square to = neighbour(from, m.WalkDir);
  // Tested before the mark is set, since the mark makes the square touched. A square touched
  // earlier keeps its event code, though its mark is replaced below.
  if (!touched(m, to)) setLowCode(m.tables, to, fl::layer::kEvent, fl::kPlainFloor);
  m.visit(to) = kind.mark;
  m.moveTo(to);
  ++m.StepCount;
}

LookAhead lookAround(const Maze& m) {
  const Square w = m.walker();
  return {touched(m, neighbour(w, m.WalkDir)), touched(m, neighbour(w, turned(m.WalkDir, 1))),
          touched(m, neighbour(w, turned(m.WalkDir, 3)))};
}

// A snapshot for the walker's present square and heading; after a move or turn it no longer fits.
void surveyRoom(Maze& m) {
  for (int cell = 1; cell <= kTemplateCells; ++cell) {
    const CellOffset o = kTemplate[static_cast<std::size_t>(cell)];
    const Square s = relative(m.walker(), m.WalkDir, o.forward, o.right);
    m.ScanCells(cell, 0) = s.x;
    m.ScanCells(cell, 1) = s.y;
    m.ScanMarks(cell) = m.visit(s);
  }
}

}  // namespace tarno::generator
