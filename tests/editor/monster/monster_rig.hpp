// The monster editor over a headless platform, started on tables of blank
// monsters as the main menu's "3" starts it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "../editor_rig.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/monster/monster_editor.hpp"
#include "platform/headless/script.hpp"

namespace tarno::test {

struct MonsterRig : EditorRig {
  explicit MonsterRig(platform::Script script) : EditorRig(std::move(script)) {
    tables->MonsterNames(0, 0) = sjis::fromUtf8("スライム");
    tables->MonsterNames(1, 0) = sjis::fromUtf8("ゴブリン");
  }

  /// Runs the editor; true when the author left it, false when the script
  /// ran out first.
  bool edit() {
    try {
      editor::monster::editMonsters(ctx);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  data::Tables& t() { return *tables; }
  /// `width` text columns of `row` from `column`, as UTF-8.
  std::string text(int column, int row, int width) {
    std::string cp932 = sjis::fromUtf8(this->row(row));
    cp932.resize(80, ' ');
    return sjis::toUtf8(cp932.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width)));
  }
  /// As many columns from (column, row) as `expected` takes.
  std::string shown(int column, int row, const std::string& expected) {
    return text(column, row, static_cast<int>(sjis::fromUtf8(expected).size()));
  }
  bool hasGraphicText(const std::string& text) {
    for (const std::string& g : graphicTexts()) {
      if (g == text) return true;
    }
    return false;
  }
};

/// The script that picks monster 1 on the selection page, then goes on.
inline platform::Script pickedFirst() { return platform::Script().click(60, 9); }

/// Monster 1 with `cell` in field `f` (and whatever `before` sets besides),
/// edited by `script` after the pick.
struct EditedMonster {
  EditedMonster(int f, double cell, const platform::Script& script,
                const std::function<void(data::Tables&)>& before = {})
      : rig(script) {
    rig.t().MonsterTable(0, f) = cell;
    if (before) before(rig.t());
    rig.edit();
  }
  double at(int f) { return rig.t().MonsterTable(0, f); }
  MonsterRig rig;
};

/// Monster 1 picked, then `key` and the typed `lines`.
inline platform::Script keyedAfterPick(const char* key, std::initializer_list<const char*> lines = {}) {
  platform::Script s = pickedFirst().key(key);
  for (const char* l : lines) s.line(l);
  return s;
}

}  // namespace tarno::test
