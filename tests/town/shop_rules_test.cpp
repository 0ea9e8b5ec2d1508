// The shop's rules on tables set cell by cell: the counts and the counter's
// refusals, the strip's places, the catalogue's groups, exclusions, pages
// and equip marks, buying, selling and appraising.

#include "town/shop_rules.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"

namespace tarno::town::shop {
namespace {

namespace adv = data::adventurers;
namespace items = data::items;
namespace rules = data::settings;

// The adventurer row that the rule tests write to and pass on. Shop's helpers have it built in and
// take no row, so a test about a second adventurer has to address the tables itself.
constexpr int kRow = 0;

/// Blank tables with six item slots and a neutral male of race 0, class 0.
struct Shop {
  // The body runs after the member initialisers at the bottom of the struct, so t already refers
  // to live tables here. A test may override these settings afterwards, as the one that moves the
  // end item does.
  Shop() {
    rules::setItemSlots(t, 6);
    rules::setEndItem(t, 360);
    t.CharacterTable(kRow, adv::field::kIdentity) = 2 * 100 + 0;  // a neutral male of race 0, class 0
  }
  // Slots count from 1, so slot 1 is column kFirstItemSlot itself. The value packs an item with
  // its state: the last three digits are the item, 1000 marks it equipped, 2000 held by a curse,
  // and 10000 identified. 12005 is thus item 5, identified and held by a curse.
  void slot(int s, double v) { t.CharacterTable(kRow, adv::field::kFirstItemSlot + s - 1) = v; }
  // Returns the packed value with its state digits, so one comparison checks the item, its
  // equipping and its identification together.
  int slotValue(int s) const { return static_cast<int>(t.CharacterTable(kRow, adv::field::kFirstItemSlot + s - 1)); }
  // Fills from slot 1 on. A list shorter than the pack leaves the later slots as they were, which
  // is why {1005} means one item and five empty slots.
  void slots(const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) slot(static_cast<int>(i) + 1, values[i]);
  }
  void gold(double g) { t.CharacterCounters(kRow, adv::counter::kGold) = g; }
  long long gold() const { return static_cast<long long>(t.CharacterCounters(kRow, adv::counter::kGold)); }
  /// An item of `kind` for sale at `price` with `stock` in the shop.
  void goods(int item, int kind, int price, int stock) {
    // Only kind, price and stock are written. Curse, weight and the equip restrictions keep their
    // blank values, so a case that depends on one of them has to set it as well.
    items::setKind(t, item, kind);
    items::setPrice(t, item, price);
    t.ShopStock(item) = stock;
  }
  // Members are initialised in the order they are declared, and t dereferences this pointer.
  // Declared the other way round, t would be bound through a pointer that does not exist yet.
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
};

// Deriving from Shop lets the test bodies use t, goods() and slot() directly. Tests that loop over
// cases build a fresh Shop per case instead, so that gold, stock and slots left by one case cannot
// reach the next.
struct ShopRules : testing::Test, Shop {};

// One item can enter several counts. In {10005, 1006} both are carried, 1006 lacks the 10000 and
// counts as unidentified, and being equipped as well it leaves 10005 as the one sellable item.
TEST_F(ShopRules, CountsTellCarriedUnidentifiedAndSellableItems) {
  struct Case {
    std::vector<double> values;
    int carried, unidentified, sellable;
  };
  const std::vector<Case> cases{
      {{10005, 1006, 0, 0, 0, 0}, 2, 1, 1},
      {{1005}, 1, 1, 0},       // equipped and unidentified: not sellable
      {{12005}, 1, 0, 0},      // identified, held by a curse
      {{10000, 10006}, 1, 0, 1},  // a hole an identified broken item left
      {{}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Shop r;
    r.slots(c.values);
    // Emptiness goes by the last three digits, not by the whole value: 10000 is not 0, yet it
    // holds item 0 and must not count as carried.
    const Counts n = counts(r.t, kRow);
    EXPECT_EQ(n.carried, c.carried);
    EXPECT_EQ(n.unidentified, c.unidentified);
    EXPECT_EQ(n.sellable, c.sellable);
  }
}

// The counts are handed in as {carried, unidentified, sellable} instead of being read from slots,
// so counterChoice is judged apart from counts(). Six carried means a full pack here because the
// fixture sets six slots.
TEST_F(ShopRules, TheCounterRefusesBuyingSellingAndAppraisingByItsCounts) {
  struct Case {
    int gold;
    Counts counts;
    bool trueNames;
    const char* key;
    bool taken;
  };
  const std::vector<Case> cases{
      {1, {5, 0, 0}, false, "1", true},
      {0, {5, 0, 0}, false, "1", false},
      {1, {6, 0, 0}, false, "1", false},  // every slot full
      {0, {0, 0, 0}, false, "2", false},
      {0, {1, 0, 1}, false, "2", true},
      {0, {0, 0, 0}, false, "3", true},  // never refused
      {0, {1, 1, 0}, false, "4", true},
      {0, {1, 0, 1}, false, "4", false},
      {0, {1, 1, 0}, true, "4", false},  // no unidentified names
      {0, {}, false, "5", true},
      {0, {}, false, "0", true},
      {0, {}, false, "6", false},
      {0, {}, false, "A", false},
  };
  for (const Case& c : cases) {
    Shop r;
    r.gold(c.gold);
    rules::setItemsShowTrueNames(r.t, c.trueNames);
    // Whether a choice comes back is what is compared; which one it is stays unchecked, so a key
    // mapped to the wrong entry would still pass here.
    EXPECT_EQ(counterChoice(r.t, kRow, c.counts, c.key).has_value(), c.taken) << c.key << " gold " << c.gold;
  }
}

// Half of the slots share a line, and neighbours stand width + 2 columns apart. Ten slots give
// five a line from column 1 in steps of 16, so index 4 is at 1 + 4 * 16 = 65. Smaller packs start
// at column 8 in steps of 18, so with six slots index 4 is the second name of the lower line, at
// 26. The index counts from 0, unlike the slot numbers.
TEST(ShopStrip, NamesStandInTwoLinesByTheSlotCount) {
  struct Case {
    int slots, index;
    StripPlace place;
  };
  const std::vector<Case> cases{
      {10, 0, {1, 18, 14}},  {10, 1, {17, 18, 14}}, {10, 4, {65, 18, 14}}, {10, 5, {1, 19, 14}},
      {8, 3, {62, 18, 16}},  {8, 4, {8, 19, 16}},   {6, 2, {44, 18, 16}},  {6, 4, {26, 19, 16}},
      {1, 0, {8, 18, 16}},   // a damaged count: one name a line, never a division by 0
      {0, 0, {8, 18, 16}},
  };
  for (const Case& c : cases) {
    const StripPlace p = stripPlace(c.slots, c.index);
    EXPECT_EQ(p.column, c.place.column) << c.slots << " " << c.index;
    EXPECT_EQ(p.row, c.place.row) << c.slots << " " << c.index;
    EXPECT_EQ(p.width, c.place.width) << c.slots;
  }
}

// The groups give the order in which the catalogue lists goods, and it is not the order of the
// kinds: kind 5 falls into group 6 and kind 7 into group 5. Kinds 8 and 9 share groups 0 and 3
// with earlier kinds.
TEST(ShopCatalogue, KindsFallIntoEightGroups) {
  const std::vector<int> groups{0, 1, 2, 3, 4, 6, 7, 5, 0, 3};
  for (int kind = 0; kind < static_cast<int>(groups.size()); ++kind) EXPECT_EQ(kindGroup(kind), groups[kind]) << kind;
}

TEST_F(ShopRules, TheCatalogueLeavesOutWhatItDoesNotSell) {
  struct Case {
    int price, stock;
    bool cursed, hidden, listsSoldOut;
    int item;
    bool listed;
  };
  // Hiding takes effect when an item is both cursed and in stock; the second to fourth rows change
  // one of those conditions at a time. Item 360 is refused because the fixture makes it the end
  // item, not because of its number.
  const std::vector<Case> cases{
      {100, 3, false, false, false, 5, true},
      {100, 3, true, true, false, 5, false},   // cursed in stock, hidden
      {100, 3, true, false, false, 5, true},
      {100, 0, true, true, true, 5, true},     // cursed but sold out: shown as "？"
      {0, 3, false, false, false, 5, false},   // no price
      {100, 3, false, false, false, 360, false},  // the end item
      {100, 0, false, false, false, 5, false},  // sold out, not listed
      {100, 0, false, false, true, 5, true},
  };
  for (const Case& c : cases) {
    Shop r;
    r.goods(c.item, items::kWeapon, c.price, c.stock);
    items::setCursed(r.t, c.item, c.cursed);
    rules::setShopListsSoldOut(r.t, c.listsSoldOut);
    EXPECT_EQ(inCatalogue(r.t, c.item, c.hidden), c.listed) << c.price << " " << c.stock << " " << c.cursed;
  }
}

TEST_F(ShopRules, APageTakesFifteenRowsGroupByGroup) {
  // Weapons 1-16 and a large weapon 20 in group 0; a pair of boots (group 5)
  // that comes before the accessories (group 6) though its number is higher.
  for (int item = 1; item <= 16; ++item) goods(item, items::kWeapon, 10, 1);
  goods(20, items::kLargeWeapon, 10, 1);
  goods(30, items::kAccessory, 10, 1);
  goods(40, items::kBoots, 10, 1);

  // An empty record starts the scan at the beginning. The rows count from 1, so the fifteen
  // entries are rows[1] to rows[15].
  const Page first = scanPage(t, {}, false);
  EXPECT_EQ(first.count, kRowsPerPage);
  EXPECT_EQ(first.rows[1], 1);
  EXPECT_EQ(first.rows[15], 15);
  EXPECT_EQ(first.record.item, 0);
  ASSERT_TRUE(first.next.has_value());
  // The next record names the last item already listed, not the first one to come. The following
  // scan resumes after it, here at item 16.
  EXPECT_EQ(first.next->item, 15);

  // Inside a group the order is by item number, and the group comes before the number. Items 16
  // and 20 finish group 0, then the boots, 40, precede the accessory, 30.
  const Page second = scanPage(t, *first.next, false);
  EXPECT_EQ(second.count, 4);
  EXPECT_EQ((std::vector<int>{second.rows[1], second.rows[2], second.rows[3], second.rows[4]}),
            (std::vector<int>{16, 20, 40, 30}));
  // A page keeps the record it was started from, which is what allows it to be scanned again, for
  // instance after a purchase.
  EXPECT_EQ(second.record.item, 15);
  EXPECT_EQ(second.record.group, 0);
  EXPECT_FALSE(second.next.has_value()) << "the end of the goods";
}

// Fifteen goods fill the page exactly. The scan stops at the fifteenth row without looking
// further, so it still offers a next record, and the end shows only when the page after it turns
// out empty.
TEST_F(ShopRules, AFullLastPageIsFollowedByAnEmptyEndPage) {
  for (int item = 1; item <= 15; ++item) goods(item, items::kArmour, 10, 1);
  const Page full = scanPage(t, {}, false);
  ASSERT_TRUE(full.next.has_value());
  const Page end = scanPage(t, *full.next, false);
  EXPECT_EQ(end.count, 0);
  EXPECT_FALSE(end.next.has_value());
}

TEST_F(ShopRules, ThePageAfterItem360OfAGroupStartsWithTheNextGroup) {
  // The fixture's end item is 360, which the catalogue leaves out. Moving the end item to 2 lets
  // 360 be listed, so that items 346 to 360 make exactly fifteen rows and the page breaks on the
  // last number.
  rules::setEndItem(t, 2);
  for (int item = 346; item <= 360; ++item) goods(item, items::kHelmet, 10, 1);
  goods(3, items::kShield, 10, 1);
  const Page full = scanPage(t, {}, false);
  ASSERT_TRUE(full.next.has_value());
  EXPECT_EQ(full.next->item, 360);
  EXPECT_EQ(full.next->group, 2);
  const Page next = scanPage(t, *full.next, false);
  EXPECT_EQ(next.count, 1);
  EXPECT_EQ(next.rows[1], 3);
  // The record passed in said item 360 of group 2. The page has moved its own record on to group
  // 3, just below the shield it lists.
  EXPECT_EQ(next.record.group, 3);
  EXPECT_EQ(next.record.item, 2);
}

// The rules are tried in the order class, alignment, sex, race, and the first that bars gives the
// mark. The penalty bits do not all work the same way: bit 1 must be set for the alignment rule to
// bar, whereas bits 2 and 4, when set, lift the bar of the sex and the race rule. The race mask
// has one bit per race, so 1 bars race 0 and 2 leaves the visitor alone.
TEST_F(ShopRules, TheEquipMarkNamesTheFirstRuleThatBars) {
  struct Case {
    int kind;
    bool classBarred;
    int alignmentRule, sexRule, raceMask, penaltyBits;
    EquipMark mark;
  };
  // The visitor: a neutral male of race 0 and class 0; alignments, sexes
  // and races in use.
  const std::vector<Case> cases{
      {items::kBelonging, true, 1, 0, 0, 1, EquipMark::NotEquipment},
      {items::kWeapon, false, 0, 0, 0, 0, EquipMark::Allowed},
      {items::kWeapon, true, 1, 0, 0, 1, EquipMark::Class},  // class and alignment: the class only
      {items::kWeapon, false, 1, 0, 0, 1, EquipMark::Alignment},
      {items::kWeapon, false, 1, 0, 0, 0, EquipMark::Allowed},  // cursed on equipping only
      {items::kWeapon, false, 4, 0, 0, 1, EquipMark::Allowed},  // good and neutral admitted
      {items::kWeapon, false, 0, 2, 0, 0, EquipMark::Sex},
      {items::kWeapon, false, 0, 2, 0, 2, EquipMark::Allowed},
      {items::kWeapon, false, 0, 1, 0, 0, EquipMark::Allowed},
      {items::kWeapon, false, 0, 0, 1, 0, EquipMark::Race},
      {items::kWeapon, false, 0, 0, 1, 4, EquipMark::Allowed},
      {items::kWeapon, false, 0, 0, 2, 0, EquipMark::Allowed},
      {items::kWeapon, false, 0, 2, 1, 0, EquipMark::Sex},
  };
  for (const Case& c : cases) {
    Shop r;
    // Three settings decide whether alignment, sex and race count. The third is worded the other
    // way round, so false is what puts races in use.
    rules::setAlignmentUsed(r.t, true);
    rules::setSexesUsed(r.t, true);
    rules::setNoRaces(r.t, false);
    items::setKind(r.t, 5, c.kind);
    // The 0 is the visitor's class from the identity set in Shop's constructor; barring another
    // class would not touch this visitor.
    items::setClassBarred(r.t, 5, 0, c.classBarred);
    items::setAlignmentRule(r.t, 5, c.alignmentRule);
    items::setSexRule(r.t, 5, c.sexRule);
    items::setRaceMask(r.t, 5, c.raceMask);
    items::setPenaltyBits(r.t, 5, c.penaltyBits);
    EXPECT_EQ(equipMark(r.t, kRow, 5), c.mark) << c.alignmentRule << " " << c.sexRule << " " << c.raceMask;
  }
}

// The carrying limit is 10 * 3 = 30, and the item in slot 1 takes 20 of it. A purchase of weight
// 10 fits exactly, one of 11 does not. In these cases the weight refuses a purchase just when the
// weight rule is 2 and the limit rule is 1.
TEST_F(ShopRules, APurchaseIsTestedForStockGoldAndWeight) {
  struct Case {
    int stock, price, gold, weightRule, limitRule, weight;
    Refusal refusal;
  };
  // Ability 1 at 10, 3 per point: a limit of 30, with 20 carried.
  const std::vector<Case> cases{
      {1, 100, 100, 0, 1, 0, Refusal::None},  // the price equal to the gold
      {1, 100, 99, 0, 1, 0, Refusal::ShortOfGold},
      {0, 100, 100, 0, 1, 0, Refusal::OutOfStock},
      {-2, 100, 100, 0, 1, 0, Refusal::OutOfStock},
      {1, 100, 100, 2, 1, 10, Refusal::None},  // exactly at the limit
      {1, 100, 100, 2, 1, 11, Refusal::TooHeavy},
      {1, 100, 100, 1, 1, 50, Refusal::None},  // only the equipped count: no test
      {1, 100, 100, 0, 1, 50, Refusal::None},
      {1, 100, 100, 2, 2, 50, Refusal::None},  // the limit lowers an ability instead
  };
  for (const Case& c : cases) {
    Shop r;
    r.goods(5, items::kWeapon, c.price, c.stock);
    items::setWeight(r.t, 5, c.weight);
    items::setWeight(r.t, 7, 20);
    r.slot(1, 10007);
    r.gold(c.gold);
    // The column holds more than the plain score: 1010 is read as an ability of 10.
    r.t.CharacterTable(kRow, 10) = 1010;
    rules::setCarryWeightFactor(r.t, 3);
    rules::setItemWeightRule(r.t, c.weightRule);
    rules::setWeightLimitRule(r.t, c.limitRule);
    EXPECT_EQ(purchaseRefusal(r.t, kRow, 5), c.refusal) << c.stock << " " << c.gold << " " << c.weight;
  }
}

// An item held by a curse weighs as much as a loose one: 30 - 20 - 20 gives -10. The result is not
// held at 0, so callers have to expect a negative remainder.
TEST_F(ShopRules, TheRemainingWeightCountsEverySlotAndMayFallBelowZero) {
  items::setWeight(t, 7, 20);
  t.CharacterTable(kRow, 10) = 1010;
  rules::setCarryWeightFactor(t, 3);
  slot(1, 10007);
  EXPECT_EQ(remainingWeight(t, kRow), 10);
  slot(2, 2007);
  EXPECT_EQ(remainingWeight(t, kRow), -10);
}

// The slot is chosen by its item digits, so both 0 and 10000 are free. The bought item is written
// as 10000 + 8, identified and not equipped. Stock from 9000 on is unlimited: 9000 stays as it is,
// while 8999 falls to 8998.
TEST_F(ShopRules, ABoughtItemFillsTheFirstEmptySlotAndLowersALimitedStock) {
  struct Case {
    std::vector<double> values;
    int stock;
    int slot;
    int stockAfter;
  };
  const std::vector<Case> cases{
      {{10005, 10006}, 3, 3, 2},
      {{10005, 10000, 10006}, 1, 2, 0},  // a hole before the last item is filled, nothing overwritten
      {{10005, 0, 10006}, 9999, 2, 9999},  // an unlimited stock stays
      {{}, 9000, 1, 9000},
      {{}, 8999, 1, 8998},
  };
  for (const Case& c : cases) {
    Shop r;
    r.goods(8, items::kShield, 123456, c.stock);
    r.slots(c.values);
    r.gold(123456);
    // Asserted before buying, because a refused purchase would make the checks below meaningless.
    // The gold equals the price, so exactly 0 must remain.
    ASSERT_EQ(purchaseRefusal(r.t, kRow, 8), Refusal::None);
    buy(r.t, kRow, 8);
    EXPECT_EQ(r.slotValue(c.slot), 10008) << c.slot;
    EXPECT_EQ(r.gold(), 0);
    EXPECT_EQ(static_cast<int>(r.t.ShopStock(8)), c.stockAfter);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // The loop index counts from 0 and the slots from 1. Slots other than the filled one must
      // keep item and state unchanged.
      if (static_cast<int>(i) + 1 != c.slot) {
        EXPECT_EQ(r.slotValue(static_cast<int>(i) + 1), c.values[i]);
      }
    }
  }
}

// On a scale of 20 the middle score of 10 leaves the set 50 %, and two points of ability move it
// by one. A score of 15 would give 52.5, and the half is dropped. If the ability is not in use or
// the scale is not positive, the set percentage stands.
TEST_F(ShopRules, TheSellingPercentageMovesWithTheEighthAbility) {
  struct Case {
    bool eighthUsed;
    double scale;
    int ability;
    int percent;
  };
  const std::vector<Case> cases{
      {true, 20, 20, 55}, {true, 20, 15, 52}, {true, 20, 10, 50}, {true, 20, 0, 45},
      {false, 20, 20, 50},
      {true, 0, 20, 50},   // a damaged scale: no division by 0
      {true, -4, 20, 50},
  };
  for (const Case& c : cases) {
    Shop r;
    rules::setShopBuyPercent(r.t, 50);
    rules::setAbilityUsed(r.t, 8, c.eighthUsed);
    r.t.ParameterBlock(data::pb::kAbilityScale) = c.scale;
    r.t.CharacterTable(kRow, 13) = c.ability;
    EXPECT_EQ(sellingPercent(r.t, kRow), c.percent) << c.scale << " " << c.ability;
  }
}

// Below 20,000,000 the price is multiplied before dividing by 100: 19,999,999 * 30 / 100 gives
// 5,999,999, whereas dividing first would give 5,999,970. From there on the division comes first,
// since 50,000,000 * 70 would not fit in 32 bits.
TEST_F(ShopRules, TheSellingAmountDividesFirstFromTwentyMillion) {
  struct Case {
    int price, percent;
    long long amount;
  };
  const std::vector<Case> cases{{1000, 50, 500}, {1, 50, 0}, {20000000, 30, 6000000}, {50000000, 70, 35000000},
                                {19999999, 30, 5999999}};
  for (const Case& c : cases) {
    Shop r;
    rules::setShopBuyPercent(r.t, c.percent);
    items::setPrice(r.t, 5, c.price);
    EXPECT_EQ(sellingAmount(r.t, kRow, 5), c.amount) << c.price;
  }
}

// The order matters for 1005, which is both unidentified and equipped and must report the missing
// identification. With true names shown, identification is no longer asked for, so a bare 5 can be
// sold.
TEST_F(ShopRules, ASaleIsRefusedForTheUnidentifiedTheEquippedAndTheWorthless) {
  struct Case {
    double value;
    int price;
    bool trueNames;
    SaleRefusal refusal;
  };
  const std::vector<Case> cases{
      {10005, 100, false, SaleRefusal::None},
      {1005, 100, false, SaleRefusal::NotIdentified},  // tested before the equipping
      {5, 100, true, SaleRefusal::None},
      {11005, 100, false, SaleRefusal::Equipped},
      {12005, 100, false, SaleRefusal::Equipped},
      {10005, 0, false, SaleRefusal::Worthless},
  };
  for (const Case& c : cases) {
    Shop r;
    items::setPrice(r.t, 5, c.price);
    rules::setItemsShowTrueNames(r.t, c.trueNames);
    r.slot(1, c.value);
    EXPECT_EQ(saleRefusal(r.t, kRow, 1), c.refusal) << c.value;
  }
}

// Each item brings 40,000 * 50 / 100 = 20,000. The second case would reach 1,000,010,000 and is
// held at 1,000,000,000. Restocking stops at 8000, which keeps returned goods below the 9000 from
// which buying treats a stock as unlimited.
TEST_F(ShopRules, ASaleClosesUpTheSlotsPaysUpToTheCapAndRestocks) {
  struct Case {
    int slot;
    double goldBefore;
    int stockBefore;
    std::vector<int> after;
    long long goldAfter;
    int stockAfter;
  };
  // A full pack of items 5-10, each paying 20,000.
  const std::vector<Case> cases{
      {1, 100, 7999, {10006, 10007, 10008, 10009, 10010, 0}, 20100, 8000},
      {6, 999990000, 8000, {10005, 10006, 10007, 10008, 10009, 0}, 1000000000, 8000},
      {3, 0, 9999, {10005, 10006, 10008, 10009, 10010, 0}, 20000, 9999},
  };
  for (const Case& c : cases) {
    Shop r;
    rules::setShopBuyPercent(r.t, 50);
    for (int item = 5; item <= 10; ++item) {
      items::setPrice(r.t, item, 40000);
      r.t.ShopStock(item) = c.stockBefore;
    }
    r.slots({10005, 10006, 10007, 10008, 10009, 10010});
    r.gold(c.goldBefore);
    // Read before the sale, because afterwards the later items have moved up and the slot holds a
    // different one. The remainder strips the state digits from the item number.
    const int sold = r.slotValue(c.slot) % 1000;
    sell(r.t, kRow, c.slot);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(r.slotValue(s), c.after[s - 1]) << c.slot << " " << s;
    EXPECT_EQ(r.gold(), c.goldAfter) << c.slot;
    EXPECT_EQ(static_cast<int>(r.t.ShopStock(sold)), c.stockAfter) << c.slot;
  }
}

// The modifier is added to the fee percentage: 50 - 10 = 40 % of 1000 leaves 100 of 500 gold. A
// sum below 0 counts as 0, so even an empty purse can pay. Success adds 10000 to the slot and
// keeps the equipped digit; a refusal changes neither slot nor gold.
TEST_F(ShopRules, AnAppraisalPaysItsFeeAndKeepsTheEquippedState) {
  struct Case {
    double value;
    int feePercent;
    int modifier;  ///< for the eighth ability, which is in use when not 0
    double goldBefore;
    bool appraised;
    double valueAfter;
    long long goldAfter;
  };
  // Item 5 at 1000.
  const std::vector<Case> cases{
      {1005, 50, 0, 500, true, 11005, 0},  // gold equal to the fee
      {1005, 50, 0, 499, false, 1005, 499},
      {10005, 50, 0, 500, false, 10005, 500},  // already identified
      {5, 50, -10, 500, true, 10005, 100},     // 40 %
      {5, 0, -10, 500, true, 10005, 500},      // below 0 % costs nothing
      {5, 10, -20, 0, true, 10005, 0},
  };
  for (const Case& c : cases) {
    Shop r;
    items::setPrice(r.t, 5, 1000);
    rules::setAppraisalFeePercent(r.t, c.feePercent);
    // The modifier is looked up by the ability's score, so the 12 stored for the adventurer and
    // the 12 in setModifier must agree, or the fee would stay unmodified.
    if (c.modifier != 0) {
      rules::setAbilityUsed(r.t, 8, true);
      r.t.CharacterTable(kRow, 13) = 12;
      data::modifiers::setModifier(r.t, data::modifiers::kAbility8FacilityFees, 12, c.modifier);
    }
    r.slot(1, c.value);
    r.gold(c.goldBefore);
    EXPECT_EQ(appraise(r.t, kRow, 1), c.appraised) << c.value << " " << c.goldBefore;
    EXPECT_EQ(r.slotValue(1), c.valueAfter);
    EXPECT_EQ(r.gold(), c.goldAfter);
  }
}

}  // namespace
}  // namespace tarno::town::shop
