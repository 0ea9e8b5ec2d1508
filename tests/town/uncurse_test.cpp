// The temple's uncursing driven as a player would: the list with its marks
// and fees, a removal paid for, a fee above the gold, and an item behind a
// hole in the slots.

#include <gtest/gtest.h>

#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "town_rig.hpp"

namespace tarno::town::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;
namespace rules = data::settings;

/// Two members; the first carries the cursed sword (item 5, price 100) in
/// slot 1, equipped and cursed, with 100 gold; the fee is all of the price.
struct UncurseRig : TownRig {
  explicit UncurseRig(Script script, int party = 2) : TownRig(std::move(script), 2, party) {
    for (int s = 0; s < adv::kItemSlotCount; ++s) t.CharacterTable(0, adv::field::kFirstItemSlot + s) = 0;
    t.CharacterTable(0, adv::field::kFirstItemSlot) = 2005;
    t.ItemNames(5, 1) = "SWORD";
    t.ItemNames(5, 0) = "SWORD";
    t.ItemTable(5, 14) = 100;
    t.ItemTable(5, 15) = 0;
    rules::setUncurseFeePercent(t, 100);
    rules::setItemsShowTrueNames(t, false);
    t.CharacterCounters(0, adv::counter::kGold) = 100;
  }
};

TEST(UncurseVisit, ListsTheItemsWithTheirMarksAndFees) {
  UncurseRig r(Script().key("2").key("1"));
  r.visit(Facility::Temple);
  EXPECT_TRUE(r.textAt(21, 1, "どのアイテムを解呪しますか ?"));
  EXPECT_TRUE(r.textAt(27, 4, "!"));
  EXPECT_TRUE(r.textAt(28, 4, "*"));
  EXPECT_TRUE(r.textAt(29, 4, "SWORD"));
  EXPECT_TRUE(r.textAt(47, 4, "      100"));
  const std::vector<std::string> texts = r.graphicTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "392 45 1x1 13 祈祷料"), texts.end());
}

TEST(UncurseVisit, TheItemIsTakenForItsFeeAndTheChooserComesBack) {
  UncurseRig r(Script().key("2").key("1").key("1"));
  r.visit(Facility::Temple);
  EXPECT_EQ(r.t.CharacterTable(0, adv::field::kFirstItemSlot), 0);
  EXPECT_EQ(r.t.CharacterCounters(0, adv::counter::kGold), 0);
  EXPECT_TRUE(r.textAt(28, 5, "誰が入りますか ?"));

  UncurseRig poor(Script().key("2").key("1").key("1"));
  poor.t.CharacterCounters(0, adv::counter::kGold) = 99;
  poor.visit(Facility::Temple);
  EXPECT_EQ(poor.t.CharacterTable(0, adv::field::kFirstItemSlot), 2005);
  EXPECT_EQ(poor.t.CharacterCounters(0, adv::counter::kGold), 99);
}

TEST(UncurseVisit, AnItemBehindAHoleIsChosenByItsNumberAndItsBox) {
  for (const bool byClick : {false, true}) {
    Script script = Script().key("2").key("1");
    if (byClick) {
      script.click(300, 36 * 3 + 31);  // the box of slot 3
    } else {
      script.key("2");
    }
    UncurseRig r(std::move(script));
    r.t.CharacterTable(0, adv::field::kFirstItemSlot + 1) = 10000;  // a hole
    r.t.CharacterTable(0, adv::field::kFirstItemSlot + 2) = 5;
    r.t.CharacterCounters(0, adv::counter::kGold) = 100;
    r.visit(Facility::Temple);
    EXPECT_EQ(r.t.CharacterTable(0, adv::field::kFirstItemSlot), 2005) << byClick;
    EXPECT_EQ(r.t.CharacterCounters(0, adv::counter::kGold), 0) << byClick;
  }
}

TEST(UncurseVisit, WithOneMemberBackLeadsToTheTemplesMenu) {
  UncurseRig r(Script().key("2").key("0"), 1);
  r.visit(Facility::Temple);
  EXPECT_TRUE(r.textAt(29, 7, "目的はどちらですか ?"));
}

}  // namespace
}  // namespace tarno::town::test
