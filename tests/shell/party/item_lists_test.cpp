// The item grid, the priced lists of the shop and the temple, and the
// follow-on item of a broken one, on a member with items set cell by cell.

#include "data/parameter_block.hpp"
#include "shell/party/item_lists.hpp"

#include <gtest/gtest.h>

#include "data/fields/items.hpp"
#include "party_fixture.hpp"
#include "shell/broken_item.hpp"

namespace tarno::shell::party {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

// Draws the item grid and the priced lists for one member and reads back the screen text, the draw
// log and the table cells. A test sets the settings and slots first, then calls grid() or list(),
// then looks at the result through at(), row() or buttons(). A slot value packs three things: the
// last three digits are the item number, the thousands digit is 1 for worn or 2 for cursed, and
// 10000 marks the item as identified. Item i has the true name "Item" and the unidentified name
// "Thing", each followed by i, and costs 1000 * i.
struct ItemListRig : test::PartyScreenFixture {
  ItemListRig() {
    member(1, 0);
    t.ParameterBlock(pb::kCharacter) = 0;
    t.SystemSettings(54) = 0;
    t.SystemSettings(55) = 0;
    for (int i = 1; i <= 12; ++i) {
      t.ItemNames(i, 0) = "Item" + std::to_string(i);
      t.ItemNames(i, 1) = "Thing" + std::to_string(i);
      data::items::setPrice(t, i, 1000 * i);
    }
  }
  /// Slot n (1-10) holds `value`.
  void slot(int n, int value) { t.CharacterTable(0, 13 + n) = value; }
  void grid() { showItemList(ctx); }
  int list(PricedList kind) {
    // The kind of list goes in through cell 13, and the number of items listed comes back in cell
    // 17.
    t.ParameterBlock(13) = static_cast<int>(kind);
    showPricedItems(ctx);
    return static_cast<int>(t.ParameterBlock(17));
  }
  /// The tops of the buttons drawn.
  std::vector<int> buttons() {
    std::vector<int> tops;
    for (const platform::DrawOp& op : screen().drawLog()) {
      if (op.kind == platform::DrawOp::Kind::Box && op.colour == 15) tops.push_back(op.y1);
    }
    return tops;
  }
  std::string at(int column, int row, std::size_t length) {
    // Cut in Shift-JIS, where a full-width character takes two bytes as it takes two columns; in
    // UTF-8 the offsets would not match the screen.
    return sjis::toUtf8(sjis::fromUtf8(this->row(row)).substr(column, length));
  }
  Context ctx{rig.platform, t, random};
};

TEST(ItemGrid, PlacesTheCellsBySlotCount) {
  struct Case {
    int slots;
    std::vector<int> columns;
  };
  const std::vector<Case> cases{{6, {6, 24, 42}}, {8, {6, 24, 42, 60}}, {10, {0, 16, 32, 48, 64}}};
  for (const Case& c : cases) {
    ItemListRig r;
    r.t.SystemSettings(37) = c.slots;
    // Shows true names for items not identified, so the bare values 1 to 10 read as "Item".
    r.t.SystemSettings(54) = 1;
    for (int n = 1; n <= c.slots; ++n) r.slot(n, n);
    r.grid();
    for (std::size_t k = 0; k < c.columns.size(); ++k) {
      // The cell's first column is for the worn mark, so the name starts one further on. Items run
      // along the row before the next row starts.
      EXPECT_EQ(r.at(c.columns[k] + 1, 7, 5), "Item" + std::to_string(k + 1)) << c.slots;
      EXPECT_EQ(r.at(c.columns[k] + 1, 8, 4), "Item") << c.slots;
    }
  }
}


TEST(ItemGrid, ADamagedSlotCountStaysWithinTheRecord) {
  struct Case {
    int slots, listed;
  };
  const std::vector<Case> cases{{1, 1}, {0, 0}, {-3, 0}, {12, 10}};
  for (const Case& c : cases) {
    ItemListRig r;
    r.t.SystemSettings(37) = c.slots;
    r.t.SystemSettings(54) = 1;
    // All ten slots are filled whatever the count, so only the setting can shorten the list: 12 is
    // cut to 10, and -3 lists none.
    for (int n = 1; n <= 10; ++n) r.slot(n, n);
    r.grid();
    EXPECT_EQ(r.row(7).find("Item1") != std::string::npos, c.listed > 0) << c.slots;
    EXPECT_EQ(r.list(PricedList::Uncurse), c.listed) << c.slots;
  }
}
TEST(ItemGrid, MarksWornAndUnidentifiedItemsAndCutsLongNames) {
  ItemListRig r;
  r.t.SystemSettings(37) = 10;
  r.t.ItemNames(3, 0) = "ABCDEFGHIJKLMNOP";
  r.slot(1, 11003);
  r.slot(2, 2);
  r.grid();
  // A cell is 16 columns wide: the mark, at most 14 letters of the name, and a blank before the
  // next cell.
  EXPECT_EQ(r.at(0, 7, 15), "*ABCDEFGHIJKLMN");
  EXPECT_EQ(r.at(15, 7, 1), " ");
  EXPECT_EQ(r.at(16, 7, 8), " Thing2?");
}

TEST(ItemGrid, TheWeightLineFollowsTheRule) {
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
    // The last digit selects the rule, so 31 is rule 1.
    r.t.SystemSettings(55) = 30 + c.rule;
    r.t.SystemSettings(70) = 105;  // 5 per point of the first ability (10)
    data::items::setWeight(r.t, 1, 5);
    data::items::setWeight(r.t, 2, 7);
    r.slot(1, 1001);
    r.slot(2, 2);
    // A cursed item counts as worn: rule 1 adds slots 1 and 3, 5 + 5 = 10, and rule 2 adds all
    // three, 5 + 7 + 5 = 17.
    r.slot(3, 12001);
    r.grid();
    EXPECT_EQ(r.row(6), c.line.empty() ? "" : std::string(17, ' ') + c.line) << c.rule;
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
    ItemListRig r;
    data::items::setPrice(r.t, 5, 0);
    data::items::setPrice(r.t, 6, 0);
    for (int n : {1, 2, 3, 4, 5, 6}) r.slot(n, n);
    r.slot(1, 1001);
    r.slot(2, 12002);
    r.slot(3, 10003);
    r.slot(5, 10005);
    // Items without a button are still listed and counted.
    EXPECT_EQ(r.list(c.list), 6);
    EXPECT_EQ(r.buttons(), c.tops) << static_cast<int>(c.list);
  }
}

TEST(PricedItems, ShowsNumberMarkNameAndAmount) {
  ItemListRig r;
  r.t.SystemSettings(37) = 10;
  r.t.SystemSettings(46) = 50;
  for (int n = 1; n <= 10; ++n) r.slot(n, 10000 + n);
  r.slot(2, 1002);
  data::items::setPrice(r.t, 10, 25000000);
  EXPECT_EQ(r.list(PricedList::Sell), 10);
  EXPECT_EQ(r.at(24, 4, 3), " 1 ");
  EXPECT_EQ(r.at(28, 6, 1), "*");
  EXPECT_EQ(r.at(29, 6, 7), "Thing2 ");
  // Half of the price 1000, by the rate of 50 in setting 46.
  EXPECT_EQ(r.at(47, 4, 9), "      500");
  EXPECT_EQ(r.at(24, 22, 2), " A");
  EXPECT_EQ(r.at(47, 22, 9), " 12500000");
}

TEST(PricedItems, TheFeeRateUsesTheEighthAbilityWithinTheTable) {
  struct Case {
    int score, rate;
  };
  // The score is held within 1 to 40 before the table row is read: 0 counts as 1, giving 40 + (1 -
  // 20) = 21, and 99 counts as 40, giving 40 + 20 = 60.
  const std::vector<Case> cases{{0, 21}, {1, 21}, {20, 40}, {40, 60}, {82, 60}, {99, 60}};
  for (const Case& c : cases) {
    ItemListRig r;
    r.t.SystemSettings(51) = 40;
    r.t.SystemSettings(11) = 1;
    for (int s = 1; s <= 40; ++s) r.t.ItemTable(s + 279, 30) = s - 20;
    r.t.CharacterTable(0, 13) = 1000 + c.score;
    EXPECT_EQ(priceRate(r.t, PricedList::Appraise, 0), c.rate) << c.score;
  }
  // With the ability out of use the rate stays at 30, though the row for score 40 would add 5.
  ItemListRig unused;
  unused.t.SystemSettings(52) = 30;
  unused.t.SystemSettings(11) = 0;
  unused.t.ItemTable(319, 30) = 5;
  unused.t.CharacterTable(0, 13) = 1000 + 99;
  EXPECT_EQ(priceRate(unused.t, PricedList::Uncurse, 0), 30);
}

TEST(PricedItems, AnEmptySlotListsNothing) {
  ItemListRig r;
  // Identified, but with item number 0, so the slot counts as empty.
  r.slot(1, 10000);
  EXPECT_EQ(r.list(PricedList::Uncurse), 0);
  EXPECT_TRUE(r.buttons().empty());
}

TEST(BrokenItem, TheFollowOnItemTakesTheSlot) {
  struct Case {
    int value, followOn, trueNamesOnly, after;
  };
  // The worn or cursed digit is dropped and the identified mark kept: 12345 becomes 10001. With
  // true names only, the new item is marked identified even if the old one was not: 2345 becomes
  // 10007.
  const std::vector<Case> cases{
      {12345, 1, 0, 10001}, {1345, 1, 0, 1}, {345, 0, 0, 0}, {10345, 0, 0, 10000}, {2345, 7, 1, 10007}};
  for (const Case& c : cases) {
    ItemListRig r;
    r.t.SystemSettings(54) = c.trueNamesOnly;
    data::items::setFollowOnItem(r.t, 345, c.followOn);
    r.slot(2, c.value);
    // A neighbour that must keep its value when slot 2 is replaced.
    r.slot(3, 9);
    r.t.ParameterBlock(11) = 2;
    replaceBrokenItem(r.t);
    EXPECT_EQ(r.t.CharacterTable(0, 15), c.after) << c.value;
    EXPECT_EQ(r.t.CharacterTable(0, 16), 9);
  }
}

}  // namespace
}  // namespace tarno::shell::party
