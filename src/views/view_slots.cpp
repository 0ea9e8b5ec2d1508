#include "views/view_slots.hpp"

#include <array>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"

namespace tarno::views {
namespace fl = data::floor;
namespace dg = data::digits;
namespace {

constexpr int kSide = data::kFloorSide;
constexpr std::array<int, 4> kDx{0, 1, 0, -1};
constexpr std::array<int, 4> kDy{1, 0, -1, 0};

int wrap(int v) { return (v % kSide + kSide) % kSide; }
int turnRight(int facing) { return (facing + 1) % 4; }
int turnLeft(int facing) { return (facing + 3) % 4; }

/// A slot's edge: the square on the viewer's side of it, the direction the
/// viewer looks through it, and the square beyond.
struct SlotEdge {
  int nearX, nearY;
  int direction;
  int beyondX, beyondY;
};

SlotEdge slotEdge(int x, int y, int facing, int slot) {
  facing %= 4;
  const int depth = slot / 5, lateral = slot % 5;
  const int right = lateral == 1 ? -1 : lateral == 2 ? 1 : 0;
  const int direction = lateral == 3 ? turnLeft(facing) : lateral == 4 ? turnRight(facing) : facing;
  const int side = turnRight(facing);
  const int nx = wrap(x + depth * kDx[std::size_t(facing)] + right * kDx[std::size_t(side)]);
  const int ny = wrap(y + depth * kDy[std::size_t(facing)] + right * kDy[std::size_t(side)]);
  return {nx, ny, direction, wrap(nx + kDx[std::size_t(direction)]), wrap(ny + kDy[std::size_t(direction)])};
}

ViewValue edgeView(const data::Tables& t, const SlotEdge& e) {
  return viewValueOf(fl::edgeWall(t, e.nearX, e.nearY, e.direction), e.direction);
}

int whole(double v) { return num::whole(v); }

/// Whether the party's light lights the dark squares seen through `slot`:
/// the light bound to a caster first, then the timed light; only natures
/// that see in darkness light them, each as far as its reach.
bool lit(const data::Tables& t, int slot) {
  const int bound = whole(t.PartyState(data::party::element::kLight));
  const int boundNature = dg::digit(bound, 1);
  if (boundNature != 3 && boundNature >= 2 && slot <= 5 * dg::digit(bound, 0) - 1) return true;
  const int timed = whole(t.PartyState(data::party::element::kTimedLight));
  return timed >= 20000 && dg::from(timed, 4) != 3 && slot <= 5 * dg::digit(timed, 3) - 1;
}

}  // namespace

ViewValue viewValueOf(int wallCode, int direction) {
  switch (fl::crossing(dg::pair(wallCode, 0), direction)) {
    case fl::Crossing::kOpening: return kOpenSeen;
    case fl::Crossing::kDoor: return kDoorSeen;
    case fl::Crossing::kHiddenDoor: return kHiddenDoorSeen;
    case fl::Crossing::kWall: break;
  }
  return kWallSeen;
}

void askSlot(data::Tables& t, int slot) {
  t.ParameterBlock(viewpb::kSlotAsked) = slot;
  const SlotEdge e = slotEdge(data::party::x(t), data::party::y(t), data::party::facing(t), slot);
  t.ViewSlots(slot) = edgeView(t, e);

  const int first = fl::eventCode(t, e.beyondX, e.beyondY, fl::kFirstSetting);
  const int second = fl::eventCode(t, e.beyondX, e.beyondY, fl::kSecondSetting);
  int mark = first;
  const bool darkZone = first == fl::kDarkness || second == fl::kDarkness;
  if (darkZone && whole(t.ParameterBlock(viewpb::kViewMode)) != viewpb::kShowDarkAreas && lit(t, slot))
    mark = kLitMark;
  // A dark zone held by the second setting alone still darkens the square.
  if (mark != kLitMark && second == fl::kDarkness) mark = kDarkMark;
  t.ViewSlots(slot + kMarkOffset) = mark;
}

void askEditorSlot(data::Tables& t, int slot) {
  t.EditorParameterBlock(data::epb::kSlotAsked) = slot;
  const SlotEdge e = slotEdge(whole(t.EditorParameterBlock(data::epb::kViewerX)), whole(t.EditorParameterBlock(data::epb::kViewerY)),
                              whole(t.EditorParameterBlock(data::epb::kViewerFacing)), slot);
  t.ViewSlots(slot) = edgeView(t, e);
}

ViewValue ownEdgeView(const data::Tables& t, int facing) {
  return viewValueOf(fl::edgeWall(t, data::party::x(t), data::party::y(t), facing), facing);
}

}  // namespace tarno::views
