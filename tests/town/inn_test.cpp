// The inn driven as a player would: the room screen and its prices, a
// stay week by week, gold that does not pay, the lobby, and retirement.

#include <gtest/gtest.h>

#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "town_rig.hpp"

namespace tarno::town::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;
namespace pe = data::party::element;
namespace rules = data::settings;

/// One guest at 5 of 10 HP with 50 gold; the large room costs 10 a week.
struct InnRig : TownRig {
  // Two adventurers exist, and the first `party` of them are members. With the age rule off, a
  // long stay cannot end in retirement, though the days are still counted; the retirement test
  // switches the rule on again.
  explicit InnRig(Script script, int party = 1) : TownRig(std::move(script), 2, party) {
    t.CharacterTable(0, adv::field::kHitPoints) = 5;
    t.CharacterTable(0, adv::field::kMaxHitPoints) = 10;
    t.CharacterCounters(0, adv::counter::kGold) = 50;
    rules::setInnPrice(t, rules::kLargeRoom, 10);
    rules::setInnHealing(t, rules::kTwoPersonRoom, 2);
    rules::setAgeNotUsed(t, true);
  }
};

TEST(InnVisit, TheRoomScreenShowsTheGuestAndEveryEntrysPrice) {
  InnRig r{Script()};
  r.visit(Facility::Inn);
  EXPECT_TRUE(r.textAt(23, 2, "A0 はどこで休みますか ?"));
  EXPECT_TRUE(r.textAt(48, 4, "所持金    50"));
  EXPECT_TRUE(r.textAt(25, 5, " 5 / 10"));
  EXPECT_TRUE(r.textAt(9, 10, "2   大部屋"));
  // The large room has no healing set, yet the screen shows 1, the least a week restores, so it
  // agrees with what a stay really gives.
  EXPECT_TRUE(r.textAt(39, 10, "(１週に  1 ＨＰ回復)"));
  EXPECT_TRUE(r.textAt(68, 10, "  10"));
  EXPECT_TRUE(r.textAt(39, 12, "(１週に  2 ＨＰ回復)"));
  EXPECT_TRUE(r.textAt(9, 18, "0   外に出る"));
  // The script ends while the guest is still inside, so the music is opened and played but not
  // closed.
  EXPECT_EQ(r.mediaLog(), (std::vector<std::string>{"OPEN SEQUENCER!1-HOTEL.MID ALIAS MIDI1", "PLAY MIDI1"}));
}

TEST(InnVisit, AStayRunsWeekByWeekUntilTheHitPointsAreFull) {
  // The first key starts the whole stay: 5 missing hit points at 1 a week take 5 weeks, 5 × 10 =
  // 50 gold and 35 days. The second finds a full guest and must change nothing.
  InnRig r(Script().key("2").key("2"));
  const int days = adv::ageDays(r.t, 0);
  r.visit(Facility::Inn);
  EXPECT_EQ(adv::ageDays(r.t, 0), days + 5 * 7);
  EXPECT_EQ(r.t.CharacterTable(0, adv::field::kHitPoints), 10);
  EXPECT_EQ(r.t.CharacterCounters(0, adv::counter::kGold), 0);
  EXPECT_TRUE(r.textAt(48, 4, "所持金    0"));
  EXPECT_TRUE(r.textAt(25, 5, " 10 / 10"));
  EXPECT_EQ(r.colourAt(9, 10), 2) << "a full guest: the rooms are refused";
}

TEST(InnVisit, GoldShortOfThePriceIsSaidAndNothingIsCharged) {
  InnRig r(Script().key("2"));
  // One gold short of a week's price of 10, so the stay must be refused before it charges or
  // heals.
  r.t.CharacterCounters(0, adv::counter::kGold) = 9;
  r.visit(Facility::Inn);
  EXPECT_EQ(r.t.CharacterCounters(0, adv::counter::kGold), 9);
  EXPECT_EQ(r.t.CharacterTable(0, adv::field::kHitPoints), 5);
}

TEST(InnVisit, ZeroLeavesForTheTownWithAPartyOfOne) {
  // With a single member there is no guest to choose, so one 0 goes straight to the town, closing
  // the music on the way.
  InnRig r(Script().key("0"));
  EXPECT_EQ(r.visit(Facility::Inn), Outcome::BackToTown);
  EXPECT_EQ(r.mediaLog().back(), "CLOSE MIDI1");
}

TEST(InnVisit, TheLobbyRestsOnceAndPassesItsTime) {
  struct Case {
    int lobbyTime;
    int days;
  };
  // Each case builds a new rig, so age and gold start afresh. The guest rests a single time
  // although hit points are missing and gold is left: 50 - 5 = 45, and the visit then ends by
  // itself.
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 7}}) {
    InnRig r(Script().key("1"));
    rules::setLobbyRestTime(r.t, c.lobbyTime);
    r.t.CharacterCounters(0, adv::counter::kGold) = 50;
    rules::setInnPrice(r.t, rules::kLobby, 5);
    const int before = adv::ageDays(r.t, 0);
    EXPECT_EQ(r.visit(Facility::Inn), Outcome::BackToTown);
    EXPECT_EQ(adv::ageDays(r.t, 0), before + c.days);
    EXPECT_EQ(r.t.CharacterCounters(0, adv::counter::kGold), 45);
  }
}

TEST(InnVisit, AWeekThatRestoresNothingStillEndsTheStay) {
  InnRig r(Script().key("5"));
  // A healing of 0 counts as 1. Taken literally it would never fill the guest, and with a price of
  // 0 the gold would not run out either, so the stay could go on without end.
  rules::setInnHealing(r.t, rules::kSpecialRoom, 0);
  rules::setInnPrice(r.t, rules::kSpecialRoom, 0);
  r.visit(Facility::Inn);
  EXPECT_EQ(r.t.CharacterTable(0, adv::field::kHitPoints), 10);
}

TEST(InnVisit, AnOldGuestRetiresAfterTheWeek) {
  // With two members the first 1 chooses the guest and the second the lobby.
  InnRig r(Script().key("1").key("1").key("x"), 2);
  rules::setAgeNotUsed(r.t, false);
  rules::setNoRaces(r.t, true);
  // The lobby passes no days here, so the guest's age is already high enough on entering; the
  // check after the rest must catch it without a birthday in between.
  rules::setLobbyRestTime(r.t, rules::kLobbyNoTime);
  r.t.CharacterTable(0, adv::field::kAge) = -7910;  // 81 years
  EXPECT_EQ(r.visit(Facility::Inn), Outcome::BackToTown);
  // Retiring both marks the adventurer as lost and takes him out of the party, which shrinks from
  // 2 to 1.
  EXPECT_EQ(r.t.CharacterTable(0, adv::field::kCondition), adv::condition::kLost);
  EXPECT_EQ(r.t.PartyState(pe::kMemberCount), 1);
}

}  // namespace
}  // namespace tarno::town::test
