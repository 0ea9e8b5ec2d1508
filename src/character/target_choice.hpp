/// The choice of the member a spell is for, when casting from the
/// character screen or using an item's spell there: the party panel with a
/// button per member, and back.
#pragma once

#include <optional>
#include <vector>

#include "character/casting_rules.hpp"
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

/// The row a spell cast by `casterRow` is aimed at: the member chosen, the
/// caster, or 0 for a spell aimed at nobody (or a miracle); nothing when the
/// choice went back.
std::optional<int> aimedRow(Context& ctx, Aim aim, int casterRow);

}  // namespace tarno::character
