/*
 * Decides what the shop may do and carries out its trades on the tables, without drawing anything.
 * The counter's offers rest on one count of the visitor's slots, and the catalogue is found page
 * by page with a cursor of kind group and item number. Buying and selling are each split into a
 * refusal test and an action. The actions do not repeat the test, so the caller must ask first.
 * Appraising tests and acts in one call.
 */
#include "town/shop_rules.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"
#include "party/carrying.hpp"
#include "party/equipping_rules.hpp"
#include "town/fees.hpp"
#include "town/priced_items.hpp"

namespace tarno::town::shop {
namespace {

namespace adv = data::adventurers;
namespace items = data::items;
namespace rules = data::settings;

/// A stock from this value on is unlimited: buying leaves it.
constexpr int kUnlimitedFrom = 9000;
/// Selling raises a stock only below this value.
constexpr int kSellingRaisesBelow = 8000;
constexpr int kFeeAbility = 8;

// Slots count from 1 here, so slot 1 is the field kFirstItemSlot itself.
int slotValue(const data::Tables& t, int row, int slot) {
  return num::whole(t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1));
}
// A slot value packs several things in decimal: the last three digits are the item number and the
// thousands digit is the equip state. 2045 is item 45 in state 2. The digits above are cut off by
// the final remainder.
int equipState(int value) { return value / 1000 % 10; }
long long gold(const data::Tables& t, int row) { return num::whole(t.CharacterCounters(row, adv::counter::kGold)); }
int stock(const data::Tables& t, int item) { return num::whole(t.ShopStock(item)); }

}  // namespace

Counts counts(const data::Tables& t, int row) {
  Counts c;
  for (int slot = 1; slot <= party::itemSlotCount(t); ++slot) {
    const int v = slotValue(t, row, slot);
    // An empty slot is skipped and does not end the count, as holes can lie between carried items.
    if (v % 1000 == items::kNoItem) continue;
    ++c.carried;
    if (!adv::slotValueIdentified(v)) {
      ++c.unidentified;
    } else if (equipState(v) == 0) {
      // An identified item that is equipped counts as carried only.
      ++c.sellable;
    }
  }
  return c;
}

StripPlace stripPlace(int slots, int index) {
  // A damaged slot count below 2 still gives one name a line.
  const int perLine = std::max(1, slots / 2);
  const bool ten = slots == adv::kItemSlotCount;
  const int width = ten ? 14 : 16;
  const int first = ten ? 1 : 8;
  // With 8 slots there are 4 names a line, each place 18 columns wide. Index 5 is then the second
  // on the second line: column 8 + 18 = 26, row 19.
  return {first + (width + 2) * (index % perLine), 18 + index / perLine, width};
}

bool offered(const data::Tables& t, int row, const Counts& c, CounterChoice choice) {
  switch (choice) {
    // One gold is enough to look at the goods. The price of a chosen item is tested later, in
    // purchaseRefusal.
    case CounterChoice::Buy: return gold(t, row) >= 1 && c.carried < party::itemSlotCount(t);
    case CounterChoice::Sell: return c.sellable > 0;
    case CounterChoice::Appraise: return c.unidentified > 0 && !rules::itemsShowTrueNames(t);
    case CounterChoice::Pool:
    case CounterChoice::Switch:
    case CounterChoice::Leave: return true;
  }
  return true;
}

std::optional<CounterChoice> counterChoice(const data::Tables& t, int row, const Counts& c, std::string_view key) {
  if (key.size() != 1 || key[0] < '0' || key[0] > '5') return std::nullopt;
  // The values of CounterChoice must equal the key digits, since the digit is cast directly. The
  // range test above keeps the cast to 0 to 5.
  const auto choice = static_cast<CounterChoice>(key[0] - '0');
  if (!offered(t, row, c, choice)) return std::nullopt;
  return choice;
}

int kindGroup(int kind) {
  switch (kind) {
    case items::kLargeWeapon: return 0;
    case items::kLargeShield: return 3;
    case items::kBoots: return 5;
    // Kinds above 4 move up by one, which leaves group 5 to the boots: an ordinary kind 4 stays 4
    // and 5 becomes 6. Large weapons and shields join groups 0 and 3.
    default: return kind > 4 ? kind + 1 : kind;
  }
}

bool inCatalogue(const data::Tables& t, int item, bool cursedHidden) {
  const bool inStock = stock(t, item) > 0;
  // The switch applies to cursed goods in stock. Sold-out ones can still be listed, where the row
  // does not show their name.
  if (inStock && items::isCursed(t, item) && cursedHidden) return false;
  if (items::price(t, item) == 0) return false;
  if (item == rules::endItem(t)) return false;
  return inStock || rules::shopListsSoldOut(t);
}

Page scanPage(const data::Tables& t, Cursor start, bool cursedHidden) {
  Page page;
  int after = start.item;
  // Only the first group starts part way. From item 41 in group 2, the scan goes on with item 42
  // of group 2, then takes group 3 from item 1.
  for (int group = start.group; group < kGroups; ++group, after = 0) {
    for (int item = after + 1; item <= data::kItemCount; ++item) {
      if (kindGroup(items::kind(t, item)) != group || !inCatalogue(t, item, cursedHidden)) continue;
      // The item number less one, because a scan begins after its cursor: starting from the record
      // finds this same item first.
      if (page.count == 0) page.record = {item - 1, group};
      page.rows[++page.count] = item;
      if (page.count == kRowsPerPage) {
        // Set as soon as the page is full, without looking whether more goods follow.
        page.next = Cursor{item, group};
        return page;
      }
    }
  }
  return page;
}

EquipMark equipMark(const data::Tables& t, int row, int item) {
  if (items::kind(t, item) == items::kBelonging) return EquipMark::NotEquipment;
  const party::Restrictions r = party::restrictionsFor(t, row, item);
  using party::Penalty;
  // The order decides which mark is shown when several rules bar the item: class, alignment, sex,
  // then race.
  if (r.classBarred) return EquipMark::Class;
  // A rule whose penalty is a curse lets the item be equipped: no mark.
  if (r.alignment() == Penalty::kBar) return EquipMark::Alignment;
  if (r.sex() == Penalty::kBar) return EquipMark::Sex;
  if (r.race() == Penalty::kBar) return EquipMark::Race;
  return EquipMark::Allowed;
}

int remainingWeight(const data::Tables& t, int row) {
  // An ability of 15 with a factor of 10 and a load of 120 leaves 30. The result is below 0 when
  // the load is over the limit.
  return adv::ability(t, row, 1) * rules::carryWeightFactor(t) - party::carriedLoad(t, row);
}

Refusal purchaseRefusal(const data::Tables& t, int row, int item) {
  if (stock(t, item) < 1) return Refusal::OutOfStock;
  // A price equal to the gold carried is accepted and leaves 0.
  if (items::price(t, item) > gold(t, row)) return Refusal::ShortOfGold;
  if (!party::mayCarry(t, row, item)) return Refusal::TooHeavy;
  if (party::firstFreeSlot(t, row) == 0) return Refusal::NoFreeSlot;
  return Refusal::None;
}

void buy(data::Tables& t, int row, int item) {
  t.CharacterCounters(row, adv::counter::kGold) = gold(t, row) - items::price(t, item);
  // The first slot whose item number is 0: a broken item may have left a
  // hole before the last carried item, and the hole is filled first.
  const int slot = party::firstFreeSlot(t, row);
  t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1) = adv::wholeSlotValue(item, adv::ItemState::kCarried, true);
  // A stock of 8999 falls to 8998, while 9000 stays as it is.
  if (stock(t, item) < kUnlimitedFrom) t.ShopStock(item) = stock(t, item) - 1;
}

int sellingPercent(const data::Tables& t, int row) {
  const int plain = priceRate(t, PricedList::Sell, row);
  if (!rules::abilityUsed(t, kFeeAbility)) return plain;
  const double scale = t.ParameterBlock(data::pb::kAbilityScale);
  // A damaged scale of 0 or below moves nothing rather than divide by it.
  if (scale <= 0) return plain;
  const double a = adv::ability(t, row, kFeeAbility);
  // Half the scale changes nothing, the full scale adds a tenth and 0 takes a tenth off. With a
  // rate of 50, a scale of 20 and an ability of 15, the factor is 105 and 52.5 is rounded down to
  // 52.
  return num::intFloor(plain * ((a - scale / 2) * 20 / scale + 100) / 100);
}

long long sellingAmount(const data::Tables& t, int row, int item) {
  return num::intFloor(percentOf(items::price(t, item), sellingPercent(t, row)));
}

SaleRefusal saleRefusal(const data::Tables& t, int row, int slot) {
  const int v = slotValue(t, row, slot);
  // Where items show their true names, an unidentified item passes this test.
  if (!adv::slotValueIdentified(v) && !rules::itemsShowTrueNames(t)) return SaleRefusal::NotIdentified;
  if (equipState(v) > 0) return SaleRefusal::Equipped;
  if (items::price(t, v % 1000) == 0) return SaleRefusal::Worthless;
  return SaleRefusal::None;
}

void sell(data::Tables& t, int row, int slot) {
  const int item = slotValue(t, row, slot) % 1000;
  // The item and its amount are worked out before takeOutItem empties the slot.
  const long long amount = sellingAmount(t, row, item);
  party::takeOutItem(t, row, slot);
  // Gold above the cap is lost, but the item is gone all the same.
  t.CharacterCounters(row, adv::counter::kGold) = std::min<long long>(gold(t, row) + amount, adv::kGoldCap);
  // A stock of 7999 can still rise to 8000. From there on, selling leaves it alone.
  if (stock(t, item) < kSellingRaisesBelow) t.ShopStock(item) = stock(t, item) + 1;
}

long long appraisalFee(const data::Tables& t, int row, int item) {
  return num::intFloor(percentOf(items::price(t, item), priceRate(t, PricedList::Appraise, row)));
}

bool appraise(data::Tables& t, int row, int slot) {
  const int v = slotValue(t, row, slot);
  // False stands for both an item already identified and too little gold, and neither changes
  // anything. This test also keeps the mark below from being added twice.
  if (adv::slotValueIdentified(v)) return false;
  const long long fee = appraisalFee(t, row, v % 1000);
  // Gold equal to the fee is enough. The test comes before both writes, so mark and payment happen
  // together or not at all.
  if (gold(t, row) < fee) return false;
  t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1) = v + adv::kIdentifiedMark;
  t.CharacterCounters(row, adv::counter::kGold) = gold(t, row) - fee;
  return true;
}

}  // namespace tarno::town::shop
