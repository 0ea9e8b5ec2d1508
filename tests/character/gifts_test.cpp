// Giving gold and items and dropping items, run from the member choice of a
// party of three (アレン, ベル, カイ) or two.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"
#include "screen_rig.hpp"

namespace tarno::character {
namespace {

using test::ScreenRig;

/// アレン gives ベル gold by a typed amount: the lines typed, in turn.
ScreenRig& typedGift(ScreenRig& r, const std::vector<std::string>& lines) {
  // The keys pick アレン, giving gold, ベル as the receiver, and the typed amount rather than all of
  // it.
  r.script().key("1").key("2").key("2").key("2");
  // A refused line is asked for again, so a case needs one more line for each refusal.
  for (const std::string& l : lines) r.script().line(l);
  return r;
}

TEST(GiveGold, TypedAmounts) {
  struct Case {
    std::vector<std::string> lines;
    int moved;
  };
  // A half goes to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Text is read up to where
  // the number ends, so "7abc" is 7, while "abc" and an empty line are 0 and end the gift with
  // nothing moved. Less than 0 or more than the giver's 100 is refused and asked for again, as is
  // 99999999999, which would not fit in an int.
  const std::vector<Case> cases{
      {{"12.5"}, 12},       {{"13.5"}, 14},         {{"7abc"}, 7},          {{"100"}, 100}, {{"101", "5"}, 5},
      {{"-1", "5"}, 5},     {{""}, 0},              {{"abc"}, 0},           {{"99999999999", "3"}, 3},
  };
  for (const Case& c : cases) {
    ScreenRig r;
    r.t.CharacterCounters(0, 1) = 100;
    r.t.CharacterCounters(1, 1) = 50;
    EXPECT_FALSE(typedGift(r, c.lines).run()) << c.lines.front();
    EXPECT_EQ(r.gold(0), 100 - c.moved) << c.lines.front();
    EXPECT_EQ(r.gold(1), 50 + c.moved) << c.lines.front();
    EXPECT_TRUE(r.shows(36, 5, "所持金 " + std::to_string(100 - c.moved) + " ")) << c.lines.front();
  }
}

TEST(GiveGold, TheReceiversCap) {
  struct Case {
    int receiver;
    std::vector<std::string> lines;
    int moved;
  };
  // A typed gift may bring the receiver to 1000000000 at most. 999999950 + 50 is exactly that and
  // passes; 51 would be one over, so the 1 typed next is what moves. A receiver already above it
  // can still be left with 0 or an empty line, so the question can be ended.
  const std::vector<Case> cases{
      {999999950, {"50"}, 50},
      {999999950, {"51", "1"}, 1},
      {1500000000, {"5", "0"}, 0},  // above the cap every amount but 0 is refused
      {1500000000, {"5", ""}, 0},
  };
  for (const Case& c : cases) {
    ScreenRig r;
    r.t.CharacterCounters(0, 1) = 100;
    r.t.CharacterCounters(1, 1) = c.receiver;
    EXPECT_FALSE(typedGift(r, c.lines).run());
    EXPECT_EQ(r.gold(1), c.receiver + c.moved) << c.lines.front();
    EXPECT_TRUE(r.shows(1, 21, "1  呪文を唱える") || r.shows(25, 21, "2  金を渡す")) << "back at the menu";
  }
}

TEST(GiveGold, AllOfIt) {
  struct Case {
    int giver, receiver;
    int giverAfter, receiverAfter;
  };
  // The receiver stops at the largest counter a save keeps; the rest stays.
  constexpr int kMost = data::adventurers::kLargestCounter;
  // Giving all does not keep to the cap of a typed amount: 900000000 + 300000000 passes it. In the
  // second case the plain sum, 2300000000, would overflow a 32-bit int, so the room left has to be
  // worked out by subtraction, as the expected values do. The last case fills the counter exactly
  // and leaves the giver 0.
  const std::vector<Case> cases{{300000000, 900000000, 0, 1200000000},
                                {300000000, 2000000000, 300000000 - (kMost - 2000000000), kMost},
                                {1200000000, 947470000, 1200000000 - (kMost - 947470000), kMost},
                                {kMost - 1000, 1000, 0, kMost}};
  for (const Case& c : cases) {
    ScreenRig r;
    r.t.CharacterCounters(0, 1) = c.giver;
    r.t.CharacterCounters(1, 1) = c.receiver;
    // The last key differs from typedGift: "1" gives everything and asks for no amount.
    r.script().key("1").key("2").key("2").key("1");
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.gold(0), c.giverAfter);
    EXPECT_EQ(r.gold(1), c.receiverAfter);
  }
}

TEST(GiveGold, ReceiverChoice) {
  ScreenRig r;
  r.t.CharacterCounters(0, 1) = 100;
  // "1" is the giver himself, "9" is nobody, and the click hits no entry. The question is still on
  // the screen afterwards, so all three were ignored.
  r.script().key("1").key("2").key("1").key("9").click(300, 300);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(23, 13, "誰に渡しますか ?"));
  EXPECT_TRUE(r.shows(13, 18, " 2  ベル"));

  ScreenRig back;
  back.t.CharacterCounters(0, 1) = 100;
  // This click goes back, and the member's menu returns with the gold unchanged.
  back.script().key("1").key("2").click(400, 240);
  EXPECT_FALSE(back.run());
  EXPECT_EQ(back.gold(0), 100);
  EXPECT_TRUE(back.shows(25, 21, "2  金を渡す"));
  EXPECT_FALSE(back.shows(23, 13, "誰に渡しますか ?"));

  // With two members only one can receive, so the choice of receiver is skipped and the way of
  // giving is asked at once.
  ScreenRig two(2);
  two.t.CharacterCounters(0, 1) = 100;
  two.script().key("1").key("2");
  EXPECT_FALSE(two.run());
  EXPECT_TRUE(two.shows(23, 17, "ベルに"));
  EXPECT_TRUE(two.shows(19, 22, "2   渡す額を指定する"));
}

TEST(GiveGold, TheWayByClick) {
  struct Case {
    int y;
    bool typed;
  };
  // The two ways meet between y 375 and 376. On the typed side no line follows, so the receiver
  // still has 0; on the other side all 100 have moved.
  for (const Case& c : std::vector<Case>{{375, false}, {376, true}}) {
    ScreenRig r(2);
    r.t.CharacterCounters(0, 1) = 100;
    r.script().key("1").key("2").click(200, c.y);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.gold(1), c.typed ? 0 : 100) << c.y;
  }
}

struct ItemRig : ScreenRig {
  // Items 5 to 7 have to be defined and named before a slot can show them. The names are stored in
  // Shift-JIS, hence the conversion.
  explicit ItemRig(int members = 3) : ScreenRig(members) {
    for (int i = 5; i <= 7; ++i) item(i, {});
    t.ItemNames(5, 0) = sjis::fromUtf8("ロングソード");
    t.ItemNames(6, 0) = sjis::fromUtf8("ショートソード");
    t.ItemNames(7, 0) = sjis::fromUtf8("グレートソード");
  }
  // Reads ten slots whatever the setting, so a comparison also catches an item left behind or
  // copied into a later slot.
  std::vector<int> slots(int row) {
    std::vector<int> v;
    for (int n = 1; n <= 10; ++n) v.push_back(slotValue(row, n));
    return v;
  }
};

TEST(GiveItem, MovesTheItemUpAndKeepsTheEquippedOne) {
  ItemRig r;
  r.slot(0, 1, 11005);
  r.slot(0, 2, 10006);
  r.slot(0, 3, 10007);
  // The list leaves out the equipped item, so "1" is 10006 in slot 2. When it has gone, 10007
  // moves up into slot 2 and becomes entry 1; the last "2" then matches nothing and the list stays
  // open.
  r.script().key("1").key("3").key("2").key("1").key("2");
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.slots(0), (std::vector<int>{11005, 10007, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(r.slots(1), (std::vector<int>{10006, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(r.shows(25, 7, "グレートソード"));
  EXPECT_TRUE(r.shows(19, 11, "どのアイテムを渡しますか ?"));
}

TEST(GiveItem, TheReceiverChoiceCountsAndRefusesTheFull) {
  ItemRig r;
  r.slot(0, 1, 10006);
  for (int n = 1; n <= 8; ++n) r.slot(2, n, 5);
  // "1" is the giver and "3" is カイ with 8 of 8 items. Neither is accepted, so the question about
  // the item does not appear.
  r.script().key("1").key("3").key("1").key("3");
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(32, 18, " 0  /  8 "));
  EXPECT_TRUE(r.shows(32, 20, " 8  /  8 "));
  EXPECT_FALSE(r.shows(19, 11, "どの"));
}

TEST(GiveItem, TheWeightLimit) {
  struct Case {
    int weight;
    bool given;
  };
  for (const Case& c : std::vector<Case>{{55, true}, {56, false}}) {
    ItemRig r;
    r.t.SystemSettings(55) = 2;
    r.t.SystemSettings(56) = 1;
    r.t.SystemSettings(70) = 5;
    // The receiver's first ability is the 11 in 1115, and 11 x 5 gives a limit of 55. A weight of
    // 55 still fits; at 56 the item stays with the giver.
    r.t.CharacterTable(1, 10) = 1115;
    r.item(6, {.weight = c.weight});
    r.slot(0, 1, 10006);
    r.script().key("1").key("3").key("2").key("1");
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.slotValue(1, 1), c.given ? 10006 : 0) << c.weight;
  }
}

TEST(GiveItem, EndsWhenTheReceiverIsFull) {
  ItemRig r(2);
  r.slot(0, 1, 6);
  r.slot(0, 2, 7);
  for (int n = 1; n <= 7; ++n) r.slot(1, n, 5);
  // With two members there is no receiver to choose, so the last "1" already picks the item. It
  // fills ベル's eighth slot, and the command ends although the giver still has item 7, now moved up
  // to slot 1.
  r.script().key("1").key("3").key("1");
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.slotValue(1, 8), 6);
  EXPECT_EQ(r.slotValue(0, 1), 7);
  EXPECT_TRUE(r.shows(48, 21, "3  アイテムを渡す"));  // back at the menu
}

TEST(DropItem, SlotMovesAndHoles) {
  struct Case {
    const char* what;
    std::vector<int> before;
    std::vector<std::string> keys;
    std::vector<int> after;
  };
  // Unlike the giving list, this one numbers equipped items too, so "1" on 11005 meets the
  // equipped item and drops nothing. A slot without an item gets no number: in {10000, 10006,
  // 10007} the "1" is slot 2, and the hole in slot 1 stays where it is while 10007 moves up. "A"
  // is the tenth entry and does nothing when there are nine.
  const std::vector<Case> cases{
      {"the first", {10005, 10006, 10007}, {"1"}, {10006, 10007, 0}},
      {"an equipped one stays", {11005, 10006}, {"1"}, {11005, 10006, 0}},
      {"the tenth by A", {5, 5, 5, 5, 5, 5, 5, 5, 5, 6}, {"a"}, {5, 5, 5, 5, 5, 5, 5, 5, 5, 0}},
      {"no tenth", {5, 5, 5, 5, 5, 5, 5, 5, 6}, {"A"}, {5, 5, 5, 5, 5, 5, 5, 5, 6, 0}},
      {"past a hole", {10000, 10006, 10007}, {"1"}, {10000, 10007, 0}},
  };
  for (const Case& c : cases) {
    ItemRig r;
    r.t.SystemSettings(37) = 10;
    for (std::size_t n = 0; n < c.before.size(); ++n) r.slot(1, static_cast<int>(n) + 1, c.before[n]);
    r.script().key("2").key("7");
    for (const std::string& k : c.keys) r.script().key(k);
    EXPECT_FALSE(r.run());
    // Only the slots listed in a case are compared, so the trailing 0 is there to show that the
    // last item moved up and was not doubled.
    for (std::size_t n = 0; n < c.after.size(); ++n) {
      EXPECT_EQ(r.slotValue(1, static_cast<int>(n) + 1), c.after[n]) << c.what << " slot " << n + 1;
    }
  }
}

TEST(DropItem, TheGridAndItsQuestion) {
  ItemRig r;
  r.t.SystemSettings(37) = 10;
  for (int n = 1; n <= 10; ++n) r.slot(1, n, 10005);
  r.slot(1, 1, 11005);
  r.script().key("2").key("7");
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(21, 11, "どのアイテムを捨てますか ?"));
  // The star follows the key, which shows that an equipped item is listed here.
  EXPECT_TRUE(r.shows(15, 14, "1  *ロングソード"));
  EXPECT_TRUE(r.shows(39, 22, "A"));
}

}  // namespace
}  // namespace tarno::character
