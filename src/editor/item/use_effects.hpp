/// The field editors of what an item does outside plain fighting: the HP
/// change at every step, the spell cast on use and the chance that the
/// item then breaks. Each goes on at the edit screen; the first two offer
/// the effect conditions and start again after them.
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// Field 52: −30 to 30, typed after a key or on the signed grid after a
/// click, whose extra button opens the effect conditions.
ItemStep editHpPerStep(Context& ctx, ItemState& state);

/// Field 32: a spell in use of 1-80 or none, from the list of the spells:
/// typed (81: the effect conditions) or clicked.
ItemStep editUseSpell(Context& ctx, ItemState& state);

/// Field 33: the chance in percent, 0-100, that the item breaks on use.
ItemStep editUseBreakChance(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
