/// The rules of the travel spells as functions of their inputs: what the
/// return to town leaves of a counter, where a keypad teleport may go, which
/// floor a teleport in battle lands on and whether a landing square is
/// taken. The handlers draw, ask, move the party and print.
#pragma once

#include <cstdint>

#include "data/tables.hpp"

namespace tarno::magic::effects {

/// Experience or gold after the return to town's loss of `percent`: the loss
/// is INT(value × percent / 100) worked in whole numbers, never more than
/// the value, so the largest counters lose exactly their share.
std::int32_t afterTravelLoss(std::int32_t value, int percent);

/// The deepest floor a teleport counts: the scenario's depth, at most the 30
/// floors the tables hold.
int deepestFloor(const data::Tables& t);

/// What the party chose on the keypads: floors up (towards the town), squares
/// north and squares east.
struct TeleportChoice {
  int floorsUp = 0;
  int north = 0;
  int east = 0;
};

/// Where a keypad teleport ends, the checks taken in their order.
enum class TeleportVerdict {
  kStay,          ///< all three values 0: nothing happens
  kInRock,        ///< off the 20 × 20 floor or below the deepest floor
  kToTown,        ///< the destination floor is the town
  kAboveTown,     ///< the destination floor lies above the town
  kRefused,       ///< the destination floor refuses the party
  kSameFloor,     ///< a move on the current floor
  kAnotherFloor,  ///< a move to another dungeon floor
};

/// The verdict for the party where it stands now (`PartyState` 9 and 10).
TeleportVerdict judgeTeleport(const data::Tables& t, const TeleportChoice& choice);

/// The floor a teleport in battle lands on: the first from `current` up to
/// floor 1 that takes the party by teleport; 0 when none does.
int battleLandingFloor(const data::Tables& t, int current);

/// Whether a landing square drawn with its roll is taken: any square but
/// rock in either setting at once, a rock square only on a roll of 1 or less.
bool landingTaken(const data::Tables& t, int x, int y, double roll);

}  // namespace tarno::magic::effects
