/// The pickers the floor-event dialogs share: a page of the item list with
/// its next-page button, the item picked from it by click, and the facings
/// a message or picture square acts in.
#pragma once

#include <functional>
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

/// An item of the item pages, asked with `question` until one is clicked
/// (or "無し", 0, when offered): the page is shown and the question printed
/// again after every page turn.
int chooseItem(Context& ctx, MapState& state, bool offerNone, const std::function<void()>& question);

/// A number from 0 to `maximum` on the number picker: typed at (63, 7) when
/// the dialog was chosen by key, clicked on its grid otherwise; a typed
/// fraction counts down.
int pickAmount(Context& ctx, const MapState& state, int maximum);

/// A number typed on the prompt line at (`column`, `row`), rounded down;
/// judged as a real number, so a line of any length or exponent comes back
/// as a value the caller's range test refuses.
double typedWholeAt(Context& ctx, int column, int row);

/// "どちらにしますか ?": "1  常に表示する" (1) or "2  アイテムが有るとき
/// 表示" (2) on the cleared panel, by key or click (the gap between the
/// buttons splits at y 136).
int askDisplayCondition(Context& ctx, const MapState& state);

/// "どのアイテムを持っているとき表示しますか ?" on the item page last shown.
int askConditionItem(Context& ctx, MapState& state);

/// "どの方向を向いている時に 表示しますか ?" with the fifteen facing sets;
/// the choice 1-15 by key ("1"-"9", "A"-"F" either case) or click.
int facingPick(Context& ctx);

}  // namespace tarno::editor::map
