/// The field editors of what an item does for its bearer in combat: the
/// ability it changes and by how much, the change of the attack count and
/// the critical hit with its frequency. Each goes on at the edit screen.
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// Field 31: the ability (one in use, stored at once), then the amount
/// −20 to 20 in the way the ability was chosen: typed after a key (out of
/// range: the ability is asked again), on the signed grid after a click.
ItemStep editAbilityBonus(Context& ctx, ItemState& state);

/// Field 50: the change of the attack count, −10 to 30.
ItemStep editAttackCount(Context& ctx, ItemState& state);

/// Field 51: the critical hit switched as the sheet shows it; switched on,
/// its frequency 1-4 is asked, with the effect conditions on "5".
ItemStep editCriticalHit(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
