/// The miracle kind (15 of either school): how the miracle comes about (a
/// fixed one, one drawn from a range, or one the caster chooses from the head
/// of the list), then the miracle, the range or the pool and its count, each
/// on the miracle list. Its screens, each described once as data that draws
/// it and is hit-tested.
#pragma once

#include <vector>

#include "data/tables.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::spell {

/// The three mode buttons, keys "1"-"3"; a click counts from y 399 across
/// x 24-616, the gaps between the buttons split at x 216 and 425.
std::vector<ui::MenuEntry> miracleModeMenu();
/// The one caption that names the three modes over their buttons.
ui::MenuCaption miracleModeCaption();

/// The list screen's rows, miracle 1-38 in order: each row hit-tested whole,
/// whether its button stands or not. Buttons stand for 1-10, 37 and 38
/// always; for the others while the miracle may happen, except that the
/// three class groups need only the spells to be in no branches.
std::vector<ui::MenuEntry> miracleListMenu(const data::Tables& t);

/// Whether miracle 1-38 may not be stored at all: a class change while the
/// spells are split into branches.
bool miracleRefusedByBranches(const data::Tables& t, int miracle);

/// Whether a range of miracles from `first` to `last` holds one that may
/// happen.
bool rangeHoldsUsableMiracle(const data::Tables& t, int first, int last);

/// The count's buttons 2-5, keys "2"-"5"; those above `poolEnd` are not
/// drawn, yet a click there is taken (and refused by the count).
std::vector<ui::MenuEntry> miracleCountMenu(int poolEnd);

}  // namespace tarno::editor::spell
