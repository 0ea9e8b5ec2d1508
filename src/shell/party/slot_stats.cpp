#include "shell/party/slot_stats.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "shell/party/slots.hpp"

namespace tarno::shell::party {
namespace {

namespace dg = data::digits;

constexpr int kFirstItemField = data::adventurers::field::kFirstItemSlot;
constexpr int kMaxItemSlots = 10;
constexpr int kBelonging = 6;
constexpr int kEquippedOnlyBit = 2048;

/// The number of item fields of a member's record, held within the record
/// even when a damaged rule cell says otherwise.
int itemSlots(const data::Tables& t) { return std::clamp(data::settings::itemSlots(t), 0, kMaxItemSlots); }

int kindOf(const data::Tables& t, int item) { return dg::digit(t.ItemTable(item, 0), dg::kUnitsDigit); }
int weightOf(const data::Tables& t, int item) { return dg::pair(t.ItemTable(item, 13), dg::kUnitsPair); }
int armourClassChangeOf(const data::Tables& t, int item) { return dg::pair(t.ItemTable(item, 0), dg::kHundredsPair) - 50; }

/// The slot field an equipped item of `kind` fills; 0 for a belonging.
int fieldOfKind(int kind) {
  switch (kind) {
    case 8: return stat::kWeapon;
    case 9: return 6;
    case 7: return stat::kShoes;
    case kBelonging: return 0;
    default: return stat::kWeapon + kind;
  }
}

/// Step k of the agility loss: stored as code - 10 for codes 10-20 and as
/// code + 10 for codes 1-9.
int agilityLossStep(const data::Tables& t) {
  const int k = dg::pair(t.SystemSettings(90), dg::kTensDigit);
  return k < 11 ? k + 10 : k - 10;
}

/// Ability 4 drops by the steps of the weight over the limit, to no less
/// than 1. A limit of 0 leaves no room at all: the ability falls to 1.
void weightPenalty(data::Tables& t, int slotRow, int row, int carried) {
  const int limit = dg::pair(t.CharacterTable(row, 10), dg::kHundredsPair) * num::mod(t.SystemSettings(70), 100);
  if (carried <= limit) return;
  Single& agility = t.PartySlotStats(slotRow, stat::kFirstAbility + 4);
  if (limit <= 0) {
    agility = 1;
    return;
  }
  const double step = limit * agilityLossStep(t) / 20.0;
  const int loss = num::intFloor((carried - limit - 1) / step) + 1;
  agility = agility - loss;
  if (agility < 1) agility = 1;
}

/// A class with both the thief and the fighting skill that wears nothing
/// gets its armour class from its level.
void classRule(data::Tables& t, int slotRow, int row, bool wearsEquipment) {
  const int levelsPerStep = dg::digit(t.SystemSettings(73), dg::kThousandsDigit);
  if (levelsPerStep <= 0 || wearsEquipment) return;
  const double classCell = t.ClassTable(dg::pair(t.CharacterTable(row, 1), dg::kUnitsPair), 0);
  if (dg::digit(classCell, dg::kTensDigit) != 1 || dg::from(classCell, dg::kTenThousandsDigit) != 1) return;
  const int level = dg::below(t.CharacterTable(row, 2), 3);
  t.PartySlotStats(slotRow, stat::kArmourClass) = 8 - level / levelsPerStep;
}

void capAbilities(data::Tables& t, int slotRow, int row) {
  const int setting = static_cast<int>(std::lround(t.SystemSettings(14).value()));
  const int race = dg::digit(t.CharacterTable(row, 1), dg::kThousandsDigit);
  for (int k = 0; k < 8; ++k) {
    const double cap = setting <= 49 ? setting : setting - 50 + t.RaceTable(race, k + 1);
    Single& ability = t.PartySlotStats(slotRow, stat::kFirstAbility + k);
    if (ability > cap) ability = cap;
  }
}

void rebuildSlot(data::Tables& t, int slot) {
  const int row = memberRow(t, slot);
  const int r = slot - 1;
  for (int f = 3; f <= 20; ++f) t.PartySlotStats(r, f) = 0;
  t.PartySlotStats(r, 22) = 0;
  t.PartySlotStats(r, 23) = 0;
  t.PartySlotStats(r, stat::kShoes) = 0;

  // A switched-off ability reads its partner in the same field.
  for (int k = 0; k < 8; ++k) {
    const int shown = t.SystemSettings(4 + k) == 0 ? (k ^ 1) : k;
    const double cell = t.CharacterTable(row, 10 + k / 2);
    t.PartySlotStats(r, stat::kFirstAbility + k) = dg::pair(cell, shown % 2 == 0 ? dg::kHundredsPair : dg::kUnitsPair);
  }

  const int weightRule = dg::digit(t.SystemSettings(55), dg::kUnitsDigit);
  const bool weightLowersAgility = dg::digit(t.SystemSettings(56), dg::kUnitsDigit) == 2;
  bool wearsEquipment = false;
  int carried = 0;
  t.PartySlotStats(r, stat::kArmourClass) = 10;
  for (int f = kFirstItemField; f < kFirstItemField + itemSlots(t); ++f) {
    const double v = t.CharacterTable(row, f);
    if (v == 0) continue;
    const int item = dg::below(v, 3);
    if (dg::digit(v, dg::kThousandsDigit) == 1) {
      const int field = fieldOfKind(kindOf(t, item));
      if (field != 0) {
        wearsEquipment = true;
        t.PartySlotStats(r, field) = item;
      }
      if ((weightRule == 1 || weightRule == 2) && weightLowersAgility) carried += weightOf(t, item);
      t.PartySlotStats(r, stat::kArmourClass) = t.PartySlotStats(r, stat::kArmourClass) + armourClassChangeOf(t, item);
    } else if (weightRule == 2 && weightLowersAgility) {
      carried += weightOf(t, item);
    }
  }
  t.PartySlotStats(r, stat::kEquipmentArmourClass) = t.PartySlotStats(r, stat::kArmourClass);

  weightPenalty(t, r, row, carried);
  classRule(t, r, row, wearsEquipment);

  constexpr std::array<int, 7> kEquipmentFields{3, 4, 5, 6, 7, 8, stat::kShoes};
  for (int field : kEquipmentFields) {
    const int item = static_cast<int>(std::lround(t.PartySlotStats(r, field).value()));
    if (item == 0) continue;
    const int ability = dg::digit(t.ItemTable(item, 7), dg::kUnitsDigit);
    Single& target = t.PartySlotStats(r, stat::kFirstAbility + ability);
    target = target + (dg::pair(t.ItemTable(item, 6), dg::kUnitsPair) - 50);
  }

  capAbilities(t, r, row);
  for (int k = 0; k < 8; ++k) {
    Single& ability = t.PartySlotStats(r, stat::kFirstAbility + k);
    ability = ability + t.PartySlotStats(r, stat::kFirstIncrease + k);
  }
}

bool holdsKey(const data::Tables& t, int slot) { return t.PartyState(slot) == t.PartySortKey(slot - 1); }

}  // namespace

HpChange itemHpChange(const data::Tables& t, int row) {
  HpChange change;
  for (int f = kFirstItemField; f < kFirstItemField + itemSlots(t); ++f) {
    const double v = t.CharacterTable(row, f);
    const int item = dg::below(v, 3);
    const bool onlyEquipped = (num::mod(t.ItemTable(item, 26), 10000) & kEquippedOnlyBit) != 0;
    if (onlyEquipped && dg::digit(v, dg::kThousandsDigit) == 0 && kindOf(t, item) != kBelonging) continue;
    const int h = dg::pair(t.ItemTable(item, 5), dg::kUnitsPair) - 50;
    if (h > 0) change.gains += h;
    if (h < 0) change.losses += h;
  }
  return change;
}

void rebuildSlotStats(data::Tables& t) {
  for (int slot = 1; slot <= memberCount(t); ++slot) rebuildSlot(t, slot);
}

void restoreMarchingOrder(data::Tables& t) {
  const int n = memberCount(t);
  // Keys that match the members settle within two passes; keys that name
  // someone else could swap the same pair back and forth for ever.
  const int maxPasses = n * n + 2;
  for (int pass = 0; pass < maxPasses; ++pass) {
    bool exchanged = false;
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        if (j == i || holdsKey(t, j) || holdsKey(t, i)) continue;
        exchangeSlots(t, i, j);
        exchanged = true;
      }
    }
    if (!exchanged) return;
  }
}

void markRegeneration(data::Tables& t) {
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    t.PartySlotStats(slot - 1, stat::kRegeneration) = itemHpChange(t, memberRow(t, slot)).net();
  }
}

}  // namespace tarno::shell::party
