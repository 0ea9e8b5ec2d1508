/*
 * Works out a member's spell resistance from the carried items and the slot's battle value, and
 * supplies the level gaps and dice for spell effects. resistanceSum asks protects about each cell,
 * and protects relies on carriedItem and equipped, which read the item number and the equipped
 * digit out of the same cell.
 */
#include "magic/resistance.hpp"

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "party/slots.hpp"

namespace tarno::magic {
namespace {

namespace adv = data::adventurers;
namespace ba = data::battle;
namespace items = data::items;

constexpr int kLastItem = 360;

}  // namespace

int carriedItem(double cell) {
  // The last three digits name the item and the thousands digit tells whether it is equipped: 2045
  // is item 45, equipped.
  const int item = num::mod(cell, 1000);
  return item >= 1 && item <= kLastItem ? item : 0;
}

bool equipped(double cell) { return data::digits::digit(cell, data::digits::kThousandsDigit) != 0; }

bool protects(const data::Tables& t, double cell, int effect) {
  const int item = carriedItem(cell);
  // Item 0 is ruled out first, so the item tables are not read for an empty slot.
  return item != 0 && (items::worksWhenCarried(t, item, effect) || equipped(cell) || items::isBelonging(t, item));
}

int resistanceSum(const data::Tables& t, int slot, int spell) {
  const int row = party::memberRow(t, slot);
  int sum = 0;
  for (int k = 1; k <= data::settings::itemSlots(t); ++k) {
    const double cell = t.CharacterTable(row, adv::field::kFirstItemSlot + k - 1);
    if (!protects(t, cell, items::kSpellNullification)) continue;
    const int item = carriedItem(cell);
    if (items::spellNullification(t, item)) sum += items::spellNullificationChance(t, item);
    // Assigned, not added: a chance of 15, then a nullifying item, then a chance of 10 give 15,
    // 20000 and 20010.
    if (items::nullifiedSpell(t, item) == spell) sum = kNullified;
  }
  const int condition = num::whole(t.CharacterTable(row, adv::field::kCondition));
  if (adv::condition::canAct(condition)) sum += ba::slotValue(t, slot - 1, ba::slot::kSpellResistance);
  return sum;
}

int monsterTargetGap(const data::Tables& t, int group, int casterRow) {
  // Target minus caster, as in memberTargetGap, so a positive gap means the target has the higher
  // level.
  return data::monsters::level(t, ba::groupMonster(t, group)) - adv::level(t, casterRow);
}

int memberTargetGap(const data::Tables& t, int slot, int casterGroup) {
  return adv::level(t, party::memberRow(t, slot)) - data::monsters::level(t, ba::groupMonster(t, casterGroup));
}

int rollDice(Random& random, int faces, int count) {
  int sum = 0;
  // Adding 1 before rounding down makes the lowest face 1: with 6 faces a draw of 0.5 gives 4. A
  // count below 1 gives 0 and takes no draw.
  for (int i = 1; i <= count; ++i) sum += num::intFloor(random.next() * faces + 1);
  return sum;
}

}  // namespace tarno::magic
