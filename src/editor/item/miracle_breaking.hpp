/// The field editors of an item's special power and of its breaking: the
/// miracle the power works, the chance that the item then breaks, and the
/// item it turns into when it breaks (after its spell or its power). Each
/// changes the current item only and goes on at the edit screen.
#pragma once

#include <string>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "editor/item/item_editor.hpp"

namespace tarno::editor::item {

/// What the miracle editor makes of miracle 0-38 chosen for a power: taken;
/// refused, the list standing; or refused with the list drawn afresh (a
/// class of a skill group none of whose classes is in use).
enum class MiracleVerdict { Taken, Refused, RefusedAfresh };

/// 0 (no miracle) is always taken; the battle's miracles 1, 2 and 6 never
/// are; every other one while the scenario lets it happen.
MiracleVerdict judgePowerMiracle(const data::Tables& t, int miracle);

/// The stored miracle as "現在は " shows it (CP932): "なし" for 0, the number
/// as numbers are printed below 10, else its key, "\" for 38 and above.
std::string currentMiracleText(int miracle);

/// Field 34: the miracle, clicked or keyed on the miracle list, which also
/// opens the effect conditions; the break chance is kept.
ItemStep editPowerMiracle(Context& ctx, ItemState& state);

/// Field 35: the chance, 0-100, that the item breaks once its power is used;
/// the miracle is kept.
ItemStep editPowerBreakChance(Context& ctx, ItemState& state);

/// Field 36: the item 1-360 the item becomes when it breaks, clicked on the
/// list pages from page 0; "取り消し" keeps it. The weight is kept.
ItemStep editFollowOnItem(Context& ctx, ItemState& state);

}  // namespace tarno::editor::item
