/// Who may equip what: the alignment, sex and race restrictions with their
/// penalties, the class bar, and the holding power that weapons and shields
/// share. The character screen's equipping, the battle's change of weapon,
/// the battle's item powers and the shop's equip mark all read this one rule.
#pragma once

#include <array>

#include "data/tables.hpp"

namespace tarno::party {

/// What one restriction does to a member: nothing, it bars the item (the
/// item cannot be equipped), or the item may be equipped and then curses.
enum class Penalty { kNone, kBar, kCurse };

/// The restrictions of one item for one member, in the order the equipping
/// lists test them: alignment, sex, race; then the class bar.
struct Restrictions {
  std::array<Penalty, 3> inOrder{Penalty::kNone, Penalty::kNone, Penalty::kNone};
  bool classBarred = false;

  Penalty alignment() const { return inOrder[0]; }
  Penalty sex() const { return inOrder[1]; }
  Penalty race() const { return inOrder[2]; }
  /// Whether an alignment, sex or race restriction applies at all.
  bool anyApplies() const;
  /// Whether one of them curses the member while the item is on.
  bool curses() const;
  /// Whether the item can never be equipped: a bar or the class bar.
  bool bars() const;
};

/// The restrictions of `item` for roster row `row`, each only where the
/// scenario uses its rule. Alignment: `SystemSettings` 3 is 1 and the item
/// names alignments; the tens digit's value-1 bit set bars, clear curses.
/// Sex: `SystemSettings` 34 is 1 and the item is for one sex; the value-2
/// bit set curses, clear bars. Race: `SystemSettings` 2 is 0 and the race
/// mask holds the member's race; the value-4 bit set curses, clear bars.
Restrictions restrictionsFor(const data::Tables& t, int row, int item);

/// The units of holding power of roster row `row`: 2 when the scenario uses
/// no races, else its race's (codes 0-4 give 2, 3, 4, 0, 1).
int holdingPower(const data::Tables& t, int row);

/// The units of holding power `item` takes: 2 for a large weapon or shield,
/// 1 for an ordinary one.
int holdingUnits(const data::Tables& t, int item);

/// The load that the weight test of equipping weighs for roster row `row`:
/// the items on (equipped, cursed or not), and every carried item as well
/// when the scenario counts everything.
int equippedLoad(const data::Tables& t, int row);

/// Whether equipping must keep roster row `row` within its limit: the
/// scenario weighs items and forbids a load above the limit (ability 1 times
/// the carrying factor; equal passes). False when the load passes.
bool overWeightLimit(const data::Tables& t, int row);

}  // namespace tarno::party
