#include "generator/rooms.hpp"

#include <array>
#include <initializer_list>
#include <vector>

namespace tarno::generator {
namespace {

namespace fl = data::floor;

constexpr int kDoorSquare = 0;  ///< the walker's square, which has no template cell
constexpr int kExitPicks = 100;
/// The chance of each shape, one draw each: 10r above this.
constexpr double kShapeChance = 6;

struct ShapeCells {
  int first;
  int last;
};
ShapeCells cellsOf(RoomShape shape) {
  switch (shape) {
    case RoomShape::Wide: return {1, 5};
    case RoomShape::Right: return {1, 3};
    case RoomShape::Left: return {3, 5};
  }
  return {1, 5};
}

/// Where an exit cell lies against the room: the room square it borders and
/// the quarter turns right from the walker's heading that lead into it.
struct ExitSide {
  int border;
  int turn;
};
constexpr std::array<ExitSide, kTemplateCells + 1> kExitSides{{
    {kDoorSquare, 0},  // no cell 0
    {kDoorSquare, 1},  // 1: right of the door square
    {3, 1},            // 2: right of cell 3
    {kDoorSquare, 0},  // 3 belongs to every room and is never an exit
    {3, 3},            // 4: left of cell 3
    {kDoorSquare, 3},  // 5: left of the door square
    {1, 2},            // 6: behind cell 1
    {1, 1},            // 7
    {2, 1},            // 8
    {2, 0},            // 9: ahead of cell 2
    {3, 0},            // 10
    {4, 0},            // 11
    {4, 3},            // 12
    {5, 3},            // 13
    {5, 2},            // 14: behind cell 5
}};

/// One draw of an exit candidate of the shape.
int drawExitCell(Maze& m, RoomShape shape) {
  switch (shape) {
    case RoomShape::Wide: return 6 + m.drawBelow(9);
    case RoomShape::Right: return 4 + m.drawBelow(7);
    case RoomShape::Left: {
      // Draws 8-14, and 8 and 9 stand for the cells right of the room.
      const int cell = 8 + m.drawBelow(7);
      return cell == 8 ? 1 : cell == 9 ? 2 : cell;
    }
  }
  return 0;
}

bool allUntouched(const Maze& m, std::initializer_list<int> cells) {
  for (int cell : cells) {
    if (m.ScanMarks(cell) != kUntouched) return false;
  }
  return true;
}

}  // namespace

void buildRoom(Maze& m, RoomShape shape) {
  const ShapeCells cells = cellsOf(shape);
  for (int cell = cells.first; cell <= cells.last; ++cell) m.visit(m.scanCell(cell)) = kRoomCell;

  // Each pair of room squares side by side shares one inner edge: open it
  // where a step from the one behind (or on the left) into the other crosses.
  std::vector<CellOffset> room{{0, 0}};
  for (int cell = cells.first; cell <= cells.last; ++cell) room.push_back(templateOffset(cell));
  for (const CellOffset& a : room) {
    const Square from = relative(m.walker(), m.WalkDir, a.forward, a.right);
    for (const CellOffset& b : room) {
      if (b.forward == a.forward + 1 && b.right == a.right) {
        setEdgeCode(m.tables, edgeOfStep(from, m.WalkDir), fl::kOpen);
      } else if (b.right == a.right + 1 && b.forward == a.forward) {
        setEdgeCode(m.tables, edgeOfStep(from, turned(m.WalkDir, 1)), fl::kOpen);
      }
    }
  }
}

void leaveRoomThrough(Maze& m, int exitCell) {
  const ExitSide side = kExitSides.at(static_cast<std::size_t>(exitCell));
  const Square border = side.border == kDoorSquare ? m.walker() : m.scanCell(side.border);
  const Square exit = m.scanCell(exitCell);
  m.WalkDir = turned(m.WalkDir, side.turn);
  m.moveTo(exit);
  m.visit(exit) = kWalked;
  setEdgeCode(m.tables, edgeOfStep(border, m.WalkDir), fl::kDoor);
}

RoomOutcome attachRoom(Maze& m) {
  surveyRoom(m);
  if (m.ScanMarks(3) != kUntouched) return RoomOutcome::NoRoom;
  RoomShape shape;
  if (10 * m.draw() > kShapeChance && allUntouched(m, {1, 2, 4, 5})) {
    shape = RoomShape::Wide;
  } else if (10 * m.draw() > kShapeChance && allUntouched(m, {1, 2})) {
    shape = RoomShape::Right;
  } else if (10 * m.draw() > kShapeChance && allUntouched(m, {4, 5})) {
    shape = RoomShape::Left;
  } else {
    return RoomOutcome::NoRoom;
  }
  buildRoom(m, shape);

  for (int pick = 0; pick < kExitPicks; ++pick) {
    const int cell = drawExitCell(m, shape);
    if (m.visit(m.scanCell(cell)) == kUntouched) {
      leaveRoomThrough(m, cell);
      return RoomOutcome::Left;
    }
  }
  const ShapeCells cells = cellsOf(shape);
  m.moveTo(m.scanCell(cells.first + m.drawBelow(cells.last - cells.first + 1)));
  return RoomOutcome::NoExit;
}

}  // namespace tarno::generator
