/// The grid behind the battle's item command and the test of the item
/// chosen. The m-th carried item (a slot whose item number is not 0, in slot
/// order) stands at place m and answers to key or click m, so that a hole an
/// item broken into nothing left neither shows nor hides the items behind
/// it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/tables.hpp"
#include "ui/menu.hpp"

namespace tarno::battle {

/// One button per carried item of roster row `row` (at most ten), its
/// number before it and its name as shown on it; the entry's key is the
/// number.
std::vector<ui::MenuEntry> itemButtons(const data::Tables& t, int row);

/// The grid's back button, with its label on the prompt's row.
const ui::MenuEntry& itemBack();

/// The number a key names on a grid of `count` items: 0 for back ("0", "o",
/// "O"), a digit 1-9 up to `count`; nothing for any other key, so a tenth
/// item is taken by a click only.
std::optional<int> itemOfKey(std::string_view key, int count);

/// The number a click at (x, y) names: 0 on the back button, m on the
/// button of item m within the grid's band; nothing elsewhere.
std::optional<int> itemAt(std::span<const ui::MenuEntry> buttons, int x, int y);

/// What the item in `slot` of roster row `row` may do in battle.
struct ItemUse {
  enum class Verdict {
    kAccepted,
    kNoSpell,      ///< casts nothing the battle offers: refused without a word
    kNotEquipped,  ///< its spell works only while equipped, and it is not
  };
  Verdict verdict;
  int spell = 0;  ///< the spell it casts, when accepted
};
ItemUse itemUse(const data::Tables& t, int row, int slot);

}  // namespace tarno::battle
