/// The choice screens of the magic kinds, each one description that draws
/// it and is hit-tested, and the code the monsters' cancel chance is stored as.
#pragma once

#include <vector>

#include "data/tables.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::spell {

/// Annihilation's fifteen monster types, "1"-"9" and "A"-"F" (either case).
std::vector<ui::MenuEntry> monsterTypeMenu(const data::Tables& t);
/// Death's type spared, one row per type and "G" for none, taking clicks
/// two pixels beyond the list's frame on either side.
std::vector<ui::MenuEntry> immuneTypeMenu(const data::Tables& t);
/// The seven sets of special abilities taken away, on the prompt rows.
std::vector<ui::MenuEntry> specialsMenu();
/// The five states a monster may be changed into.
std::vector<ui::MenuEntry> stateMenu();
/// The eight chances that a monster cancels its raised armour.
std::vector<ui::MenuEntry> cancelChanceMenu();
/// The stored code of cancel choice 1-8: 1 never (0), 5 normal (1), any
/// other its own number.
int cancelChanceOf(int choice);

}  // namespace tarno::editor::spell
