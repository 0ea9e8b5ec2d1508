// The priced lists of the shop and the temple and their rate, on a member
// with items set cell by cell.

#include "town/priced_items.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "data/fields/items.hpp"
#include "party/item_list_rig.hpp"

namespace tarno::town {
namespace {

/// The rig of the item list with the priced list drawn on it.
struct PricedListRig : test::ItemListRig {
  // The kind of list goes in through ParameterBlock(13), and the number of items listed comes back
  // in ParameterBlock(17).
  int list(PricedList kind) {
    t.ParameterBlock(13) = static_cast<int>(kind);
    showPricedItems(ctx);
    return static_cast<int>(t.ParameterBlock(17));
  }
  /// The tops of the buttons drawn.
  std::vector<int> buttons() {
    // Picks out the boxes in colour 15, in drawing order. The log grows with everything drawn on
    // the rig, so a test that compares the tops builds a new rig for each list.
    std::vector<int> tops;
    for (const platform::DrawOp& op : screen().drawLog()) {
      if (op.kind == platform::DrawOp::Kind::Box && op.colour == 15) tops.push_back(op.y1);
    }
    return tops;
  }
};

TEST(ItemLists, ADamagedSlotCountStaysWithinTheRecord) {
  struct Case {
    int slots, listed;
  };
  // The record has ten item slots. A count of 12 must stop at 10 and a negative one must list
  // nothing; all ten slots are filled below, so reading too many would show.
  const std::vector<Case> cases{{1, 1}, {0, 0}, {-3, 0}, {12, 10}};
  for (const Case& c : cases) {
    PricedListRig r;
    r.t.SystemSettings(37) = c.slots;
    r.t.SystemSettings(54) = 1;
    for (int n = 1; n <= 10; ++n) r.slot(n, n);
    r.itemList();
    EXPECT_EQ(r.row(7).find("Item1") != std::string::npos, c.listed > 0) << c.slots;
    EXPECT_EQ(r.list(PricedList::Uncurse), c.listed) << c.slots;
  }
}
TEST(PricedItems, OffersButtonsByTheKindOfList) {
  struct Case {
    PricedList list;
    std::vector<int> tops;
  };
  // Slots: 1 worn, 2 cursed, 3 carried identified, 4 carried unidentified,
  // 5 free identified, 6 carried unidentified and free.
  const std::vector<Case> cases{
      {PricedList::Sell, {67 + 36 * 2}},
      {PricedList::Appraise, {67, 67 + 36 * 3}},
      {PricedList::Uncurse, {67, 103, 139, 175, 211, 247}},
  };
  for (const Case& c : cases) {
    PricedListRig r;
    data::items::setPrice(r.t, 5, 0);
    data::items::setPrice(r.t, 6, 0);
    for (int n : {1, 2, 3, 4, 5, 6}) r.slot(n, n);
    // In a slot's value the last three digits are the item, the thousands tell worn (1) or cursed
    // (2), and 10000 marks it as identified.
    r.slot(1, 1001);
    r.slot(2, 12002);
    r.slot(3, 10003);
    r.slot(5, 10005);
    EXPECT_EQ(r.list(c.list), 6);
    EXPECT_EQ(r.buttons(), c.tops) << static_cast<int>(c.list);
  }
}

TEST(PricedItems, ShowsNumberMarkNameAndAmount) {
  PricedListRig r;
  r.t.SystemSettings(37) = 10;
  // The shop pays half, so the 25,000,000 of item 10 is listed as 12,500,000. Slot n stands on row
  // 4 + 2 × (n - 1), which puts the tenth on row 22 under the key A.
  r.t.SystemSettings(46) = 50;
  for (int n = 1; n <= 10; ++n) r.slot(n, 10000 + n);
  r.slot(2, 1002);
  data::items::setPrice(r.t, 10, 25000000);
  EXPECT_EQ(r.list(PricedList::Sell), 10);
  EXPECT_EQ(r.at(24, 4, 3), " 1 ");
  EXPECT_EQ(r.at(28, 6, 1), "*");
  EXPECT_EQ(r.at(29, 6, 7), "Thing2 ");
  EXPECT_EQ(r.at(47, 4, 9), "      500");
  EXPECT_EQ(r.at(24, 22, 2), " A");
  EXPECT_EQ(r.at(47, 22, 9), " 12500000");
}

TEST(PricedItems, TheFeeRateAddsTheEighthAbilitysModifierWithinTheTableOnly) {
  struct Case {
    int score, rate;
  };
  // The modifier is added to the rate of 40: score 1 gives 40 - 19 = 21 and score 40 gives 40 + 20
  // = 60. Scores 0, 82 and 99 lie outside the table and leave the rate alone.
  const std::vector<Case> cases{{0, 40}, {1, 21}, {20, 40}, {40, 60}, {82, 40}, {99, 40}};
  for (const Case& c : cases) {
    PricedListRig r;
    r.t.SystemSettings(51) = 40;
    r.t.SystemSettings(11) = 1;
    for (int s = 1; s <= 40; ++s) r.t.ItemTable(s + 279, 30) = s - 20;
    // The score is only the part below 1000 of this cell; the 1 in front of it must not take part
    // in the lookup.
    r.t.CharacterTable(0, 13) = 1000 + c.score;
    EXPECT_EQ(priceRate(r.t, PricedList::Appraise, 0), c.rate) << c.score;
  }
  PricedListRig unused;
  unused.t.SystemSettings(52) = 30;
  unused.t.SystemSettings(11) = 0;
  unused.t.ItemTable(319, 30) = 5;
  unused.t.CharacterTable(0, 13) = 1000 + 99;
  EXPECT_EQ(priceRate(unused.t, PricedList::Uncurse, 0), 30);
}

TEST(PricedItems, AnEmptySlotListsNothing) {
  PricedListRig r;
  // 10000 is the identified mark with item number 0, so the slot is empty although its value is
  // not 0.
  r.slot(1, 10000);
  EXPECT_EQ(r.list(PricedList::Uncurse), 0);
  EXPECT_TRUE(r.buttons().empty());
}

}  // namespace
}  // namespace tarno::town
