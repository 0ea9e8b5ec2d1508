/// The character screen's command menu described once: each command's
/// button, click area, key, label and whether the member may use it now, so
/// that what is drawn usable is exactly what the wait accepts.
#pragma once

#include <vector>

#include "character/commands.hpp"
#include "data/tables.hpp"
#include "ui/menu.hpp"

namespace tarno::character {

inline constexpr int kCommandCount = 8;
inline constexpr int kCastCommand = 1;
inline constexpr int kIdentifyCommand = 8;

/// Commands 1-8 (entry k - 1 is command k), then back. `backEnds` is set when
/// back ends the screen rather than returning to the member choice. A
/// member whose place is 0 is no longer in the party: every command is refused.
std::vector<ui::MenuEntry> commandMenu(const data::Tables& t, Member member, bool backEnds);

/// Whether the identify command stands in the menu at all.
bool identifyShown(const data::Tables& t);

}  // namespace tarno::character
