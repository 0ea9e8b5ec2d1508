// The end of a party in the dungeon: the screens, the members left where
// the party stood with their losses, the party dissolved and saved.

#include <gtest/gtest.h>

#include "data/fields/floor.hpp"
#include "dungeon/party_loss.hpp"
#include "walk_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::WalkRig;
namespace fl = data::floor;

TEST(PartyLost, ARockSquareShowsItsMessageThenSavesAndGoesToTheTownMenu) {
  // With no key in the script the run stops at the message. The save file must not exist yet, as
  // saving comes after the key.
  WalkRig shown(Script{}, 1, WalkRig::eventUnderTheParty(fl::kRock));
  shown.walkOn();
  EXPECT_TRUE(shown.shows(31, 11, "岩の中にいる !!"));
  EXPECT_TRUE(shown.shows(31, 13, "ＳＡＶＥします"));
  EXPECT_FALSE(shown.fileExists("1-C2.DAT"));

  WalkRig r(Script().key("x"), 1, WalkRig::eventUnderTheParty(fl::kRock));
  r.placeParty(1, 2, 5, 5);
  EXPECT_EQ(r.walkOn(), Outcome::TownEmpty);
  EXPECT_TRUE(r.fileExists("1-C2.DAT"));
  EXPECT_EQ(r.t.PartyState(0), 0);
  EXPECT_EQ(r.t.PartyState(9), 0);
  // Field 2 holds 1000 * floor plus a remainder, field 3 holds 10000 * facing + position: facing 2
  // at 505 gives 20505.
  for (int row : {0, 1}) {
    EXPECT_EQ(r.t.CharacterTable(row, 0), 30000);
    EXPECT_EQ(r.t.CharacterTable(row, 2), 1001);
    EXPECT_EQ(r.t.CharacterTable(row, 3), 20505);
  }
}

TEST(PartyLost, AFallenPartyKeepsConditionsWorseThanDead) {
  auto t = std::make_unique<data::Tables>();
  Random random(1);
  // Conditions below 20000 are raised to 20000; from there on they are kept, so a worse state is
  // never softened to plain death.
  const std::vector<std::pair<int, int>> cases{{1, 20000}, {10101, 20000}, {20000, 20000}, {25000, 25000}, {30000, 30000}};
  for (const auto& [before, after] : cases) {
    t->CharacterTable(0, 0) = before;
    leaveMember(*t, random, 0, 3, false);
    EXPECT_EQ(t->CharacterTable(0, 0), after) << before;
  }
}

TEST(PartyLost, GoldIsLostByTheLossDegreeExactly) {
  auto t = std::make_unique<data::Tables>();
  t->SystemSettings(83) = 30000;            // loss degree 3
  t->CharacterTable(0, 13) = 9900;          // luck 99: no item is lost
  t->CharacterCounters(0, 1) = 123456789;
  t->CharacterTable(0, 14) = 17;
  Random random(1);
  // A separate generator with the same seed previews the first draw, leaving the one passed to
  // leaveMember untouched.
  ASSERT_GE(Random(1).next() * 52, 1.0f) << "the seed must spare this member's life";
  leaveMember(*t, random, 0, 1, false);
  // Three tenths are lost: 123456789 * 0.7 = 86419752.3, cut to 86419752. A float cannot hold nine
  // such digits, so this catches a loss of precision.
  EXPECT_EQ(t->CharacterCounters(0, 1), 86419752);
  EXPECT_EQ(t->CharacterTable(0, 14), 17);
}

TEST(PartyLost, TheItemsLeftMoveUpToTheFirstFields) {
  auto t = std::make_unique<data::Tables>();
  t->SystemSettings(83) = 50000;   // loss degree 5: an item is kept when draw × 20 ≤ luck
  t->CharacterTable(0, 13) = 1000;  // luck 10
  // Each field holds its own number, so the result shows which items stayed and in what order.
  for (int f = 14; f <= 23; ++f) t->CharacterTable(0, f) = f;
  // The probe replays the draws leaveMember will make from the same seed: one for the life, then
  // one for each item field in order. Another draw, or another order, in leaveMember would break
  // this match.
  Random probe(4);
  probe.next();  // the loss of life
  std::vector<int> kept;
  for (int f = 14; f <= 23; ++f)
    if (!(probe.next() * 20 > 10)) kept.push_back(f);
  // If all items or none were kept, moving them up could not be seen, so the seed must give a
  // mixture.
  ASSERT_GT(kept.size(), 0u);
  ASSERT_LT(kept.size(), 10u);
  Random random(4);
  ASSERT_GE(Random(4).next() * 50, 1.0f);
  leaveMember(*t, random, 0, 1, false);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(t->CharacterTable(0, 14 + i), i < static_cast<int>(kept.size()) ? kept[i] : 0) << i;
  }
}

TEST(PartyLost, WithoutALossDegreeNothingButPlaceAndConditionChanges) {
  auto t = std::make_unique<data::Tables>();
  t->CharacterCounters(0, 1) = 500;
  t->CharacterTable(0, 14) = 3;
  t->CharacterTable(0, 2) = 4007;
  t->PartyState(9) = 301;
  t->PartyState(10) = 1203;
  Random random(1);
  leaveMember(*t, random, 0, 3, true);
  EXPECT_EQ(t->CharacterTable(0, 0), 30000);
  // Only the floor part changes: 4007 becomes 3007 and the last three digits stay. Facing 1 at
  // position 1203 then gives 11203 in field 3.
  EXPECT_EQ(t->CharacterTable(0, 2), 3007);
  EXPECT_EQ(t->CharacterTable(0, 3), 11203);
  EXPECT_EQ(t->CharacterCounters(0, 1), 500);
  EXPECT_EQ(t->CharacterTable(0, 14), 3);
}

}  // namespace
}  // namespace tarno::dungeon
