// Tables of a new scenario with a few members and items set cell by cell, for
// the party routines; plus a headless screen to draw on.
#pragma once

#include <memory>
#include <string>

#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/tables.hpp"
#include "editor/new_scenario.hpp"
#include "support/headless_fixture.hpp"

namespace tarno::test {

struct ItemSpec {
  int kind = 6;
  int armourClass = 0;
  int hpPerStep = 0;
  int bonus = 0;
  int ability = 0;
  int weight = 0;
  bool onlyEquipped = false;
};

struct PartyFixture {
  PartyFixture() {
    data::setBuiltinWords(*tables);
    editor::setNewScenarioTables(*tables, 1, 0, random);
    t.SystemSettings(37) = 8;
    t.SystemSettings(14) = 49;
    for (int cell = 4; cell <= 11; ++cell) t.SystemSettings(cell) = 1;
  }

  void item(int i, const ItemSpec& s) {
    t.ItemTable(i, 0) = s.kind + 100 * (s.armourClass + 50);
    t.ItemTable(i, 5) = s.hpPerStep + 50;
    t.ItemTable(i, 6) = s.bonus + 50;
    t.ItemTable(i, 7) = s.ability;
    t.ItemTable(i, 13) = s.weight;
    t.ItemTable(i, 26) = s.onlyEquipped ? 2048 : 0;
  }

  /// Roster row `row` as a fit member of slot `slot` (the count grows to it).
  void member(int slot, int row, const std::string& utf8Name = "", int identity = 200, int level = 1) {
    t.CharacterNames(row) = sjis::fromUtf8(utf8Name.empty() ? "M" + std::to_string(row) : utf8Name);
    t.CharacterTable(row, 0) = 1;
    t.CharacterTable(row, 1) = identity;
    t.CharacterTable(row, 2) = level;
    t.CharacterTable(row, 4) = 10;
    t.CharacterTable(row, 5) = 10;
    for (int f = 10; f <= 13; ++f) t.CharacterTable(row, f) = 1010;
    t.PartyState(slot) = row + 1;
    if (t.PartyState(0) < slot) t.PartyState(0) = slot;
  }

  /// Item slot n (1-8) of `row`: item `i` in equip state `state`.
  void carry(int row, int n, int i, int state) { t.CharacterTable(row, 13 + n) = 1000 * state + i; }

  double stat(int slot, int field) { return t.PartySlotStats(slot - 1, field); }

  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  Random random{1};
};

/// A party fixture with a headless screen.
struct PartyScreenFixture : PartyFixture {
  platform::Screen& screen() { return rig.platform.screen(); }
  std::string row(int r) { return screen().rowUtf8(r); }
  HeadlessRig rig;
};

}  // namespace tarno::test
