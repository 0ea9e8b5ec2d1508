#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/party.hpp"
#include "views/view3d_parts.hpp"

namespace tarno::views::view3d {
namespace {

namespace pe = data::party::element;

/// The laterals of one side of the line of sight: the front of the square
/// beside the square straight ahead, and the side wall towards it.
struct Side {
  int front;
  int wall;
};
constexpr Side kLeft{1, 3};
constexpr Side kRight{2, 4};

int slotAt(int depth, int lateral) { return 5 * depth + lateral; }

/// The front of the square beside the square `depth` ahead (depth 1-3). It
/// is seen along its outer way, out of the side of the nearer square beside
/// the line of sight and through that square's front, and along its inner
/// way, through the front of the nearer square straight ahead and out of the
/// side of the square `depth` ahead. A hidden door shows its door piece only
/// where the inner way alone sees it. `askOutOfSight`: the slot is asked for
/// even when neither way sees it.
void drawNeighbourFront(Pass& p, int depth, Side side, bool askOutOfSight) {
  const int slot = slotAt(depth, side.front);
  const int ahead = slotAt(depth - 1, 0);
  const int nearSide = slotAt(depth - 1, side.wall), nearFront = slotAt(depth - 1, side.front);
  const int wall = slotAt(depth, side.wall);
  // The mark of the nearer square beside the line of sight: for the first
  // row the party's own side wall, beyond it the front one row nearer still.
  const int nearSquareMark = depth == 1 ? side.wall : slotAt(depth - 2, side.front);

  const bool outerOpen = p.open(nearSide) && p.open(nearFront);
  const bool innerOpen = p.open(ahead) && p.open(wall);
  const bool outerWay = outerOpen && !p.dark(nearSquareMark);
  const bool innerWay = innerOpen && !p.dark(ahead);
  if ((!outerWay && !innerWay) || p.dark(nearFront)) {
    if (askOutOfSight) askSlot(p.t, slot);
    return;
  }
  askSlot(p.t, slot);
  const NeighbourFigures& f = neighbourFigures(slot);
  if (p.open(slot)) {
    if (p.dark(slot)) draw(p.screen, outerOpen && innerOpen ? f.darkWhole : outerOpen ? f.darkOuter : f.darkInner);
    return;
  }
  const bool door = p.value(slot) == kDoorSeen;
  if (outerWay && innerWay) {
    draw(p.screen, f.closedWhole);
    if (door) draw(p.screen, f.doorWhole);
  } else if (outerWay) {
    draw(p.screen, f.closedOuter);
    if (door) draw(p.screen, f.doorOuter);
  } else {
    draw(p.screen, f.closedInner);
    if (p.showsDoor(slot)) draw(p.screen, f.doorInner);
  }
}

/// The row `depth` ahead (1-3): the side walls and front of the square
/// straight ahead, seen through the front of the nearer one, then the fronts
/// of the squares beside it.
void drawRow(Pass& p, int depth, bool askOutOfSight) {
  const int ahead = slotAt(depth - 1, 0);
  const bool inSight = p.open(ahead) && !p.dark(ahead);
  for (Side side : {kLeft, kRight}) p.drawPlain(slotAt(depth, side.wall), inSight, slotAt(depth - 1, side.front));
  p.drawPlain(slotAt(depth, 0), inSight, slotAt(depth, 0));
  for (Side side : {kLeft, kRight}) drawNeighbourFront(p, depth, side, askOutOfSight);
}

/// Whether the party's light (either element) reaches `reach` squares, or its
/// dark vision is at least `vision`.
bool seesAsFar(const Pass& p, int reach, int vision) {
  const int timed = num::whole(p.t.PartyState(pe::kTimedLight));
  const int bound = num::whole(p.t.PartyState(pe::kLight));
  return data::digits::digit(timed, 3) >= reach || data::digits::digit(bound, 0) >= reach || p.darkVision >= vision;
}

}  // namespace

void drawFirstRow(Pass& p) {
  // The fronts of the party's neighbours, seen out of the party's sides.
  for (Side side : {kLeft, kRight})
    p.drawPlain(side.front, p.open(side.wall) && !p.dark(side.wall), side.front);
  drawRow(p, 1, true);
}

void drawFarRows(Pass& p) {
  if (!seesAsFar(p, 2, 1) || !p.open(0) || p.dark(0)) return;
  drawRow(p, 2, true);
  if (!seesAsFar(p, 3, 2) || !p.open(5) || p.dark(5)) return;
  // The farthest fronts beside the line of sight are asked for only when seen.
  drawRow(p, 3, false);
}

}  // namespace tarno::views::view3d
