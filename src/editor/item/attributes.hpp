/// The field editors of the sheet's right column: the curse, the rarity,
/// a weapon's attack range, the weight and the protection against each
/// monster type. The switches flip as the sheet shows them; each editor
/// goes on at the edit screen.
#pragma once

#include "core/context.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// Field 53: the curse, "あり" (any part above 10000) off, "なし" on.
ItemStep switchCurse(Context& ctx, ItemState& state);

/// Field 54: the rarity 0-9, on ten buttons or by its digit.
ItemStep editRarity(Context& ctx, ItemState& state);

/// Field 46: a weapon's range, "遠距離" to near and back; an item that is
/// no weapon is left as it was.
ItemStep switchRange(Context& ctx, ItemState& state);

/// Field 47: the weight 0-99, typed after a key or on the grid after a click.
ItemStep editWeight(Context& ctx, ItemState& state);

/// Fields 55-69: the protection against monster type 1-15, "Yes" (exactly
/// 1) to off, anything else to on.
ItemStep switchMonsterType(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
