/// The choice of the member a spell is for, when casting from the
/// character screen or using an item's spell there: the party panel with a
/// button per member, and back.
#pragma once

#include <optional>
#include <vector>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::character {

/// The choice described once: back (key "0"), then one button per member,
/// key "1" up, over the panel's rows.
std::vector<ui::MenuEntry> targetMenu(int members);

/// Draws the question, the buttons, the party panel and the numbers up to
/// the largest party, and waits. Returns the place chosen (1 up), every
/// member allowed, fallen ones and the caster too, after erasing the
/// question; or nothing for back, after erasing the choice.
std::optional<int> chooseSpellTarget(Context& ctx);

}  // namespace tarno::character
