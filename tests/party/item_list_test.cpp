// The item list of the party screens and the follow-on item of a broken
// one, on a member with items set cell by cell.

#include "party/item_list.hpp"

#include <gtest/gtest.h>

#include "data/fields/items.hpp"
#include "item_list_rig.hpp"
#include "party/broken_item.hpp"

namespace tarno::party {
namespace {

using test::ItemListRig;

// Each slot holds the item of its own number. The items fill row 7 from left to right and go on in
// row 8, so half of the slots stand on each row: with 8 slots, 1 to 4 on row 7 at columns 6, 24,
// 42 and 60.
TEST(ItemList, PlacesTheCellsBySlotCount) {
  struct Case {
    int slots;
    std::vector<int> columns;
  };
  const std::vector<Case> cases{{6, {6, 24, 42}}, {8, {6, 24, 42, 60}}, {10, {0, 16, 32, 48, 64}}};
  for (const Case& c : cases) {
    ItemListRig r;
    r.t.SystemSettings(37) = c.slots;
    // With 1 here a value below 10000 still shows name 0 ("Item1"); with 0 it would show name 1
    // and a question mark, as slot 2 does in the next test.
    r.t.SystemSettings(54) = 1;
    for (int n = 1; n <= c.slots; ++n) r.slot(n, n);
    r.itemList();
    for (std::size_t k = 0; k < c.columns.size(); ++k) {
      EXPECT_EQ(r.at(c.columns[k] + 1, 7, 5), "Item" + std::to_string(k + 1)) << c.slots;
      EXPECT_EQ(r.at(c.columns[k] + 1, 8, 4), "Item") << c.slots;
    }
  }
}


TEST(ItemList, MarksWornAndUnidentifiedItemsAndCutsLongNames) {
  ItemListRig r;
  r.t.SystemSettings(37) = 10;
  r.t.ItemNames(3, 0) = "ABCDEFGHIJKLMNOP";
  // 11003 reads as 10000 for identified, 1000 for worn and item 3. The star and 14 letters fill
  // columns 0 to 14, and column 15 stays blank before the next cell at 16.
  r.slot(1, 11003);
  r.slot(2, 2);
  r.itemList();
  EXPECT_EQ(r.at(0, 7, 15), "*ABCDEFGHIJKLMN");
  EXPECT_EQ(r.at(15, 7, 1), " ");
  EXPECT_EQ(r.at(16, 7, 8), " Thing2?");
}

TEST(ItemList, TheWeightLineFollowsTheRule) {
  struct Case {
    int rule;
    std::string line;
  };
  const std::vector<Case> cases{
      {0, ""},
      {1, "装備アイテム重量   10     装備可能重量    50"},
      {2, "所持アイテム重量   17     所持可能重量    50"},
  };
  for (const Case& c : cases) {
    ItemListRig r;
    // The units digit picks the line; the 30 on top must not change the choice.
    r.t.SystemSettings(55) = 30 + c.rule;
    r.t.SystemSettings(70) = 105;  // 5 per point of the first ability (10)
    data::items::setWeight(r.t, 1, 5);
    data::items::setWeight(r.t, 2, 7);
    r.slot(1, 1001);
    r.slot(2, 2);
    // State 2 weighs like state 1: rule 1 adds 5 + 5 = 10 and leaves out the carried item 2, rule
    // 2 adds 5 + 7 + 5 = 17.
    r.slot(3, 12001);
    r.itemList();
    EXPECT_EQ(r.row(6), c.line.empty() ? "" : std::string(17, ' ') + c.line) << c.rule;
  }
}

TEST(BrokenItem, TheFollowOnItemTakesTheSlot) {
  struct Case {
    int value, followOn, trueNamesOnly, after;
  };
  // The new item keeps the 10000 of the old one and loses its state: 12345 is item 345 in state 2
  // and becomes 10001. Without a follow-on item 10345 leaves a bare 10000. With cell 54 at 1 the
  // new item is identified even if the broken one was not, so 2345 becomes 10007.
  const std::vector<Case> cases{
      {12345, 1, 0, 10001}, {1345, 1, 0, 1}, {345, 0, 0, 0}, {10345, 0, 0, 10000}, {2345, 7, 1, 10007}};
  for (const Case& c : cases) {
    ItemListRig r;
    r.t.SystemSettings(54) = c.trueNamesOnly;
    data::items::setFollowOnItem(r.t, 345, c.followOn);
    r.slot(2, c.value);
    // The neighbour shows that the later slots do not move up when slot 2 loses its item.
    r.slot(3, 9);
    replaceBrokenItem(r.t, 0, 2);
    EXPECT_EQ(r.t.CharacterTable(0, 15), c.after) << c.value;
    EXPECT_EQ(r.t.CharacterTable(0, 16), 9);
  }
}

}  // namespace
}  // namespace tarno::party
