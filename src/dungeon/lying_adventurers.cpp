/*
 * Finds adventurers lying in the dungeon by scanning the whole roster on each call; no index is
 * kept. Every query rests on one test: the record's floor matches and the row holds no party slot.
 * leaveLying writes the records that lyingHere and sense read later, so somebody still in the
 * party stays unseen until their slot is given up.
 */
#include "dungeon/lying_adventurers.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "party/slots.hpp"

namespace tarno::dungeon {
namespace {

namespace adv = data::adventurers;

constexpr int kSensedFloors = 14;
constexpr int kDeepestSensed = 15;

bool onFloor(const data::Tables& t, int row, int floor) {
  return adv::stayFloor(t, row) == floor && !party::slotOfRow(t, row).has_value();
}

bool anybodyOnFloor(const data::Tables& t, int floor) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    if (onFloor(t, row, floor)) return true;
  }
  return false;
}

// The offset is the other's square minus the party's, with y growing northwards: from (5, 5),
// somebody at (7, 3) gives (2, -2), SouthEast. An offset of (0, 0) comes out as South, so the
// answer means something only once lyingHere has found nobody.
Sensed direction(int dx, int dy) {
  if (dx == 0) return dy > 0 ? Sensed::North : Sensed::South;
  if (dy == 0) return dx > 0 ? Sensed::East : Sensed::West;
  if (dy > 0) return dx > 0 ? Sensed::NorthEast : Sensed::NorthWest;
  return dx < 0 ? Sensed::SouthWest : Sensed::SouthEast;
}

}  // namespace

std::vector<int> lyingHere(const data::Tables& t, int floor, int x, int y) {
  std::vector<int> rows;
  for (int row = 0; row < data::kRosterSize; ++row) {
    if (onFloor(t, row, floor) && adv::restingX(t, row) == x && adv::restingY(t, row) == y) rows.push_back(row);
  }
  return rows;
}

void leaveLying(data::Tables& t, int row, int floor) {
  adv::setStayFloor(t, row, floor);
  adv::setRestingSquare(t, row, data::party::facing(t), data::party::x(t), data::party::y(t));
}

Sensed sense(const data::Tables& t, int floor, int x, int y) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    if (onFloor(t, row, floor)) return direction(adv::restingX(t, row) - x, adv::restingY(t, row) - y);
  }
  for (int k = 1; k <= kSensedFloors; ++k) {
    if (floor - k >= 1 && anybodyOnFloor(t, floor - k)) return Sensed::Above;
  }
  // A dungeon 8 floors deep ends the search at 8, one of 20 at 15.
  const int deepest = std::min(kDeepestSensed, data::settings::dungeonDepth(t));
  for (int k = 1; k <= kSensedFloors; ++k) {
    if (floor + k <= deepest && anybodyOnFloor(t, floor + k)) return Sensed::Below;
  }
  return Sensed::Nobody;
}

}  // namespace tarno::dungeon
