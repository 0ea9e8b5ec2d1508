/*
 * Copies a monster from one row to another, or resets a row, across `MonsterNames`, `MonsterTable`
 * and `ItemTable`. Both functions sweep fields 0-24, then treat fields 25 and 31 and the encounter
 * frequency one by one. Where a cell also holds digits of an item, the target row's old cell is
 * read first and those digits are merged into the new value.
 */
#include "data/fields/monster_slots.hpp"

#include <array>

#include "data/digits.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"

namespace tarno::data::monsters {
namespace {

using namespace digits;  // NOLINT: the group positions read best unqualified here

constexpr int kLastWholeField = 24;  ///< fields 0-24 go whole but for field 21's item pair
constexpr int kItemPairField = field::kItemNullifiedSpell;
constexpr int kItemUnitsField = field::kItemCorrosion;
constexpr int kBreathAndFriendliness = 31;

// The values are whole cells as stored: experience 1 is 1 − 30000 = −29999, and 8000 in field 3 is
// the pair 80, armour class 80 − 70 = 10.
constexpr std::array kBlankMonster{
    BlankField{0, -29999}, BlankField{1, 101}, BlankField{2, 101},  BlankField{3, 8000},
    BlankField{4, 100},    BlankField{5, 100}, BlankField{6, 100},  BlankField{7, 100},
    BlankField{8, 100},    BlankField{12, 1100}, BlankField{15, 1500}};

/// The monster's own groups of `source` over the row's own groups of `target`.
Single withItemPair(Single source, Single target) {
  return withPair(source, kHundredsPair, pair(target, kHundredsPair));
}
Single withItemUnits(Single source, Single target) { return withPair(source, kUnitsPair, pair(target, kUnitsPair)); }

}  // namespace

std::span<const BlankField> blankMonsterFields() { return kBlankMonster; }

void carryMonster(Tables& t, int from, int to) {
  for (const int column : {kTrueName, kUnidentifiedName}) t.MonsterNames(to, column) = t.MonsterNames(from, column);
  for (int f = 0; f <= kLastWholeField; ++f) {
    const Single source = t.MonsterTable(from, f);
    t.MonsterTable(to, f) = f == kItemPairField ? withItemPair(source, t.MonsterTable(to, f)) : source;
  }
  t.MonsterTable(to, kItemUnitsField) = withItemUnits(t.MonsterTable(from, kItemUnitsField), t.MonsterTable(to, kItemUnitsField));
  t.MonsterTable(to, kBreathAndFriendliness) = t.MonsterTable(from, kBreathAndFriendliness);
  // Goes through the getter and setter so that the item's lower digits in the same cell stay with
  // row `to`.
  setEncounterFrequency(t, to, encounterFrequency(t, from));
}

void blankMonster(Tables& t, int row) {
  constexpr int kAlways = 10;  ///< stored as 0
  for (const int column : {kTrueName, kUnidentifiedName}) t.MonsterNames(row, column).clear();
  for (int f = 0; f <= kLastWholeField; ++f) {
    t.MonsterTable(row, f) = f == kItemPairField ? withItemPair(0, t.MonsterTable(row, f)) : Single(0);
  }
  // Must follow the loop, which would set these fields back to 0. None of them is shared with an
  // item, so whole cells can be written.
  for (const BlankField& v : kBlankMonster) t.MonsterTable(row, v.field) = v.value;
  t.MonsterTable(row, kItemUnitsField) = withItemUnits(0, t.MonsterTable(row, kItemUnitsField));
  t.MonsterTable(row, kBreathAndFriendliness) = 0;
  setEncounterFrequency(t, row, kAlways);
}

}  // namespace tarno::data::monsters
