/*
 * Works out the numbers and verdicts of the travel spells from the tables and its arguments,
 * without drawing, printing or moving the party. The keypad teleport acts on one verdict, while
 * the battle teleport first takes a floor and then tests squares until one is accepted.
 */
#include "magic/effects/travel_rules.hpp"

#include <algorithm>

#include "data/fields/encounters.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "party/teleport_arrival.hpp"

namespace tarno::magic::effects {
namespace {

namespace fl = data::floor;
constexpr int kMostPercent = 100;
constexpr double kRockRoll = 1;

bool onFloor(int coordinate) { return coordinate >= 0 && coordinate < data::kFloorSide; }

}  // namespace

std::int32_t afterTravelLoss(std::int32_t value, int percent) {
  if (value <= 0 || percent <= 0) return value;
  // The product is widened to 64 bits because 2,000,000,000 at 30 percent passes through
  // 60,000,000,000 before the division brings the loss to 600,000,000.
  const std::int64_t loss = static_cast<std::int64_t>(value) * std::min(percent, kMostPercent) / kMostPercent;
  return static_cast<std::int32_t>(value - loss);
}

int deepestFloor(const data::Tables& t) { return std::min(data::kFloorCount, data::settings::dungeonDepth(t)); }

TeleportVerdict judgeTeleport(const data::Tables& t, const TeleportChoice& choice) {
  if (choice.floorsUp == 0 && choice.north == 0 && choice.east == 0) return TeleportVerdict::kStay;
  // The square is checked before the floor, so x 15 with 8 east gives 23 and rock even if the
  // floors chosen lead to the town.
  if (!onFloor(data::party::x(t) + choice.east) || !onFloor(data::party::y(t) + choice.north))
    return TeleportVerdict::kInRock;
  const int current = data::party::floor(t);
  if (choice.floorsUp == 0)
    return data::floor_entry::teleportBarred(t, current) ? TeleportVerdict::kRefused : TeleportVerdict::kSameFloor;
  // Floor numbers grow downwards: from floor 3, 4 up gives -1, above the town, and -2 gives floor
  // 5.
  const int destination = current - choice.floorsUp;
  if (destination < 0) return TeleportVerdict::kAboveTown;
  if (destination == 0) return TeleportVerdict::kToTown;
  if (destination > deepestFloor(t)) return TeleportVerdict::kInRock;
  return party::takesTeleportedParty(t, destination) ? TeleportVerdict::kAnotherFloor
                                                            : TeleportVerdict::kRefused;
}

int battleLandingFloor(const data::Tables& t, int current) {
  for (int f = std::min(current, data::kFloorCount); f >= 1; --f)
    if (party::takesTeleportedParty(t, f)) return f;
  return 0;
}

bool landingTaken(const data::Tables& t, int x, int y, double roll) {
  // The caller redraws until a square is taken, so this lets the loop end even on a floor of solid
  // rock.
  if (roll <= kRockRoll) return true;
  return fl::eventCode(t, x, y, fl::kFirstSetting) != fl::kRock && fl::eventCode(t, x, y, fl::kSecondSetting) != fl::kRock;
}

}  // namespace tarno::magic::effects
