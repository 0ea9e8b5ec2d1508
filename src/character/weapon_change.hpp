/// The battle's change of weapon: in the battle's message area the member
/// sees its holding power, the weapons it may take up now (taken out of its
/// hands as they are listed) and takes one or none; a cursed weapon in hand
/// stops the change. The party's derived values are then rebuilt, keeping
/// the battle's changes of armour class, and a load the scenario forbids
/// starts the change again.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"

namespace tarno::character {

enum class WeaponStep {
  Start = sites::kCharacterWeapons.first,
  Choice,
  End,
  Done,
};
static_assert(sites::keepsTo(sites::kCharacterWeapons, WeaponStep::Start, WeaponStep::Done),
              "the weapon change's steps leave its site range");

/// Runs the change for roster row `row` (also left in `pb::kCharacter`).
void changeWeapon(Context& ctx, int row);

}  // namespace tarno::character
