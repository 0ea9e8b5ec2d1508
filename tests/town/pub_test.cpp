// The pub driven as a player would: its screen, where its clicks land, the
// two pickers that change the party and the ways back to its start.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "town_rig.hpp"

namespace tarno::town::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;
namespace pe = data::party::element;
namespace rules = data::settings;

TEST(Pub, DrawsTheWaitingAndThePartyAndLeavesOnZero) {
  // Four adventurers exist and the first two form the party, so A2 and A3 wait. The waiting list
  // uses one row for each adventurer and the party two, hence A0 on row 4 and A1 on row 6.
  TownRig r(Script().key("0"), 4, 2);
  EXPECT_EQ(r.visit(Facility::Pub), Outcome::BackToTown);
  EXPECT_TRUE(r.textAt(3, 0, "待機中のキャラクター"));
  EXPECT_TRUE(r.textAt(37, 0, "居酒屋"));
  EXPECT_TRUE(r.textAt(49, 1, "パーティ参加のキャラクター"));
  EXPECT_TRUE(r.textAt(2, 1, "A2"));
  EXPECT_TRUE(r.textAt(27, 1, "LV.  1"));
  EXPECT_TRUE(r.textAt(2, 2, "A3"));
  EXPECT_TRUE(r.textAt(47, 4, "A0"));
  EXPECT_TRUE(r.textAt(47, 6, "A1"));
  EXPECT_EQ(r.mediaLog(), (std::vector<std::string>{"OPEN SEQUENCER!1-PUB.MID ALIAS MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}));
}

TEST(Pub, WithNobodyToFormAPartyItLeavesAtOnce) {
  TownRig r{Script(), 2, 0};
  // 1001 is not exactly fit, so neither adventurer waits, and the party is empty. The script holds
  // no key: the pub has to leave by itself.
  for (int row = 0; row < 2; ++row) r.t.CharacterTable(row, adv::field::kCondition) = 1001;
  EXPECT_EQ(r.visit(Facility::Pub), Outcome::BackToTown);
  EXPECT_EQ(r.mediaLog().back(), "CLOSE MIDI1");
}

TEST(Pub, ClicksAndKeysLandWhereTheirBandsSay) {
  // `calls` are the other screens that the rig records as opened, and `left` tells whether the
  // visit ended with an outcome before the script ran out.
  struct Case {
    Script script;
    std::vector<std::string> calls;
    int promptRow;  // a row that must show `prompt`, or -1
    std::string prompt;
    bool left = false;
  };
  const std::string add = "誰をパーティに加えますか ?";
  std::vector<Case> cases;
  // Adding answers from x 26 to 198 and y 382 to 405, tested at both corners. The three clicks
  // after them miss by one pixel to the right, above and below.
  cases.push_back({Script().click(26, 382), {}, 22, add});
  cases.push_back({Script().click(198, 405), {}, 22, add});
  cases.push_back({Script().click(199, 400), {}, -1, ""});
  cases.push_back({Script().click(100, 381), {}, -1, ""});
  cases.push_back({Script().click(100, 406), {}, -1, ""});
  // The next band starts at y 407, so row 406 between the two belongs to neither.
  cases.push_back({Script().click(100, 407), {}, 18, "どれを変更しますか ?"});
  cases.push_back({Script().click(100, 431), {}, 18, "どれを変更しますか ?"});
  cases.push_back({Script().click(200, 420), {}, -1, ""});
  cases.push_back({Script().click(300, 420), {"reference"}, -1, ""});
  cases.push_back({Script().click(500, 431), {}, -1, "", true});
  cases.push_back({Script().click(450, 390), {"character 0"}, -1, ""});
  // Party members answer from x 372 to 476. The first starts at y 67 and still answers at 95, and
  // 103 is already the second; the call carries the slot times 1000.
  cases.push_back({Script().click(372, 67), {"character 1000"}, -1, ""});
  cases.push_back({Script().click(476, 95), {"character 1000"}, -1, ""});
  cases.push_back({Script().click(400, 66), {}, -1, ""});
  cases.push_back({Script().click(400, 103), {"character 2000"}, -1, ""});
  // Waiting adventurers answer from x 12 to 116 in bands of 18 pixels: 18 to 35 is the first, 36
  // starts the second. The call names the roster row, so the first one waiting is sheet 2. At 54 a
  // third would begin, but only two wait.
  cases.push_back({Script().click(12, 18), {"sheet 2"}, -1, ""});
  cases.push_back({Script().click(116, 35), {"sheet 2"}, -1, ""});
  cases.push_back({Script().click(11, 18), {}, -1, ""});
  cases.push_back({Script().click(117, 18), {}, -1, ""});
  cases.push_back({Script().click(50, 36), {"sheet 3"}, -1, ""});
  cases.push_back({Script().click(50, 54), {}, -1, ""});
  cases.push_back({Script().key("3"), {"character 0"}, -1, ""});
  cases.push_back({Script().key("5"), {"reference"}, -1, ""});
  // Keys without an entry are passed over, and the pub goes on waiting for the next one.
  cases.push_back({Script().key("6").key("A").key("+"), {}, -1, ""});
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Not const, because the script is moved out into the rig; a case can be played only once.
    Case& c = cases[i];
    TownRig r(std::move(c.script), 4, 2);
    EXPECT_EQ(r.visit(Facility::Pub).has_value(), c.left) << "case " << i;
    EXPECT_EQ(r.calls, c.calls) << "case " << i;
    if (c.promptRow >= 0) {
      EXPECT_NE(r.row(c.promptRow).find(c.prompt), std::string::npos) << "case " << i;
    }
  }
}

TEST(Pub, TheSubScreensComeBackToThePubFromItsStart) {
  TownRig r(Script().key("5").key("4").key("0"), 4, 2);
  r.visit(Facility::Pub);
  const std::vector<std::string> log = r.mediaLog();
  // The music starts once on entering and once more after each of the two other screens, since the
  // pub begins anew every time.
  EXPECT_EQ(std::count(log.begin(), log.end(), "PLAY MIDI1"), 3);
  EXPECT_TRUE(r.textAt(47, 4, "A0"));
}

TEST(Pub, AnAdventurerJoinsAtTheEndOfTheMarchingOrder) {
  // The first 1 opens the picker and the second takes the first one waiting, row 2, which is
  // stored in the third place as 2 + 1 = 3. A3 then moves up to the top of the waiting list.
  TownRig r(Script().key("1").key("1"), 4, 2);
  r.visit(Facility::Pub);
  EXPECT_EQ(r.t.PartyState(pe::kMemberCount), 3);
  EXPECT_EQ(r.t.PartyState(pe::kFirstMember + 2), 3);
  EXPECT_TRUE(r.textAt(47, 8, "A2"));
  EXPECT_TRUE(r.textAt(2, 1, "A3"));
}

TEST(Pub, TheAddingPickerOffersTheWaitingByKeyAndComesBackOnZero) {
  // The script ends with the picker open, so its prompt and the keys in front of the names are
  // still on the screen.
  TownRig r(Script().key("1"), 4, 2);
  r.visit(Facility::Pub);
  EXPECT_TRUE(r.textAt(19, 22, "誰をパーティに加えますか ?"));
  EXPECT_TRUE(r.textAt(0, 1, "1"));
  EXPECT_TRUE(r.textAt(0, 2, "2"));

  // Here a click leaves the picker: the keys give way to blanks, the prompt is gone and the party
  // is unchanged.
  TownRig back(Script().key("1").click(432, 390), 4, 2);
  back.visit(Facility::Pub);
  EXPECT_TRUE(back.textAt(0, 1, "  A2"));
  EXPECT_EQ(back.row(22).find("誰を"), std::string::npos);
  EXPECT_EQ(back.t.PartyState(pe::kMemberCount), 2);
}

TEST(Pub, AGoodAdventurerIsRefusedByAnEvilPartySilently) {
  // Row 0, the only member, is good, and row 1, the first one waiting, is evil. The refusal leaves
  // the picker open for another choice, and the party's second line stays blank.
  TownRig r(Script().key("1").key("1"), 4, 1);
  rules::setAlignmentUsed(r.t, true);
  rules::setMixedAlignments(r.t, false);
  adv::setAlignment(r.t, 0, adv::kGood);
  adv::setAlignment(r.t, 1, adv::kEvil);
  r.visit(Facility::Pub);
  EXPECT_EQ(r.t.PartyState(pe::kMemberCount), 1);
  EXPECT_TRUE(r.textAt(19, 22, "誰をパーティに加えますか ?"));
  EXPECT_EQ(r.row(6).find_first_not_of(' '), std::string::npos);
}

TEST(Pub, AFullPartyRefusesTheAddWithoutDrawing) {
  TownRig r(Script().key("1"), 4, 2);
  // The limit equals the party's two members, so the key must be refused before the picker draws
  // its prompt or its keys.
  rules::setMaxPartySize(r.t, 2);
  r.visit(Facility::Pub);
  EXPECT_EQ(r.row(22).find("誰を"), std::string::npos);
  EXPECT_TRUE(r.textAt(0, 1, "  A2"));
}

TEST(Pub, AMemberLeavesThePartyForTheTown) {
  // The second key takes out slot 1, A0. A1 moves up to the first line, and A0 heads the waiting
  // list because that follows the roster. Its 3005 has become plain level 5.
  TownRig r(Script().key("2").key("1"), 4, 2);
  r.t.CharacterTable(0, adv::field::kPlaceAndLevel) = 3005;
  r.visit(Facility::Pub);
  EXPECT_EQ(r.t.PartyState(pe::kMemberCount), 1);
  EXPECT_TRUE(r.textAt(47, 4, "A1"));
  EXPECT_TRUE(r.textAt(2, 1, "A0"));
  EXPECT_TRUE(r.textAt(27, 1, "LV.  5"));

  TownRig asked(Script().key("2"), 4, 2);
  asked.visit(Facility::Pub);
  EXPECT_TRUE(asked.textAt(18, 22, "誰をパーティからはずしますか ?"));

  // With a single member there is nothing to choose: one key empties the party, and no second one
  // is given.
  TownRig alone(Script().key("2"), 4, 1);
  alone.visit(Facility::Pub);
  EXPECT_EQ(alone.t.PartyState(pe::kMemberCount), 0);
}

}  // namespace
}  // namespace tarno::town::test
