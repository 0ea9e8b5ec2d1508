/// The pickers the floor-event dialogs share: a page of the item list with
/// its next-page button, the item picked from it by click, and the facings
/// a message or picture square acts in.
#pragma once

#include <optional>

#include "core/context.hpp"
#include "editor/map/map_state.hpp"

namespace tarno::editor::map {

/// The item list's page `state.itemPage` over rows 0-19, the strip below it
/// cleared and the next-page button drawn. Leaves text colour 6.
void itemPage(Context& ctx, const MapState& state);

/// Waits for a click on an item of the page shown (its number), on "無し"
/// when `offerNone` (0), or on the next-page button (the page advanced,
/// 2 to 0, and nothing chosen: the caller shows the page and asks again).
/// Keys are not taken.
std::optional<int> itemPick(Context& ctx, MapState& state, bool offerNone);

/// "どの方向を向いている時に 表示しますか ?" with the fifteen facing sets;
/// the choice 1-15 by key ("1"-"9", "A"-"F" either case) or click.
int facingPick(Context& ctx);

}  // namespace tarno::editor::map
