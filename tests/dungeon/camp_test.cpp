// The camp as a player uses it: its screen and music, the clicks and keys of
// its menu, the entries a party cannot use, the way to the editor in test
// play, the character screen's ways out, the questions before suspending,
// quitting and disbanding, the gold sharing and the movement help.

#include <gtest/gtest.h>

#include "dungeon/camp_menu.hpp"
#include "dungeon/walk_parts.hpp"
#include "views/map_test_rig.hpp"
#include "camp_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::CampRig;
using test::Visit;
namespace pb = data::pb;

// The empty script ends while the camp waits for its first key, so `visit` reports `scriptEnded`
// and the screen stays up to be read. The music log is compared whole: leaving in this way sends
// no CLOSE.
TEST(Camp, TheScreenShowsThePartyTheQuestionAndTheMenu) {
  CampRig r(Script{});
  EXPECT_TRUE(r.visit().scriptEnded);
  EXPECT_TRUE(r.shows(23, 1, "パーティは休息しています"));
  EXPECT_TRUE(r.shows(29, 12, "何をしますか ?"));
  // The resume entry is drawn twice, at the top left and at the lower right; both places answer a
  // click with choice 0 in the click table below.
  EXPECT_TRUE(r.drewText("8 264 13 0 行動を再開する"));
  EXPECT_TRUE(r.drewText("448 408 13 0 行動を再開する"));
  EXPECT_TRUE(r.drewText("8 408 1 # ＳＡＶＥしないで終了する"));
  EXPECT_NE(r.row(3), "");  // the first member's panel line
  EXPECT_EQ(r.mediaLog(), (std::vector<std::string>{"OPEN SEQUENCER!1-CAMP.MID ALIAS MIDI1", "PLAY MIDI1"}));
}

// "p" resumes just as "0" does in other tests. Cell 21 of the slot row has to be back at 0 once
// the camp is left, whatever it held before.
TEST(Camp, ResumingClosesTheMusicAndEndsTheDrainedLevelsRecord) {
  CampRig r(Script().key("p"));
  r.t.PartySlotStats(1, 21) = 2;
  EXPECT_TRUE(r.visit().resumed);
  EXPECT_EQ(r.t.PartySlotStats(1, 21), 0);
  EXPECT_EQ(r.mediaLog().back(), "CLOSE MIDI1");
}

TEST(Camp, ClicksOnTheButtonsAndBesideThem) {
  struct Case {
    int x, y;
    std::optional<int> choice;
  };
  // An empty choice means the click is ignored. The pairs sit on the edges: x 18 belongs to the
  // resume box and 17 does not, y 402 belongs to the quit entry and 401 does not. Boxes differ in
  // width too: x 200 misses at y 264 but hits entry 6 at y 340.
  const std::vector<Case> cases{
      {18, 256, 0},  {17, 256, {}},  {188, 256, {}}, {500, 431, 0},          {500, 398, {}}, {20, 402, kCampQuit},
      {20, 401, {}}, {420, 300, {}}, {200, 264, {}}, {200, 340, 6},          {200, 410, kCampQuit},
      {300, 290, {}}, {300, 270, 1}, {500, 380, kCampHelp}, {300, 380, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(campClickChoice(c.x, c.y, false), c.choice) << c.x << "," << c.y;
  // With the last argument true the same point gives the editor instead of resuming, so entry 0
  // changes its meaning in test play. The letter B counts only then.
  EXPECT_EQ(campClickChoice(18, 256, true), kCampEditor);
  EXPECT_EQ(campKeyChoice("b", false), std::nullopt);
  EXPECT_EQ(campKeyChoice("B", true), kCampEditor);
  EXPECT_EQ(campKeyChoice("m", false), kCampHelp);
  EXPECT_EQ(campKeyChoice("V", false), 9);
  EXPECT_EQ(campKeyChoice("x", false), std::nullopt);
}

// "9" and "v" ask for the same entry and both are refused. A single opening of the camp music
// proves that a refusal does not start the camp screen afresh.
TEST(Camp, APartyOfOneCannotShareGoldAndTheRefusalSendsNoMusic) {
  CampRig r(Script().key("9").key("v"), 1);
  r.visit();
  // The label is built from the term table because the word for gold is scenario data. `colourOf`
  // gives -1 for a text that was not drawn, so expecting 5 or 13 also proves that the entry is
  // there.
  const std::string entry = "9 " + sjis::toUtf8(r.t.TermTable(50)) + "を分配する";
  EXPECT_EQ(r.colourOf(entry), 5);
  EXPECT_EQ(r.opens("CAMP.MID"), 1);
  CampRig two(Script{}, 2);
  two.visit();
  EXPECT_EQ(two.colourOf(entry), 13);
}

TEST(Camp, TestPlayOffersTheWayBackToTheEditor) {
  CampRig r(Script().key("B"));
  r.t.ParameterBlock(pb::kTestPlayState) = 2;
  const Visit v = r.visit();
  EXPECT_TRUE(r.drewText("8 264 13 B シナリオ編集に戻る   (B)  1 キャラクターを見る  (L)"));
  // Stops the test when no step came back, since the next line dereferences it.
  ASSERT_TRUE(v.step);
  EXPECT_EQ(*v.step, DungeonStep::Left);
  EXPECT_EQ(r.state.outcome, Outcome::Editor);
  EXPECT_EQ(r.mediaLog().back(), "PLAY MIDI1");  // the camp music is left playing
}

TEST(Camp, TheCharacterScreensWaysOut) {
  struct Case {
    const char* what;
    character::ScreenEnd end;
    std::optional<DungeonStep> step;
    std::optional<Outcome> outcome;
  };
  using End = character::ScreenEnd;
  // An empty `step` means the camp goes on; the one-key script then ends at its next wait. An
  // outcome is compared only for the return to the town.
  const std::vector<Case> cases{
      {"in rock", End::InRock, DungeonStep::InRock, {}},
      {"above the surface", End::AboveSurface, DungeonStep::PartyFallen, {}},
      {"back in the town", End::InTown, DungeonStep::Left, Outcome::Town},
      {"moved", End::Moved, std::nullopt, {}},
      {"left", End::Left, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    CampRig r(Script().key("1"));
    r.t.ParameterBlock(pb::kSpellOrItem) = 8000;  // an earlier out-code is cleared for the screen
    int calls = 0;
    // The lambda holds the loop's locals by reference, which is sound because it runs only inside
    // `visit` below. Its checks see the tables as the screen would receive them, after the 8000
    // has been cleared.
    r.handovers.characterScreen = [&](Context& ctx, character::ScreenRequest request) {
      ++calls;
      EXPECT_EQ(ctx.tables.ParameterBlock(pb::kSpellOrItem), 0);
      EXPECT_EQ(request.mode, character::ScreenMode::Full);
      EXPECT_EQ(request.place, 0);
      return c.end;
    };
    const Visit v = r.visit();
    EXPECT_EQ(calls, 1) << c.what;
    EXPECT_EQ(v.step, c.step) << c.what;
    if (c.outcome) {
      EXPECT_EQ(r.state.outcome, *c.outcome) << c.what;
    }
    // Coming back to the camp opens its music again: once on arrival and once after the screen
    // makes 2.
    if (!c.step) {
      EXPECT_EQ(r.opens("CAMP.MID"), 2) << c.what;
    }
  }
}

TEST(Camp, AMoveToAnotherFloorInTheCharacterScreenComesBackToTheCampThere) {
  CampRig r(Script().key("l").key("0"));
  r.handovers.characterScreen = [](Context& ctx, character::ScreenRequest) {
    // The fake changes only the stored place. 201 stands for floor 2, and the camp has to bring
    // `currentFloor` into line itself before "0" resumes the walk.
    ctx.tables.PartyState(9) = 201;
    return character::ScreenEnd::Moved;
  };
  EXPECT_TRUE(r.visit().resumed);
  EXPECT_EQ(r.state.currentFloor, 2);
}

TEST(Camp, SuspendingSavesAndEndsQuittingEndsWithoutSaving) {
  struct Case {
    const char* key;
    const char* question;
    bool saved;
  };
  const std::vector<Case> cases{{"6", "本当に中断してよろしいですか ?", true}, {"#", "ＳＡＶＥしなくていいですか ?", false}};
  for (const Case& c : cases) {
    // The first rig stops at the question so that its text can be read; the second answers it.
    CampRig shown(Script().key(c.key));
    shown.visit();
    EXPECT_TRUE(shown.shows(25, 20, c.question)) << c.key;
    EXPECT_TRUE(shown.drewText("230 405 13 ＹＥＳ"));

    CampRig r(Script().key(c.key).key("y"));
    r.placeParty(1, 3, 4, 7);
    const Visit v = r.visit();
    EXPECT_EQ(v.step, DungeonStep::Left) << c.key;
    EXPECT_EQ(r.state.outcome, Outcome::End);
    EXPECT_EQ(r.fileExists("1-C2.DAT"), c.saved) << c.key;
    // Facing, x and y packed as 3 × 10000 + 4 × 100 + 7. Both ways out expect it in the tables;
    // only the file depends on `saved`.
    EXPECT_EQ(r.t.CharacterTable(0, 3), 30407);
    EXPECT_EQ(r.mediaLog().back(), "CLOSE MIDI1");
  }
}

TEST(Camp, DisbandingLeavesTheMembersWhereTheyStandAndGoesToTheTown) {
  CampRig shown(Script().key("d"));
  shown.visit();
  EXPECT_TRUE(shown.shows(25, 20, "本当に解散してよろしいですか ?"));

  // "3" opens the same question as "d", and the click at (288, 400) counts as YES.
  CampRig r(Script().key("3").click(288, 400));
  r.placeParty(1, 1, 9, 2);
  r.t.CharacterTable(1, 8) = 2;
  r.t.PartySlotStats(0, 9) = 4;
  r.visit();
  EXPECT_EQ(r.state.outcome, Outcome::Town);
  EXPECT_TRUE(r.fileExists("1-C2.DAT"));
  // The party's count and square are emptied, while each member keeps the place: 10902 is facing
  // 1, x 9, y 2.
  EXPECT_EQ(r.t.PartyState(0), 0);
  EXPECT_EQ(r.t.PartyState(10), 0);
  EXPECT_EQ(r.t.CharacterTable(1, 2), 1001);
  EXPECT_EQ(r.t.CharacterTable(1, 3), 10902);
  EXPECT_EQ(r.t.CharacterTable(1, 8), 0);
  EXPECT_EQ(r.t.PartySlotStats(0, 9), 0);
}

TEST(Camp, NoOrAClickBesideTheButtonsChangesNothing) {
  // The two clicks miss both buttons and leave the question open, "n" declines it and "0" resumes.
  // A stray click taken as YES would have emptied the party and written the save file.
  CampRig r(Script().key("3").click(300, 410).click(220, 429).key("n").key("0"));
  r.placeParty(1, 1, 9, 2);
  EXPECT_TRUE(r.visit().resumed);
  EXPECT_EQ(r.t.PartyState(0), 2);
  EXPECT_FALSE(r.fileExists("1-C2.DAT"));
}

TEST(Camp, TheSpellReferenceAndTheTrapListComeBackToTheCamp) {
  CampRig r(Script().key("5").key("7").key("x").key("0"));
  int spells = 0;
  r.handovers.spells.reference = [&](Context&) { ++spells; };
  EXPECT_TRUE(r.visit().resumed);
  EXPECT_EQ(spells, 1);
  // One opening on arrival, one after the spell reference and one after the trap list, which the
  // "x" closes.
  EXPECT_EQ(r.opens("CAMP.MID"), 3);
}

TEST(Camp, TheMovementHelpShowsTheRegionsAndKeys) {
  CampRig r(Script().key("A"));
  r.visit();
  EXPECT_TRUE(test::drew(r.screen(), "text 36,52 直進する c11"));
  EXPECT_TRUE(r.shows(2, 6, "(Hit 7 or G or T Key)"));
  EXPECT_TRUE(test::drew(r.screen(), "text 36,342 休息する c11"));
  EXPECT_FALSE(r.drewText("地図表示"));
  CampRig testPlay(Script().key("a"));
  testPlay.t.ParameterBlock(pb::kTestPlayState) = 2;
  // 3 is a mode in which the entry screen offers the map. Test play must still show the 2D/3D line
  // in its place.
  testPlay.t.ShopStockInitial(0) = 3;
  testPlay.visit();
  EXPECT_TRUE(testPlay.drewText("２Ｄ・３Ｄ"));
  EXPECT_FALSE(testPlay.drewText("地図表示"));
  EXPECT_TRUE(testPlay.shows(57, 23, "(Hit 3 or M or V Key)"));
}

TEST(CampGold, SharingKeepsTheTotal) {
  struct Case {
    std::vector<int> before, after;
  };
  // Each member but the last gets the rounded average and the last takes the rest. 10 among four:
  // 2.5 rounds to 3, three shares make 9, so 1 is left. 27 among eight: 3.375 rounds to 3, seven
  // shares make 21, so 6 is left.
  const std::vector<Case> cases{
      {{10, 0, 0}, {3, 3, 4}},
      {{5, 0}, {3, 2}},
      {{10, 0, 0, 0}, {3, 3, 3, 1}},
      {{27, 0, 0, 0, 0, 0, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 6}},
      {{2, 0, 0, 0}, {0, 0, 0, 2}},  // rounded up, three shares would exceed the sum
      {{1000000000, 1000000000, 1000000000, 1000000000, 999999997, 999999997},
       {999999999, 999999999, 999999999, 999999999, 999999999, 999999999}},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<data::Tables>();
    const int n = static_cast<int>(c.before.size());
    t->PartyState(0) = n;
    for (int i = 0; i < n; ++i) {
      // Party slots hold member numbers from 1, the counters are indexed by rows from 0; hence `i
      // + 1` here and `i` below.
      t->PartyState(i + 1) = i + 1;
      t->CharacterCounters(i, 1) = c.before[i];
    }
    shareCampGold(*t);
    for (int i = 0; i < n; ++i) EXPECT_EQ(t->CharacterCounters(i, 1), c.after[i]) << n << " " << i;
  }
}

// One coin more than six purses of 999,999,999 can hold. Sharing would leave the last member
// 5,999,999,995 - 5 × 999,999,999 = 1,000,000,000, so the purses stay as they were.
TEST(CampGold, AboveTheLimitNothingChanges) {
  auto t = std::make_unique<data::Tables>();
  t->PartyState(0) = 6;
  for (int i = 0; i < 6; ++i) {
    t->PartyState(i + 1) = i + 1;
    t->CharacterCounters(i, 1) = i < 5 ? 1000000000 : 999999995;  // 5,999,999,995 in all
  }
  shareCampGold(*t);
  EXPECT_EQ(t->CharacterCounters(0, 1), 1000000000);
}

}  // namespace
}  // namespace tarno::dungeon
