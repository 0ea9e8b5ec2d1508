/*
 * Sets the tables up for the two ways out of the hub that need a known state: a new descent and a
 * visit to a facility. Both write the party's state cells in place.
 */
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/treasure.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "party/slots.hpp"
#include "shell/town_hub_parts.hpp"

namespace tarno::shell::hub {

namespace adv = data::adventurers;
namespace pe = data::party::element;

void prepareNewDescent(data::Tables& t) {
  data::party::setPlace(t, {.floor = 1, .facing = data::party::kNorth, .x = 0, .y = 0});
  for (int e = pe::kLight; e <= pe::kTimedLight; ++e) t.PartyState(e) = 0;
  // Test play leaves here, with the place and effects set but the ages untouched.
  if (data::pb::test_play::inTestPlay(t.ParameterBlock(data::pb::kTestPlayState))) return;
  const int days = data::treasure::daysAddedOnEntry(t);
  // Slots count from 1 and each is resolved to its roster row, where the age is kept.
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    const int row = party::memberRow(t, slot);
    adv::setAgeDays(t, row, adv::ageDays(t, row) + days);
  }
}

void prepareFacility(data::Tables& t) {
  namespace fs = data::floor::settings;
  t.FloorSettings(fs::kNoMagic) = 0;
  t.FloorSettings(fs::kLocationLimit) = static_cast<int>(data::floor::LocationLimit::kNothing);
  t.FloorSettings(fs::kNoTeleportIn) = 1;
  t.FloorSettings(fs::kAlignmentRule) = static_cast<int>(data::floor::AlignmentRule::kAny);
  // Starts at kFloorAndFacing, so the floor goes too; no saved place is lost, because facilities
  // are refused while the party is in the dungeon.
  for (int e = pe::kFloorAndFacing; e <= pe::kTimedLight; ++e) t.PartyState(e) = 0;
}

}  // namespace tarno::shell::hub
