/// The effect conditions of an item: for each of its thirteen powers
/// whether it works only while the item is equipped (shown 0) or already
/// while it is carried (shown 1). One screen of switches flips them for the
/// current item; its all-items mode sets one of them alike in every item.
#pragma once

#include <string>

#include "core/context.hpp"
#include "platform/geometry.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::item {

/// The effect-condition screen for `item` (1-360, item 1 too), until "0" or
/// the back button. Returns whether the last input was a key (true) or a
/// click, for the caller's next way of input. The screen still shows the
/// switches; the caller draws its own again.
bool editEffectConditions(Context& ctx, int item);

/// The button with which a field editor's screen opens the effect
/// conditions: its outline, the click area with its key, and its label
/// (CP932) in graphic text of colour 13 from the pixel `labelAt`.
ui::MenuEntry effectsButton(platform::Rect outline, ui::ClickArea area, std::string label, platform::Point labelAt);

}  // namespace tarno::editor::item
