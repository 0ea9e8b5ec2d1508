// Shop squares as the player meets them: the offer by the event, the price,
// the chooser's keys and clicks, and the purchase or its refusals in the
// order gold, weight, room.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;

// The square stores the item as hundreds on top of the event code, so item 3 adds 300 to its
// value.
constexpr int kItem = 3;
constexpr int kPrice = 15020;  // 1 × 10000 + 50 × 100 + 20

/// A shop of `code` selling item 3 at 15020 on (5, 5) under a party of two,
/// both with empty slots; the refusals stay until a key.
struct ShopRig : WalkRig {
  ShopRig(Script s, int code = fl::kBoughtItemTrueName, std::array<int, 3> price = {1, 50, 20})
      : WalkRig(std::move(s), 1, eventUnderTheParty(code, {kItem, price[0], price[1], price[2]})) {
    nameItem(kItem, "聖剣", "剣");
    for (int row = 0; row < 2; ++row) {
      fillItemSlots(row, 0);
      // Gold equal to the price lets either member buy once and end at 0; the refusal test lowers
      // it after construction.
      t.CharacterCounters(row, 1) = kPrice;
    }
    t.ParameterBlock(data::pb::kMessageTime) = 10000;
  }
  // Rows count from 0 while the chooser's digits count from 1, so key "2" buys for row 1.
  double gold(int row) { return t.CharacterCounters(row, 1); }
};

// With an empty script the walk ends at its first wait for input, which leaves the offer and the
// chooser on the screen to be read.
TEST(ShopSquare, OffersTheItemAtItsPrice) {
  ShopRig r{Script{}};
  r.walkOn();
  EXPECT_TRUE(r.shows(26, 8, "聖剣を売っている"));
  EXPECT_TRUE(r.shows(32, 9, "料金  15020 "));
  EXPECT_TRUE(r.drewText("212 190 15 だれが買いますか ?"));
  EXPECT_TRUE(r.drewText("374 190 13 0  戻る"));
  EXPECT_TRUE(r.drewText("238 221 13 2"));
}

TEST(ShopSquare, TheOfferNamesTheItemByTheEventAndTheNamingRule) {
  struct Case {
    int code;
    bool trueNames;
    int column;
    const char* offer;
  };
  // A hidden name ignores the naming rule, while an unidentified one gives way to the true name
  // when the rule is on. The column depends on the event and not on the name's length: 剣 and 聖剣
  // both start at 26.
  const std::vector<Case> cases{
      {fl::kBoughtItemNameHidden, false, 30, "何かを売っている"},
      {fl::kBoughtItemNameHidden, true, 30, "何かを売っている"},
      {fl::kBoughtItemUnidentifiedName, false, 26, "剣を売っている"},
      {fl::kBoughtItemUnidentifiedName, true, 26, "聖剣を売っている"},
  };
  for (const Case& c : cases) {
    ShopRig r(Script{}, c.code);
    data::settings::setItemsShowTrueNames(r.t, c.trueNames);
    r.walkOn();
    EXPECT_TRUE(r.shows(c.column, 8, c.offer)) << c.code << " " << c.trueNames;
  }
}

TEST(ShopSquare, GoldEqualToThePriceBuys) {
  ShopRig r(Script().key("2"));
  r.walkOn();
  EXPECT_TRUE(r.shows(26, 11, "聖剣を手に入れた"));
  // The slot holds the bare item while the message stands. The second rig answers the message with
  // a key, and the slot then reads 10003.
  EXPECT_EQ(r.itemSlot(1, 1), kItem);
  ShopRig paid(Script().key("2").key(" "));
  paid.walkOn();
  EXPECT_EQ(paid.gold(1), 0);
  EXPECT_EQ(paid.itemSlot(1, 1), kItem + 10000);
  EXPECT_EQ(paid.gold(0), kPrice);
}

TEST(ShopSquare, RefusalsComeInTheOrderGoldWeightRoom) {
  struct Case {
    const char* what;
    int goldShort;
    bool heavy, full;
    const char* refusal;
  };
  // The buyer who is both poor and full pins gold before room. Weight and room refuse with the
  // same words, so those rows differ in their set-up and not in the text expected.
  const std::vector<Case> cases{
      {"one piece short", 1, false, false, "所持金が足りません"},
      {"poor and full", 1, false, true, "所持金が足りません"},
      {"too heavy", 0, true, false, "これ以上持てません"},
      {"no room", 0, false, true, "これ以上持てません"},
  };
  for (const Case& c : cases) {
    ShopRig r(Script().key("1"));
    r.t.CharacterCounters(0, 1) = kPrice - c.goldShort;
    // Both weight rules must be set for the limit to count; with field 10 of the buyer at 0, an
    // item of weight 1 is already too much, even with empty slots.
    if (c.heavy) {
      data::settings::setItemWeightRule(r.t, data::settings::kWeightOfEverything);
      data::settings::setWeightLimitRule(r.t, data::settings::kWeightLimitFixed);
      r.t.CharacterTable(0, 10) = 0;
      r.t.ItemTable(kItem, 13) = 1;
    }
    if (c.full) {
      r.fillItemSlots(0, 7);
    }
    r.walkOn();
    EXPECT_TRUE(r.drewText(std::string("226 190 7 ") + c.refusal)) << c.what;
    EXPECT_EQ(r.gold(0), kPrice - c.goldShort) << c.what;
  }
}

TEST(ShopSquare, AFreeItemLeavesTheGoldAsItIs) {
  ShopRig r(Script().key("1").key(" "), fl::kBoughtItemTrueName, {0, 0, 0});
  r.walkOn();
  EXPECT_EQ(r.itemSlot(0, 1), kItem + 10000);
  EXPECT_EQ(r.gold(0), kPrice);
}

TEST(ShopSquare, TheChooserTakesMembersByDigitOrButtonAndZeroLeaves) {
  struct Case {
    const char* what;
    Script input;
    int buyerRow;  // -1: nobody bought
  };
  std::vector<Case> cases;
  cases.push_back({"digit", Script().key("2"), 1});
  // The clicks probe the edges: x 259 still belongs to button 2 and 260 no longer does, while 230
  // falls between the two buttons.
  cases.push_back({"button 1", Script().click(201, 230), 0});
  cases.push_back({"button 2's right edge", Script().click(259, 241), 1});
  cases.push_back({"a digit past the party, a letter", Script().key("3").key("a"), -1});
  cases.push_back({"the gap, the back button's label, past the last button",
                   Script().click(230, 230).click(380, 195).click(260, 230), -1});
  cases.push_back({"zero", Script().key("0"), -1});
  cases.push_back({"back button", Script().click(438, 211), -1});
  for (Case& c : cases) {
    ShopRig r(std::move(c.input));
    r.walkOn();
    // The buying scripts end on the choice itself, so a bought item is still the bare 3 here and
    // not yet 10003.
    EXPECT_EQ(r.itemSlot(0, 1) == kItem, c.buyerRow == 0) << c.what;
    EXPECT_EQ(r.itemSlot(1, 1) == kItem, c.buyerRow == 1) << c.what;
  }
}

TEST(ShopSquare, ZeroLeavesForTheWalk) {
  ShopRig r(Script().key("0"));
  r.walkOn();
  EXPECT_FALSE(r.rowHas(8, "売っている"));
  // Leaving does not use up the shop: the square still reads its code plus 300.
  EXPECT_EQ(r.t.FloorMap(5, 5, 0), fl::kBoughtItemTrueName + 100 * kItem);
}

}  // namespace
}  // namespace tarno::dungeon
