/// The rules of casting from the character screen and of using an item's
/// spell or power there: what may be cast where, whom it aims at, which
/// miracles do nothing outside battle, the price in experience, the break
/// roll and how a spell that moved the party ends the screen. Pure
/// functions over the tables.
#pragma once

#include <cstdint>
#include <optional>

#include "character/character_screen.hpp"
#include "data/tables.hpp"

namespace tarno::character {

/// Whether the party is in the town: the game stores 0 there and floor ×
/// 100 + facing on a floor, so everything below 100 counts.
bool partyInTown(const data::Tables& t);

/// Whether a spell takes no effect where the party stands: only on a floor,
/// on a sealed square or a sealed floor.
bool spellsSealedForParty(const data::Tables& t);

/// Whether `spell` of effect kind `kind`, chosen from the caster's list,
/// may not be cast outside battle (`town`: in the town, where fewer may).
bool castRefused(int spell, int kind, bool town);

/// The same for the spell an item holds, which allows less in the town.
/// A miracle spell (kind 15) is never refused.
bool itemSpellRefused(int spell, int kind, bool town);

/// Whom a spell aims at.
enum class Aim {
  Chosen,   ///< the user chooses a member
  Miracle,  ///< a miracle is chosen and worked
  Nobody,   ///< no target: the whole party, or no one
  Caster,   ///< the caster himself
};

/// The aim of `spell` of kind `kind` whose reach (`SpellTable` field 3) is `reach`.
Aim aimOf(int spell, int kind, int reach);

/// Whether miracle `miracle` does nothing outside battle here: those that
/// act on the monsters or the battle, and the return to the town while the
/// party is in it.
bool miracleSkipped(int miracle, bool town);

/// The experience at which roster row `row`'s present level begins: 0 at
/// level 1 (and below), so that a caster brought down to level 1 cannot
/// rise again at once.
std::int32_t levelStartExperience(const data::Tables& t, int row);

/// Whether an item whose break chance is `chance` percent breaks on the
/// draw `draw` in [0, 1).
bool itemBreaks(int chance, double draw);

/// How the screen ends on leaving after casts whose last out-code was
/// `code`: in rock, above the surface, or nothing to say (the caller then
/// looks at where the party is).
std::optional<ScreenEnd> endOfLastCode(int code);

}  // namespace tarno::character
