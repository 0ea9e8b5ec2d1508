/// The edit screen: the header, the field boxes and the five menu boxes as
/// one entry list, the sheet with its pictures, the decoding of a key or a
/// click, and the gate; then the dispatch to the chosen field's editor.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "editor/monster/monster_editor.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::monster {

enum class Action { Leave, Next, Previous, Select, Slots, Field };

/// A decoded key or click: a menu action, or field 1-45.
struct ScreenChoice {
  Action action;
  int field = 0;
  KeyMode mode = KeyMode::Click;
  bool operator==(const ScreenChoice&) const = default;
};

/// The menu's five boxes, then the 45 fields' boxes, as drawn for `monster`:
/// a field refused now is undrawn yet still hit-tested. Menu "0" takes the
/// whole top strip (x 0-308, y 0-17), the picture rows x 330-514.
std::vector<ui::MenuEntry> screenEntries(const data::Tables& t, int monster);

/// What a key chooses ("0"-"4" the menu, "5"-"9" fields 1-5, letters of
/// either case 6-31, the symbols 32-45); nothing for any other key.
std::optional<ScreenChoice> choiceOfKey(std::string_view key);
/// What a click at (x, y) chooses; nothing between the columns, left of the
/// left column, right of the right one and between the menu boxes.
std::optional<ScreenChoice> choiceAt(int x, int y);

/// The edit screen drawn, waited on until a menu action or an offered field
/// comes; a refused field waits again with the screen untouched.
MonsterStep editScreen(Context& ctx, MonsterState& state, ScreenChoice& chosen);

/// The chosen field's editor, on the edit screen as drawn or on the bare
/// sheet as the field asks.
MonsterStep editField(Context& ctx, MonsterState& state, const ScreenChoice& chosen);

/// The selection page: the monster clicked becomes the current one;
/// "戻る" leaves the editor.
MonsterStep selectMonster(Context& ctx, MonsterState& state);

/// The copy-target page: the row clicked, or nothing for "取り消し".
std::optional<int> pickCopyTarget(Context& ctx, MonsterState& state);

/// The companion's page and, once a monster is clicked, its chance.
MonsterStep editCompanion(Context& ctx, MonsterState& state, KeyMode mode);

}  // namespace tarno::editor::monster
