/*
 * Walks a member's item slots and decides which can be offered for equipping, writing each change
 * of equip state straight into the tables. The equipping steps and the battle's weapon change
 * differ only in the kind test they hand to the shared slot walk, which then applies the curse,
 * restriction and class tests. Offered items are already off when a listing returns, so a listing
 * has to run before the matching take function, which puts the one chosen item back on. Holding
 * power is passed in by the caller and lowered only when an equipping choice is taken.
 */
#include "character/equip_listing.hpp"

#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/terms.hpp"
#include "party/carrying.hpp"
#include "party/equipping_rules.hpp"

namespace tarno::character {
namespace {

namespace adv = data::adventurers;
namespace items = data::items;
namespace terms = data::terms;
using party::Penalty;

constexpr int kWeaponStep = 1, kShieldStep = 4;

/// What the tests of one slot decide.
enum class Verdict { kPassed, kOffered, kCurse };

// Slots count from 1, so slot 1 is the column kFirstItemSlot itself. An empty slot and a broken
// item both fail here and are skipped by the listings.
bool holdsItem(const data::Tables& t, int row, int slot) {
  return t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1) >= 1 && adv::itemNumber(t, row, slot) != 0 &&
         adv::itemNumber(t, row, slot) != items::kBrokenItem;
}

void takeOff(data::Tables& t, int row, int slot) { adv::setItemState(t, row, slot, adv::ItemState::kCarried); }

/// The tests both listings share once the kind has passed: a curse that
/// holds the item on, then the restrictions in their order, then the class.
Verdict restrictionTests(const data::Tables& t, int row, int slot) {
  const int item = adv::itemNumber(t, row, slot);
  const adv::ItemState state = adv::itemState(t, row, slot);
  if (state == adv::ItemState::kCursed) return Verdict::kCurse;
  // A cursed item that is merely carried gets past this test and can still be offered; it holds on
  // only once equipped.
  if (state == adv::ItemState::kEquipped && items::isCursed(t, item)) return Verdict::kCurse;
  const party::Restrictions r = party::restrictionsFor(t, row, item);
  // The first decisive penalty wins. On an equipped item, kBar before kCurse gives kPassed, while
  // kCurse before kBar gives kCurse. On an item not equipped, kCurse is skipped and the tests go
  // on.
  for (const Penalty p : r.inOrder) {
    if (p == Penalty::kBar) return Verdict::kPassed;
    if (p == Penalty::kCurse && state == adv::ItemState::kEquipped) return Verdict::kCurse;
  }
  return r.classBarred ? Verdict::kPassed : Verdict::kOffered;
}

/// Runs `kindTest` and then the shared tests over every slot; an offered
/// item is taken off.
template <class KindTest>
Listing listSlots(data::Tables& t, int row, KindTest kindTest) {
  Listing listing;
  for (int slot = 1; slot <= party::itemSlotCount(t); ++slot) {
    if (!holdsItem(t, row, slot) || !kindTest(slot)) continue;
    switch (restrictionTests(t, row, slot)) {
      case Verdict::kPassed: break;
      // Ends the walk at once: slots before this one stay taken off and stay in `offered`, and
      // later slots are not looked at.
      case Verdict::kCurse: listing.cursedSlot = slot; return listing;
      case Verdict::kOffered:
        listing.offered.push_back(slot);
        takeOff(t, row, slot);
        break;
    }
  }
  return listing;
}

bool cursesOn(const data::Tables& t, int row, int item) {
  return items::isCursed(t, item) || party::restrictionsFor(t, row, item).curses();
}

}  // namespace

bool stepUsesHoldingPower(int step) { return step == kWeaponStep || step == kShieldStep; }

int stepWord(int step) {
  constexpr int kWords[kEquipSteps] = {terms::kWeapon,    terms::kArmour, terms::kHelmet,   terms::kShield,
                                       terms::kGauntlets, terms::kBoots,  terms::kAccessory};
  return kWords[step - 1];
}

Listing listEquipStep(data::Tables& t, int row, int step, int power) {
  constexpr int kKinds[kEquipSteps] = {items::kWeapon,    items::kArmour, items::kHelmet,   items::kShield,
                                       items::kGauntlets, items::kBoots,  items::kAccessory};
  // `step` is used as an index without a check, so it must be 1 to kEquipSteps.
  const int ordinary = kKinds[step - 1];
  const int large = step == kWeaponStep ? items::kLargeWeapon : items::kLargeShield;
  return listSlots(t, row, [&](int slot) {
    const int kind = items::kind(t, adv::itemNumber(t, row, slot));
    if (!stepUsesHoldingPower(step)) return kind == ordinary;
    // What the power cannot hold comes off untested: an ordinary item at 0,
    // a large one at 1. A large one at 0 is offered but cannot be taken.
    if ((kind == large && power == 1) || (kind == ordinary && power == 0)) {
      takeOff(t, row, slot);
      return false;
    }
    return kind == large || kind == ordinary;
  });
}

Taken takeEquipChoice(data::Tables& t, int row, int step, int slot, int& power) {
  const int item = adv::itemNumber(t, row, slot);
  // Returns before anything changes: the item stays off, as the listing left it, and `power` is
  // not lowered.
  if (items::isLarge(t, item) && power == 0) return {false, false};
  adv::setItemState(t, row, slot, adv::ItemState::kEquipped);
  // `power` is the caller's own variable, so what the weapon takes here is missing when the shield
  // step comes.
  if (stepUsesHoldingPower(step)) power -= party::holdingUnits(t, item);
  return {true, cursesOn(t, row, item)};
}

// Has to be asked before listWeapons, which may take off the very weapon that the loop looks for.
bool largeWeaponsAllowed(const data::Tables& t, int row, int power) {
  constexpr int kHoldsLargeFrom = 4;
  if (power >= kHoldsLargeFrom) return true;
  for (int slot = 1; slot <= party::itemSlotCount(t); ++slot) {
    if (holdsItem(t, row, slot) && items::kind(t, adv::itemNumber(t, row, slot)) == items::kLargeWeapon &&
        adv::itemState(t, row, slot) == adv::ItemState::kEquipped) {
      return true;
    }
  }
  return false;
}

Listing listWeapons(data::Tables& t, int row, int power, bool largeAllowed) {
  return listSlots(t, row, [&](int slot) {
    const int kind = items::kind(t, adv::itemNumber(t, row, slot));
    if (kind != items::kWeapon && !(kind == items::kLargeWeapon && largeAllowed)) return false;
    // Comes before the shared tests, so with no power even an item that a curse would hold is
    // taken off and the walk goes on.
    if (power == 0) {
      takeOff(t, row, slot);
      return false;
    }
    return true;
  });
}

bool takeWeapon(data::Tables& t, int row, int slot) {
  adv::setItemState(t, row, slot, adv::ItemState::kEquipped);
  return cursesOn(t, row, adv::itemNumber(t, row, slot));
}

}  // namespace tarno::character
