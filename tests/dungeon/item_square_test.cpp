// Item squares as the player meets them: the question, the first member who
// may carry the item and has room takes it, the square stays empty until
// the floor is read again; and what the taker is told and keeps, by the
// event and the scenario's naming rule.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "dungeon/square_events.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;
namespace settings = data::settings;

constexpr int kItem = 3;

/// An item square holding item 3 at (5, 5) under a party of two with empty
/// slots.
struct ItemRig : WalkRig {
  explicit ItemRig(Script s) : WalkRig(std::move(s), 1, eventUnderTheParty(fl::kFreeItem, {kItem, 0, 0, 0})) {
    nameItem(kItem, "聖剣", "剣");
    for (int row = 0; row < 2; ++row) fillItemSlots(row, 0);
  }
  std::string name(int row) { return sjis::toUtf8(t.CharacterNames(row)); }
};

TEST(ItemSquare, AsksWhetherToSearch) {
  ItemRig r{Script{}};
  r.walkOn();
  EXPECT_TRUE(r.shows(32, 8, "何かがあります"));
  EXPECT_TRUE(r.shows(33, 10, "探しますか ?"));
  EXPECT_TRUE(r.drewText("250 215 13 ＹＥＳ"));
}

TEST(ItemSquare, YesGivesTheItemToTheFirstMember) {
  ItemRig r(Script().key("y"));
  r.walkOn();
  EXPECT_TRUE(r.shows(32, 9, r.name(0) + " は"));
  EXPECT_TRUE(r.shows(30, 11, "何かを手にいれた"));
  EXPECT_EQ(r.itemSlot(0, 1), kItem);
  EXPECT_EQ(r.itemSlot(1, 1), 0);
}

TEST(ItemSquare, TheSquareIsEmptyUntilTheFloorIsReadAgain) {
  ItemRig r(Script().key("y").key(" ").key("4"));  // take it, then turn on the square
  r.walkOn();
  EXPECT_EQ(r.t.FloorMap(5, 5, 0), 0);
  EXPECT_FALSE(r.rowHas(8, "何かがあります"));
  ItemRig again(Script{});
  again.walkOn();
  EXPECT_TRUE(again.rowHas(8, "何かがあります"));
}

TEST(ItemSquare, NoLeavesTheItemWhereItLies) {
  ItemRig r(Script().key("n"));
  r.walkOn();
  EXPECT_EQ(r.itemSlot(0, 1), 0);
  EXPECT_EQ(r.t.FloorMap(5, 5, 0), fl::kFreeItem + 100 * kItem);
}

TEST(ItemSquare, AMemberTooLoadedOrWithoutRoomLeavesItToTheNext) {
  struct Case {
    const char* what;
    bool firstFull, firstHeavy;
  };
  for (const Case& c : std::vector<Case>{{"no free slot", true, false}, {"over the weight limit", false, true}}) {
    ItemRig r(Script().key("y"));
    if (c.firstFull) {
      r.fillItemSlots(0, 7);
    }
    if (c.firstHeavy) {
      settings::setItemWeightRule(r.t, settings::kWeightOfEverything);
      settings::setWeightLimitRule(r.t, settings::kWeightLimitFixed);
      settings::setCarryWeightFactor(r.t, 1);
      r.t.CharacterTable(0, 10) = 0;  // ability 1 of 0 carries nothing
      r.t.CharacterTable(1, 10) = 1000;
      r.t.ItemTable(kItem, 13) = 10;
    }
    r.walkOn();
    EXPECT_EQ(r.itemSlot(1, 1), kItem) << c.what;
    EXPECT_TRUE(r.shows(32, 9, r.name(1) + " は")) << c.what;
  }
}

TEST(ItemSquare, NobodyWithRoomLeavesTheItemAndSaysSo) {
  ItemRig r(Script().key("y"));
  for (int row = 0; row < 2; ++row)
    r.fillItemSlots(row, 7);
  r.t.ParameterBlock(data::pb::kMessageTime) = 10000;  // the refusal stays until a key
  r.walkOn();
  EXPECT_TRUE(r.drewText("226 190 7 これ以上持てません"));
  EXPECT_EQ(r.t.FloorMap(5, 5, 0), fl::kFreeItem + 100 * kItem);
}

TEST(TakeItem, TellsAndStoresByTheEventAndTheNamingRule) {
  struct Case {
    int event;
    bool trueNames;
    int column;
    const char* line;
    double stored;
  };
  const std::vector<Case> cases{
      {fl::kFreeItem, false, 30, "何かを手にいれた", kItem},
      {fl::kFreeItem, true, 30, "何かを手にいれた", kItem + 10000},
      {fl::kBoughtItemNameHidden, true, 30, "何かを手にいれた", kItem + 10000},
      {fl::kBoughtItemTrueName, false, 26, "聖剣を手に入れた", kItem + 10000},
      {fl::kBoughtItemUnidentifiedName, false, 26, "剣を手にいれた", kItem},
      {fl::kBoughtItemUnidentifiedName, true, 26, "聖剣を手に入れた", kItem + 10000},
  };
  for (const Case& c : cases) {
    ItemRig shown{Script{}};
    settings::setItemsShowTrueNames(shown.t, c.trueNames);
    shown.state.squareEvent = c.event;
    try {
      takeItem(shown.w, 1, 2, kItem);
    } catch (const platform::ProgramEnd&) {
    }
    EXPECT_TRUE(shown.shows(c.column, 11, c.line)) << c.event << " " << c.trueNames;
    EXPECT_EQ(shown.itemSlot(1, 2), kItem) << "stored before the wait";
    ItemRig kept(Script().key(" "));
    settings::setItemsShowTrueNames(kept.t, c.trueNames);
    kept.state.squareEvent = c.event;
    takeItem(kept.w, 1, 2, kItem);
    EXPECT_EQ(kept.itemSlot(1, 2), c.stored) << c.event << " " << c.trueNames;
  }
}

}  // namespace
}  // namespace tarno::dungeon
