/// Using an item from the character screen: the spell it holds, or its
/// power, a miracle. Either use may break the item into its follow-on item.
#pragma once

#include "character/casting.hpp"
#include "character/commands.hpp"
#include "core/context.hpp"
#include "magic/spells.hpp"

namespace tarno::character {

enum class ItemUseKind { Spell, Power };

/// Lets `user` pick an item and use its spell or power, until a use or
/// back. A spell that moved the party ends the screen as a cast does, after
/// the item's break roll.
SpellCommandEnd useItem(Context& ctx, Member user, ItemUseKind use, const magic::Spells& spells);

/// Whether the item in `slot` of roster row `row` may be used for `use`
/// where it is: equipped (cursed too), a belonging, or allowed to work
/// while only carried.
bool usableWhereCarried(const data::Tables& t, int row, int slot, ItemUseKind use);

}  // namespace tarno::character
