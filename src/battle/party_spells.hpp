/// A party member's spell or item at its turn in the action phase: a spell
/// is paid, an item may break, then the effect runs unless the battle
/// square seals spells, and the member's command is done. A spell that took the party away ends the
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

/// The member in party slot row `slotRow` uses the item of its command
/// (item slot × 10 + 4): one draw of the item's break chance, then its
/// stored spell, free of every cost, unless the battle square seals spells.
void useMemberItem(Context& ctx, const magic::Spells& spells, int slotRow);

}  // namespace tarno::battle
