// The altar: what an offering brings (the slots closing up, the curse test,
// the weight test at and above the limit) and the screen a player goes
// through.

#include <gtest/gtest.h>

#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "dungeon/altar.hpp"
#include "square_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::SquareRig;
namespace fl = data::floor;
namespace st = data::settings;

constexpr int kRow = 0;

struct AltarRig : SquareRig {
  // The middle parameters match the {20, 50, ...} of the direct calls: 20 is wanted and 50 is
  // given for it.
  explicit AltarRig(Script s = Script{}, std::array<int, 4> parameters = {0, 20, 50, 0})
      : SquareRig(std::move(s), fl::kAltar, parameters) {
    st::setItemSlots(t, 6);
    st::setItemsShowTrueNames(t, false);
    st::setItemWeightRule(t, st::kWeightUnused);
    // Items 0 to 60 cover the numbers the tests use. Weightless and uncursed, they leave each test
    // to set just the property it is about.
    for (int item = 0; item <= 60; ++item) {
      data::items::setWeight(t, item, 0);
      data::items::setCursed(t, item, false);
    }
  }
  void carry(std::vector<double> values) {
    // Padding to ten slots with 0 clears what an earlier offering left, so carry can be called
    // again in the same test.
    values.resize(10, 0);
    for (int s = 0; s < 10; ++s) itemSlot(kRow, s + 1) = values[std::size_t(s)];
  }
  std::vector<double> slots() {
    std::vector<double> v;
    for (int s = 0; s < 6; ++s) v.push_back(itemSlot(kRow, s + 1));
    return v;
  }
};

TEST(Altar, AnUnwantedOfferingIsTakenAndTheLaterItemsMoveUp) {
  AltarRig r;
  r.carry({11, 12, 13, 14, 15});
  EXPECT_EQ(offerAtAltar(r.t, kRow, 2, {20, 50, false}), Offering::Taken);
  EXPECT_EQ(r.slots(), (std::vector<double>{11, 13, 14, 15, 0, 0}));
  r.carry({11, 12, 13, 14, 15, 16});
  EXPECT_EQ(offerAtAltar(r.t, kRow, 6, {20, 50, false}), Offering::Taken);
  EXPECT_EQ(r.slots(), (std::vector<double>{11, 12, 13, 14, 15, 0}));
}

TEST(Altar, TheWantedItemBringsTheAltarsItemInItsSlot) {
  for (bool trueNames : {false, true}) {
    AltarRig r;
    st::setItemsShowTrueNames(r.t, trueNames);
    // 1020 is item 20 with 1000 added while equipped, so the comparison has to look past the added
    // thousands.
    r.carry({11, 1020, 13});  // the wanted item, equipped
    EXPECT_EQ(offerAtAltar(r.t, kRow, 2, {20, 50, false}), Offering::Given);
    // The new item goes into slot 2 itself and nothing moves up. With true names shown, it is
    // stored with 10000 added.
    EXPECT_EQ(r.slots(), (std::vector<double>{11, trueNames ? 10050.0 : 50.0, 13, 0, 0, 0}));
  }
}

TEST(Altar, AnAltarThatGivesNothingTakesTheWantedItemLikeAnyOther) {
  AltarRig r;
  r.carry({20, 12});
  // A given item of 0 means none, so even the match is just taken and 12 moves up to slot 1.
  EXPECT_EQ(offerAtAltar(r.t, kRow, 1, {20, 0, false}), Offering::Taken);
  EXPECT_EQ(r.slots(), (std::vector<double>{12, 0, 0, 0, 0, 0}));
}

TEST(Altar, TheCurseTest) {
  struct Case {
    double value;
    bool refuses;
    Offering outcome;
  };
  // Item 30 is cursed in each case. The refusal needs both an altar that refuses and a value with
  // thousands added (1030, 2030, 10030); plain 30 is taken. Item 20 is the wanted one, so nothing
  // is given.
  const std::vector<Case> cases{{10030, true, Offering::RefusedCursed}, {1030, true, Offering::RefusedCursed},
                                {2030, true, Offering::RefusedCursed},  {30, true, Offering::Taken},
                                {10030, false, Offering::Taken},        {1030, false, Offering::Taken}};
  for (const Case& c : cases) {
    AltarRig r;
    data::items::setCursed(r.t, 30, true);
    r.carry({c.value, 12});
    EXPECT_EQ(offerAtAltar(r.t, kRow, 1, {20, 50, c.refuses}), c.outcome) << c.value << " " << c.refuses;
    if (c.outcome == Offering::RefusedCursed) {
      EXPECT_EQ(r.slots()[0], c.value);
    }
  }
}

TEST(Altar, TheWeightTestCountsTheAltarsItemAndNotTheOfferedOne) {
  struct Case {
    int weightRule, limitRule, given;
    Offering outcome;
  };
  // Ability 1 of 10 and a factor of 2: a limit of 20. Carried besides the
  // offering: 8 + 2 = 10.
  const std::vector<Case> cases{{st::kWeightOfEverything, st::kWeightLimitFixed, 50, Offering::Given},
                                {st::kWeightOfEverything, st::kWeightLimitFixed, 51, Offering::TooHeavy},
                                {st::kWeightOfEquipped, st::kWeightLimitFixed, 51, Offering::Given},
                                {st::kWeightOfEverything, st::kWeightLimitLowersAbility5, 51, Offering::Given}};
  for (const Case& c : cases) {
    AltarRig r;
    st::setItemWeightRule(r.t, c.weightRule);
    st::setWeightLimitRule(r.t, c.limitRule);
    st::setCarryWeightFactor(r.t, 2);
    data::adventurers::setAbility(r.t, kRow, 1, 10);
    data::items::setWeight(r.t, 11, 8);
    data::items::setWeight(r.t, 12, 2);
    data::items::setWeight(r.t, 20, 30);
    data::items::setWeight(r.t, 50, 10);
    data::items::setWeight(r.t, 51, 11);
    r.carry({11, 20, 12});
    EXPECT_EQ(offerAtAltar(r.t, kRow, 2, {20, c.given, false}), c.outcome) << c.given;
    // Too heavy: the offering goes back into its slot.
    EXPECT_EQ(r.slots()[1], c.outcome == Offering::Given ? c.given : 20) << c.given;
  }
}

TEST(Altar, APlayerOffersTheWantedItem) {
  AltarRig r(Script().key("9").key("1").key("7").key("1"));
  r.carry({20, 12});
  std::vector<std::string> atPause;
  // The resumed walk writes over row 9, so the message rows are copied while the pause lasts.
  r.rig.platform.setPauseObserver([&](int) { atPause = {r.row(9), r.row(11)}; });
  r.walkOn();
  // Without a pause the vector stays empty and the reads below would be out of range.
  ASSERT_EQ(atPause.size(), 2u);
  const std::string name = sjis::toUtf8(r.t.CharacterNames(kRow));
  // Lengths are in UTF-8 bytes: the space takes 1 and the kana 3, hence the 4.
  EXPECT_EQ(atPause[0].substr(34, name.size() + 4), name + " は");
  EXPECT_NE(atPause[1].find("何かを得た"), std::string::npos);
  EXPECT_EQ(r.slots()[0], 50);
  // The walk resumes on the altar, which asks again.
  EXPECT_TRUE(r.shows(34, 9, "祭壇があります"));
  EXPECT_TRUE(r.drewText("206 190 15 だれが奉納しますか ?"));
}

TEST(Altar, AMemberWithoutItemsIsAskedForAgainAndZeroLeaves) {
  AltarRig r(Script().key("2").key("0").key("8"));
  // Row 1 is the member that key 2 names; this 0 is what leaves it without items.
  r.t.CharacterTable(1, 14) = 0;
  r.walkOn();
  EXPECT_EQ(r.t.PartyState(10), 506);  // "0" went back to the walk, "8" stepped on
}

}  // namespace
}  // namespace tarno::dungeon
