/// The spell editor's menus, each described once: the list's three buttons
/// and the command menu of a spell. The same description draws the menu and
/// tells what a key or a click chooses.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/tables.hpp"
#include "editor/spell/spell_rules.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::spell {

/// An entry whose button is the box from (left, top) to (right, bottom) and
/// whose click area is `area`; the label and the rest as the caller sets them.
ui::MenuEntry entryOn(int left, int top, int right, int bottom, ui::ClickArea area);

/// The list's buttons: the other page, the highest level and the way out.
/// Their click areas reach from their top edge to the surface's foot.
std::vector<ui::MenuEntry> listButtons();
/// The one caption that labels the three buttons.
ui::MenuCaption listCaption();

/// A key on the list: "0", "O", "o" leave; "L", "l" the highest level; "M",
/// "m" the other page; "1"-"9" and "A"-"K" (either case) a row.
std::optional<ListChoice> listChoiceOfKey(std::string_view key, Page page);
/// A click on the list: the three buttons, then the row bands of the name
/// column from (13, 18) to (165, 377).
std::optional<ListChoice> listChoiceOfClick(int x, int y, Page page);

/// The command menu of `spell`: commands 1-9 on two rows, "A" and "0"; each
/// lit with its button while `commandOffered`, dim without one otherwise.
std::vector<ui::MenuEntry> commandMenu(const data::Tables& t, int spell);
/// The command a key names (0-10); a refused one is still named.
std::optional<int> commandOfKey(std::string_view key);
/// The command whose area holds a click; a refused one is still named.
std::optional<int> commandOfClick(int x, int y);

}  // namespace tarno::editor::spell
