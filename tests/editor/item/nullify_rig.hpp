// The item editor on item 2 of the hand-made scenario, run through a script
// after a change to the tables, and what its screens show afterwards.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "editor/item/item_rig.hpp"

namespace tarno::test {

/// Item 2 picked on the first page of the picker.
inline platform::Script onItem2() { return platform::Script().click(60, 27); }

struct NullifyRig : ItemRig {
  using Change = std::function<void(data::Tables&)>;
  explicit NullifyRig(platform::Script script, const Change& setup = {}) : ItemRig(std::move(script)) {
    if (setup) setup(*tables);
    edit();
  }
  int cell(int field) { return static_cast<int>(tables->ItemTable(2, field).value()); }
  bool startsAt(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  bool onChoices() { return startsAt(30, 5, "どちらを変更しますか ?"); }
  bool onRate() { return startsAt(15, 2, "どのくらいの確率で呪文を無効化しますか ?"); }
  bool onSpells() { return startsAt(2, 22, "どの呪文を無効化しますか ?"); }
  bool onEditScreen() { return startsAt(0, 0, "Item  No   2"); }
};

}  // namespace tarno::test
