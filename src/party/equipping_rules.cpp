/*
 * Decides whether a member may equip an item and whether the load stays within the limit.
 * `restrictionsFor` tests alignment, sex and race against the scenario's settings, turns each hit
 * into a bar or a curse by `penalty`, and adds the class bar; the `Restrictions` queries then sum
 * up the result. The weight side is separate: `overWeightLimit` compares `equippedLoad` with what
 * ability 1 allows.
 */
#include "party/equipping_rules.hpp"

#include <algorithm>

#include "data/fields/adventurers.hpp"
#include "data/fields/alignment_rule.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "party/carrying.hpp"

namespace tarno::party {
namespace {

namespace adv = data::adventurers;
namespace items = data::items;
namespace rules = data::settings;

/// A restriction that applies, with the penalty its bit chooses.
Penalty penalty(bool applies, bool bitSet, bool setMeansCurse) {
  if (!applies) return Penalty::kNone;
  // Alignment passes false here, so its set bit bars; sex and race pass true, so their set bit
  // curses.
  return bitSet == setMeansCurse ? Penalty::kCurse : Penalty::kBar;
}

}  // namespace

bool Restrictions::anyApplies() const {
  return std::any_of(inOrder.begin(), inOrder.end(), [](Penalty p) { return p != Penalty::kNone; });
}

bool Restrictions::curses() const {
  return std::any_of(inOrder.begin(), inOrder.end(), [](Penalty p) { return p == Penalty::kCurse; });
}

// Can be true together with `curses`, for instance when alignment curses and race bars, so a curse
// alone does not mean that the item can be put on.
bool Restrictions::bars() const {
  return classBarred || std::any_of(inOrder.begin(), inOrder.end(), [](Penalty p) { return p == Penalty::kBar; });
}

Restrictions restrictionsFor(const data::Tables& t, int row, int item) {
  const int bits = items::penaltyBits(t, item);
  const int alignmentRule = items::alignmentRule(t, item);
  const bool alignmentApplies = rules::alignmentUsed(t) && alignmentRule != 0 &&
                                !data::alignment::admits(alignmentRule, adv::alignment(t, row));
  const int sexRule = items::sexRule(t, item);
  const bool female = adv::sex(t, row) == adv::Sex::kFemale;
  const bool sexApplies = rules::sexesUsed(t) && ((sexRule == items::kMenOnly && female) ||
                                                  (sexRule == items::kWomenOnly && !female));
  const int mask = items::raceMask(t, item);
  // Bit n of the mask stands for race n: a mask of 5 (bits 0 and 2) restricts races 0 and 2 but
  // not race 1. A mask of 0 restricts nobody.
  const bool raceApplies = !rules::noRaces(t) && mask != 0 && (mask >> adv::race(t, row) & 1) != 0;
  Restrictions r;
  // The alignment bit reads the other way round from the sex and race bits.
  r.inOrder = {penalty(alignmentApplies, (bits & items::kAlignmentPenalty) != 0, false),
               penalty(sexApplies, (bits & items::kSexPenalty) != 0, true),
               penalty(raceApplies, (bits & items::kRacePenalty) != 0, true)};
  r.classBarred = items::classBarred(t, item, adv::classRow(t, row));
  return r;
}

int holdingPower(const data::Tables& t, int row) {
  constexpr int kWithoutRaces = 2;
  return rules::noRaces(t) ? kWithoutRaces : data::races::holdingPower(t, adv::race(t, row));
}

int holdingUnits(const data::Tables& t, int item) { return items::isLarge(t, item) ? 2 : 1; }

int equippedLoad(const data::Tables& t, int row) {
  const bool everything = rules::itemWeightRule(t) > rules::kWeightOfEquipped;
  int load = 0;
  for (int s = 1; s <= itemSlotCount(t); ++s) {
    if (t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1) < 1) continue;
    if (everything || adv::itemState(t, row, s) != adv::ItemState::kCarried) {
      load += items::weight(t, adv::itemNumber(t, row, s));
    }
  }
  return load;
}

// Weighs the slots as they stand: when only equipped items count, a new item adds its weight only
// once its slot is marked equipped. The unused rule must be ruled out first, because
// `equippedLoad` would still add up the equipped items. With ability 12 and factor 10, a load of
// 120 passes and 121 does not.
bool overWeightLimit(const data::Tables& t, int row) {
  if (rules::weightLimitRule(t) == rules::kWeightLimitLowersAbility5) return false;
  if (rules::itemWeightRule(t) == rules::kWeightUnused) return false;
  return equippedLoad(t, row) > adv::ability(t, row, 1) * rules::carryWeightFactor(t);
}

}  // namespace tarno::party
