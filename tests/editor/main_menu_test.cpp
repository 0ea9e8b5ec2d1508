// The main menu, the test play without saving, the editors still to come,
// the end of editing and the question after a floor, driven on a scenario
// made by hand.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor_rig.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor {
namespace {

using platform::Script;
using test::EditorRig;
namespace pb = data::pb;

/// Creates scenario "A" of two floors by hand, then goes on with `then`.
Script createdThen(const Script& then) {
  // These answers create the scenario first, so the events of `then` start at whatever screen
  // follows the creation, the main menu in these tests.
  Script s = Script().key("A").key("1").key("2").line("");
  Script rest = then;
  // `take()` removes events, so the loop drains a copy and leaves the const argument alone. Only
  // key and click events are passed on; an event of another kind is taken and dropped, so `then`
  // has to be built from those two.
  while (!rest.empty()) {
    const platform::ScriptEvent ev = rest.take();
    if (ev.kind == platform::ScriptEvent::Kind::Key) {
      // The event holds its key in Shift-JIS while `type()` is given UTF-8, so the key is
      // converted back before it is queued again.
      s.type(sjis::toUtf8(ev.key));
    } else if (ev.kind == platform::ScriptEvent::Kind::Click) {
      s.click(ev.x, ev.y);
    }
  }
  return s;
}

TEST(MainMenu, TestPlayWithoutSavingWritesNothingAndAsksForTheTestPlay) {
  // Both starting states are tried because the test play counts the state up by one instead of
  // setting a fixed value: 0 becomes 1 and 1 becomes 2.
  for (int state : {0, 1}) {
    EditorRig e(createdThen(Script().key("7")));
    e.tables->ParameterBlock(pb::kTestPlayState) = state;
    EXPECT_EQ(e.run(EditorStep::SlotGrid), EditorOutcome::TestPlay);
    EXPECT_EQ(e.tables->ParameterBlock(pb::kModeAndReturnCode).value(), 99);
    EXPECT_EQ(e.tables->ParameterBlock(pb::kTestPlayState).value(), state + 1);
    // Creating the two floors already leaves four files, so an unchanged count shows that the test
    // play added none.
    EXPECT_EQ(e.files().size(), 4u);
    const platform::DrawOp& fill = e.screen().drawLog().front();
    EXPECT_EQ(fill.colour, 10);
  }
}

TEST(MainMenu, ClicksChooseOnTheBandsBetweenTheBoxEdges) {
  struct Case {
    int x, y;
    bool chosen;
  };
  // Each edge is tried from both sides. At y 220 the columns 80 to 580 choose and 79 and 581 do
  // not; at x 300 row 208 chooses while 207, 171 and 423 do not.
  const std::vector<Case> cases{{300, 207, false}, {300, 208, true}, {79, 220, false}, {80, 220, true},
                                {580, 220, true},  {581, 220, false}, {300, 171, false}, {300, 423, false}};
  for (const Case& c : cases) {
    EditorRig e(createdThen(Script().click(c.x, c.y)));
    e.run();
    // The flag stands in for the choice: it is 1 once a click has opened an entry and stays
    // different when the click fell outside.
    EXPECT_EQ(e.work.editedFlag == 1, c.chosen) << c.x << "," << c.y;
  }
}

TEST(EndOfEditing, SavesTheSystemAndUserFilesAndAsksWhatNext) {
  // Keys 1, 0 and 7 lead from the main menu to the end question; the tests below take the same
  // route.
  EditorRig e(createdThen(Script().key("1").key("0").key("7")));
  e.run();
  EXPECT_EQ(e.at(34, 8), "どうしますか ?");
  EXPECT_EQ(e.at(24, 11), "1   ＭＡＩＮ ＭＥＮＵ に戻る");
  EXPECT_EQ(e.at(24, 14), "2   今のシナリオのテストプレイ");
  EXPECT_EQ(e.at(24, 17), "3   今のシナリオを再修正する");
  EXPECT_EQ(e.at(24, 20), "4   プログラムを終了する");
  // Opening an entry raised this flag, and the save on the way to the question lowers it again.
  EXPECT_EQ(e.work.editedFlag, 0);
  EXPECT_EQ(e.files().size(), 4u);
}

TEST(EndOfEditing, TheSaveReplacesTheFilesWithNewBytesAndLeavesTheFloors) {
  EditorRig created(createdThen(Script()));
  created.run();
  const std::string system = created.bytes("A-S2.DAT");
  const std::string user = created.bytes("A-C2.DAT");
  const std::string floor = created.bytes("A-2F2.DAT");
  // The first run stopped when its script ran out. New keys go to the same device and the run
  // resumes at the menu, so the bytes before and after belong to one scenario.
  created.rig.device.script().key("1").key("0").key("7");
  created.run(EditorStep::Menu);
  EXPECT_NE(created.bytes("A-S2.DAT"), system);
  EXPECT_NE(created.bytes("A-C2.DAT"), user);
  EXPECT_EQ(created.bytes("A-2F2.DAT"), floor);
}

TEST(EndOfEditing, EntryOneClearsWhatWouldCarryOverAndEntryThreeOffersTestPlay) {
  EditorRig top(createdThen(Script().key("1").key("0").key("7").key("1")));
  top.tables->ParameterBlock(pb::kTestPlayState) = 0;
  EXPECT_EQ(top.run(), EditorOutcome::TopMenu);
  EXPECT_EQ(top.tables->ParameterBlock(pb::kModeAndReturnCode).value(), 4);
  EXPECT_EQ(top.tables->ParameterBlock(pb::kTablesPrepared).value(), 0);
  EXPECT_EQ(top.tables->ScenarioPin(0).value(), 0);

  EditorRig play(createdThen(Script().key("1").key("0").key("7").key("2")));
  EXPECT_EQ(play.run(), EditorOutcome::TestPlay);
  EXPECT_EQ(play.tables->ParameterBlock(pb::kTestPlayState).value(), 1);
  EXPECT_EQ(play.tables->ParameterBlock(pb::kModeAndReturnCode).value(), 99);

  // Entry 3 goes back to the main menu without ending the run, so it is recognised by a menu row
  // and not by an outcome.
  EditorRig again(createdThen(Script().key("1").key("0").key("7").key("3")));
  again.run();
  EXPECT_EQ(again.at(30, 22), "テストプレイ（ＳＡＶＥはしない）");

  // The first three clicks have to choose nothing, since entry 1 or 2 would end the run with
  // `TopMenu` or `TestPlay`. The last one falls on text row 20, where entry 4 stands.
  EditorRig end(createdThen(Script().key("1").key("0").key("7").click(203, 200).click(300, 225).click(300, 226)
                                .click(451, 370)));
  EXPECT_EQ(end.run(), EditorOutcome::EndProgram);
}

TEST(EndOfEditing, EntryThreeTakesTheCopyOfTheFloorEntryRules) {
  EditorRig e(createdThen(Script().key("1").key("0").key("7")));
  e.run();
  // The rules are changed only after the question is on screen, so finding the 3 in the saved
  // table proves that key 3 makes the copy. Row 4 is within the copied rows and row 20 is beyond
  // them.
  e.tables->FloorEntryRules(4, 1) = 3;
  e.tables->FloorEntryRules(20, 1) = 3;
  e.rig.device.script().key("3");
  e.run(EditorStep::EndMenu);
  EXPECT_EQ(e.tables->FloorEntryRulesSaved(4, 1).value(), 3);
  EXPECT_EQ(e.tables->FloorEntryRulesSaved(20, 1).value(), 0);
}

TEST(MapDone, ClearsThePreviewModeAndOffersAnotherFloorOrTheMenu) {
  struct Case {
    Script input;
    std::string next;
  };
  std::vector<Case> cases;
  cases.push_back({Script().key("1"), "map"});
  cases.push_back({Script().key("2"), "menu"});
  cases.push_back({Script().click(240, 147), "map"});
  cases.push_back({Script().click(400, 248), "menu"});
  cases.push_back({Script().click(300, 198), ""});
  cases.push_back({Script().click(300, 249), ""});
  cases.push_back({Script().key("3"), ""});
  for (Case& c : cases) {
    EditorRig e(std::move(c.input));
    // A value other than 0 is set first, so the check below proves the clearing even in the cases
    // where no answer is accepted.
    e.tables->ParameterBlock(pb::kViewMode) = 99;
    // No scenario is created here, so its prefix is put into the table by hand.
    e.tables->FilePrefix(1) = "A";
    e.run(EditorStep::MapDone);
    EXPECT_EQ(e.tables->ParameterBlock(pb::kViewMode).value(), 0);
    // The screen left at the end is named by its text: the floor question, the menu, or the
    // unanswered question itself as "". Anything else gives "?", which matches no case and
    // therefore fails.
    const std::string shows = e.row(5).find("地下何階を変更しますか ?") != std::string::npos       ? "map"
                              : e.at(27, 8) == "どれを変更しますか ?" ? "menu"
                              : e.at(32, 5) == "どうしますか ?"       ? ""
                                                                      : "?";
    EXPECT_EQ(shows, c.next);
  }
}

}  // namespace
}  // namespace tarno::editor
