/// Equipping: one step per kind of equipment (weapon, armour, helmet,
/// shield, gauntlets, boots, accessory), each taking off what it lists and
/// putting on the one item chosen, within the holding power that weapons
/// and shields share; then the derived values are rebuilt and, where the
/// scenario forbids it, a load above the limit sends the member through the
/// steps again.
#pragma once

#include "character/commands.hpp"
#include "core/context.hpp"
#include "core/site_ranges.hpp"

namespace tarno::character {

enum class EquipStep {
  Start = sites::kCharacterScreen.first + 20,
  Kind,
  Weight,
  Done,
};
static_assert(sites::keepsTo(sites::kCharacterScreen, EquipStep::Start, EquipStep::Done),
              "the equipping steps leave the character screen's site range");

/// Runs the command for `member` over its sheet (rows 9 to 23 blank); returns
/// when the sheet is to be drawn again.
void equip(Context& ctx, Member member);

}  // namespace tarno::character
