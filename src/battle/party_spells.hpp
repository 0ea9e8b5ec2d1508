/// A party member's spell or item at its turn in the action phase: the cast
/// is paid, then its effect runs unless the battle square seals spells, and
/// the member's command is done. A spell that took the party away ends the
/// battle on the spot.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Whether the cast just made left the battle's way out in
/// `pb::kSpellOrItem`: the party sent to the town or moved away.
bool spellEndedBattle(const data::Tables& t);

/// The member in party slot row `slotRow` (0-7) casts the spell of its
/// command (units digit 2).
void castMemberSpell(Context& ctx, const magic::Spells& spells, int slotRow);

}  // namespace tarno::battle
