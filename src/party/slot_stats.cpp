#include "party/slot_stats.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "party/slots.hpp"

namespace tarno::party {
namespace {

namespace adv = data::adventurers;
namespace items = data::items;
namespace races = data::races;
namespace rules = data::settings;
namespace slot_field = data::battle::slot;

/// The number of item fields of a member's record, held within the record
/// even when a damaged rule cell says otherwise.
int itemSlots(const data::Tables& t) { return std::clamp(rules::itemSlots(t), 0, adv::kItemSlotCount); }

/// The slot field an equipped item of `kind` fills; 0 for a belonging.
int fieldOfKind(int kind) {
  switch (kind) {
    case items::kLargeWeapon: return slot_field::kWeapon;
    case items::kLargeShield: return slot_field::kShield;
    case items::kBoots: return slot_field::kShoes;
    case items::kBelonging: return 0;
    default: return slot_field::kWeapon + kind;
  }
}

/// Ability 5 drops by the steps of the weight over the limit, to no less
/// than 1. A limit of 0 leaves no room at all: the ability falls to 1.
void weightPenalty(data::Tables& t, int slotRow, int row, int carried) {
  const int limit = adv::ability(t, row, 1) * rules::carryWeightFactor(t);
  if (carried <= limit) return;
  Single& agility = t.PartySlotStats(slotRow, slot_field::ability(5));
  if (limit <= 0) {
    agility = 1;
    return;
  }
  const double step = limit * rules::overweightStep(t) / 20.0;
  const int loss = num::intFloor((carried - limit - 1) / step) + 1;
  agility = agility - loss;
  if (agility < 1) agility = 1;
}

constexpr std::array<int, 7> kEquipmentFields{slot_field::kWeapon,    slot_field::kArmour,    slot_field::kHelmet,
                                              slot_field::kShield,    slot_field::kGauntlets, slot_field::kAccessory,
                                              slot_field::kShoes};

/// Whether the rebuild gives slot row `slotRow` (member `row`) its armour
/// class by the class rule: a class with both the thief and the fighting
/// skill that wears nothing gets it from its level, 8 − INT(level / d).
bool classRuleApplies(const data::Tables& t, int slotRow, int row) {
  if (rules::unarmouredLevelsPerAc(t) <= 0) return false;
  const int cls = adv::classRow(t, row);
  if (!data::classes::hasSkill(t, cls, data::classes::Skill::Thief) ||
      !data::classes::hasSkill(t, cls, data::classes::Skill::Fighting)) {
    return false;
  }
  return std::all_of(kEquipmentFields.begin(), kEquipmentFields.end(),
                     [&](int field) { return t.PartySlotStats(slotRow, field) == 0; });
}

int classRuleArmourClass(const data::Tables& t, int row) {
  return 8 - adv::level(t, row) / rules::unarmouredLevelsPerAc(t);
}

void capAbilities(data::Tables& t, int slotRow, int row) {
  const int setting = rules::specialAbilityMaximum(t);
  const int race = adv::race(t, row);
  for (int k = 0; k < 8; ++k) {
    // Below 50 the setting is the cap itself, from 50 up an offset from the race's value.
    const int cap = setting <= 49 ? setting : setting - 50 + races::baseAbility(t, race, k + 1);
    Single& ability = t.PartySlotStats(slotRow, slot_field::ability(k + 1));
    if (ability > cap) ability = cap;
  }
}

void rebuildSlot(data::Tables& t, int partySlot) {
  const int row = memberRow(t, partySlot);
  const int r = partySlot - 1;
  for (int f = slot_field::kWeapon; f <= slot_field::kSpellSeal; ++f) t.PartySlotStats(r, f) = 0;
  t.PartySlotStats(r, slot_field::kDamageBonus) = 0;
  t.PartySlotStats(r, slot_field::kHitBonus) = 0;
  t.PartySlotStats(r, slot_field::kShoes) = 0;

  // A switched-off ability reads its partner in the same field.
  for (int k = 0; k < 8; ++k) {
    const int shown = rules::abilityUsed(t, k + 1) ? k : (k ^ 1);
    t.PartySlotStats(r, slot_field::ability(k + 1)) = adv::ability(t, row, shown + 1);
  }

  const int weightRule = rules::itemWeightRule(t);
  const bool weightLowersAgility = rules::weightLimitRule(t) == rules::kWeightLimitLowersAbility5;
  const bool equippedWeigh = weightRule == rules::kWeightOfEquipped || weightRule == rules::kWeightOfEverything;
  int carried = 0;
  t.PartySlotStats(r, slot_field::kArmourClass) = 10;
  for (int s = 1; s <= itemSlots(t); ++s) {
    if (adv::itemSlotEmpty(t, row, s)) continue;
    const int item = adv::itemNumber(t, row, s);
    if (adv::itemState(t, row, s) == adv::ItemState::kEquipped) {
      const int field = fieldOfKind(items::kind(t, item));
      if (field != 0) t.PartySlotStats(r, field) = item;
      if (equippedWeigh && weightLowersAgility) carried += items::weight(t, item);
      Single& armourClass = t.PartySlotStats(r, slot_field::kArmourClass);
      armourClass = armourClass + items::armourClassChange(t, item);
    } else if (weightRule == rules::kWeightOfEverything && weightLowersAgility) {
      carried += items::weight(t, item);
    }
  }
  t.PartySlotStats(r, slot_field::kEquipmentArmourClass) = t.PartySlotStats(r, slot_field::kArmourClass);

  weightPenalty(t, r, row, carried);
  if (classRuleApplies(t, r, row)) t.PartySlotStats(r, slot_field::kArmourClass) = classRuleArmourClass(t, row);

  for (int field : kEquipmentFields) {
    const int item = static_cast<int>(std::lround(t.PartySlotStats(r, field).value()));
    if (item == 0) continue;
    Single& target = t.PartySlotStats(r, slot_field::ability(items::changedAbility(t, item)));
    target = target + items::abilityChange(t, item);
  }

  capAbilities(t, r, row);
  for (int k = 0; k < 8; ++k) {
    Single& ability = t.PartySlotStats(r, slot_field::ability(k + 1));
    ability = ability + t.PartySlotStats(r, slot_field::kFirstSpellRaise + k);
  }
}

/// Whether the slot's `PartyState` element holds the key the battle recorded for it.
bool holdsKey(const data::Tables& t, int slot) {
  return t.PartyState(data::party::element::kFirstMember + slot - 1) == t.PartySortKey(slot - 1);
}

}  // namespace

HpChange itemHpChange(const data::Tables& t, int row) {
  HpChange change;
  for (int s = 1; s <= itemSlots(t); ++s) {
    const int item = adv::itemNumber(t, row, s);
    const bool carried = adv::itemState(t, row, s) == adv::ItemState::kCarried;
    if (carried && !items::worksWhenCarried(t, item, items::kHpPerStep) && !items::isBelonging(t, item)) continue;
    const int h = items::hpPerStep(t, item);
    if (h > 0) change.gains += h;
    if (h < 0) change.losses += h;
  }
  return change;
}

void rebuildSlotStats(data::Tables& t) {
  for (int slot = 1; slot <= memberCount(t); ++slot) rebuildSlot(t, slot);
}

int rebuiltArmourClass(const data::Tables& t, int partySlot) {
  const int r = partySlot - 1;
  const int row = memberRow(t, partySlot);
  if (classRuleApplies(t, r, row)) return classRuleArmourClass(t, row);
  return static_cast<int>(std::lround(t.PartySlotStats(r, slot_field::kEquipmentArmourClass).value()));
}

void refitArmourClass(data::Tables& t) {
  const int n = memberCount(t);
  for (int slot = 1; slot <= n; ++slot) {
    t.PartySlotStats(slot - 1, slot_field::kArmourClassChange) =
        rebuiltArmourClass(t, slot) - t.PartySlotStats(slot - 1, slot_field::kArmourClass);
  }
  rebuildSlotStats(t);
  for (int slot = 1; slot <= n; ++slot) {
    Single& armourClass = t.PartySlotStats(slot - 1, slot_field::kArmourClass);
    armourClass = armourClass - t.PartySlotStats(slot - 1, slot_field::kArmourClassChange);
  }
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
    t.PartySlotStats(slot - 1, slot_field::kRegeneration) = itemHpChange(t, memberRow(t, slot)).net();
  }
}

}  // namespace tarno::party
