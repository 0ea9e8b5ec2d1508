#include "party/return_to_town.hpp"

#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/parameter_block.hpp"
#include "party/slots.hpp"

namespace tarno::party {
namespace {

namespace adv = data::adventurers;
namespace pe = data::party::element;
namespace rules = data::settings;

/// Poison, sleep and paralysis wear off where the temple's cure of them is
/// set to nothing at all; worse conditions stay.
void cureForFree(data::Tables& t, int row) {
  if (t.CharacterTable(row, adv::field::kCondition) > adv::condition::kAboveTheFlags) return;
  if (rules::curedOnReturnToTown(t, rules::kCurePoison)) adv::setPoisoned(t, row, false);
  if (rules::curedOnReturnToTown(t, rules::kCureParalysis)) {
    adv::setAsleep(t, row, false);
    adv::setParalysed(t, row, false);
  }
}

}  // namespace

void returnToTown(data::Tables& t) {
  for (int e = pe::kFloorAndFacing; e <= pe::kInvisibleSteps; ++e) t.PartyState(e) = 0;
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    const int row = memberRow(t, slot);
    adv::setStayFloor(t, row, 0);
    t.CharacterTable(row, adv::field::kRestingSquare) = 0;
    t.CharacterTable(row, adv::field::kAcBonus) = 0;
    cureForFree(t, row);
  }
  for (int slot = 1; slot <= memberCount(t);) {
    if (t.CharacterTable(memberRow(t, slot), adv::field::kCondition) != adv::condition::kFit) {
      // The battle rows go with their members: a level restore later reads
      // the levels lost from the row of the member who lost them.
      removeSlot(t, slot);
      slot = 1;
    } else {
      ++slot;
    }
  }
  t.ParameterBlock(data::pb::kViewMode) = 0;
}

}  // namespace tarno::party
