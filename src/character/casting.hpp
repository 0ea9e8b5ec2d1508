/// Casting a spell from the character screen: the spellbook's school and
/// list, the refusals outside battle, the question before a cast that costs
/// a level or the spell, the target, the cast and its price. Also what a
/// spell that moved the party does to the screen, which an item's spell
/// shares.
#pragma once

#include <optional>

#include "character/character_screen.hpp"
#include "character/commands.hpp"
#include "core/context.hpp"
#include "magic/spellbook.hpp"
#include "magic/spells.hpp"

namespace tarno::character {

/// What a cast or an item's use leaves the screen: the out-code the spell
/// left in `pb::kSpellOrItem` (the spell itself when it left none), and the
/// end when the screen ends at once.
struct SpellCommandEnd {
  int code = 0;
  std::optional<ScreenEnd> end = std::nullopt;
};

/// Lets `caster` cast from the spellbook until a cast or back.
SpellCommandEnd castFromSpellbook(Context& ctx, Member caster, const magic::Spells& spells);

/// What a click at (x, y) names on the list of `listed` entries laid out in
/// `cells`: 0 for back, n for entry n; nothing elsewhere.
std::optional<int> listEntryAt(int x, int y, int listed, magic::ListCells cells);

/// After a spell of effect kind `kind` that left `code`: a party put into
/// rock ends the screen; after a teleport (kind 14 of either school) the
/// screen is cleared and a party above the surface (after its message and
/// wait), moved, or now in the town ends it too.
std::optional<ScreenEnd> endAfterSpell(Context& ctx, int code, int kind);

}  // namespace tarno::character
