/// A party member's spell or item at its turn in the action phase: a spell
/// is paid (a miracle announced and chosen before), an item may break, then
/// the effect runs unless the battle square seals spells, and the member's
/// command is done. A spell that took the party away ends the
/// battle on the spot.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Whether the cast just made left the battle's way out in
/// `pb::kSpellOrItem`: the party sent to the town or moved away.
bool spellEndedBattle(const data::Tables& t);

/// The announcement of a miracle by the member in party slot row `slotRow`
/// (0-7) and the choice of its effect (`pb::kMiracleEffect`), before the
/// miracle is paid for or worked; rows 7-15 are blanked after it from
/// column 12.
void miraclePrompt(Context& ctx, int slotRow);

/// The member in party slot row `slotRow` (0-7) casts the spell of its
/// command (units digit 2); a miracle is announced and chosen first, and
/// worked unless the square seals spells.
void castMemberSpell(Context& ctx, const magic::Spells& spells, int slotRow);

/// The member in party slot row `slotRow` uses the item of its command
/// (item slot × 10 + 4): one draw of the item's break chance, then its
/// stored spell, free of every cost, unless the battle square seals spells;
/// a miracle is announced and chosen only where spells work.
void useMemberItem(Context& ctx, const magic::Spells& spells, int slotRow);

}  // namespace tarno::battle
