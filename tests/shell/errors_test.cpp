// The main error handler and the ends of the run: an error raised in a
// routine under a screen reaches the unrecoverable-error screen, a missing
// scenario leads to its screen and a restart, and the close button.

#include <gtest/gtest.h>

#include "app/handovers.hpp"
#include "core/flow.hpp"
#include "data/parameter_block.hpp"
#include "platform/headless/script.hpp"
#include "shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;
using platform::ProgramEnd;
using platform::Script;
using test::ShellRig;
namespace pb = data::pb;

/// Top menu "1", then slot "1", whose scenario the given hand-over plays.
ShellRig& playSlot1(ShellRig& s) {
  // The file has to be there before the run starts. The tests below replace the play hand-over, so
  // they need the slot to be selectable, not a scenario that can be played.
  s.touch("1-S2.DAT");
  return s;
}

/// A hand-over whose wait loop fails: a prompt word too long to centre puts
/// the prompt left of the first column (error 5).
Step failingWait(Context& ctx, ShellState&) {
  ui::promptWait(ctx);
  // Raising leaves the function by an exception, so there is no Step to return.
  raise(error::kInvalidArgument);
}

std::vector<std::string> mediaCommands(ShellRig& s) {
  std::vector<std::string> commands;
  for (const platform::MediaLogEntry& e : s.rig.platform.media().log()) commands.push_back(e.command);
  return commands;
}

// The script ends with the close event, and the run must end with Closed: whatever key or click is
// left over after the wait has to be swallowed by the error screen.
TEST(Unrecoverable, AnErrorAfterAWaitEndsOnTheErrorScreenUntilTheWindowCloses) {
  ShellRig s(Script().key("1").key("1").wait(500).key("x").click(300, 200).key("0").wait(2000).close());
  playSlot1(s);
  Handovers handovers = app::programHandovers();
  handovers.play = failingWait;
  EXPECT_EQ(s.run(handovers), ProgramEnd::Why::Closed);
  // Written over the grid, which is not cleared first.
  EXPECT_TRUE(s.row(10).ends_with("で回復不可能なエラーが発生しました")) << s.row(10);
  // Row 10 may still hold text of the grid to the left of the message, so the start of the message
  // is pinned by its cell, column 26.
  EXPECT_EQ(s.screen().cell(26, 10).text, "回"_sj);
  EXPECT_EQ(s.row(12), std::string(28, ' ') + "ウィンドウを閉じてください");
  // The error number and the number of the failing step.
  EXPECT_EQ(s.row(15), std::string(30, ' ') + " 5  1004");
  EXPECT_EQ(s.screen().cell(26, 10).colour, 6);
  EXPECT_EQ(s.screen().cell(31, 15).colour, 6);
  EXPECT_EQ(mediaCommands(s), std::vector<std::string>{"CLOSE MIDI1"});
  EXPECT_EQ(s.row(7), std::string(30, ' ') + "プレイするシナリオは ?");
  // An empty script shows that the run went through all its input up to the close event.
  EXPECT_TRUE(s.rig.device.script().empty());
}

TEST(Unrecoverable, ShowsTheSiteOfTheStatementAndClosesTheCurrentFormatsAlias) {
  struct Case {
    double format;
    std::vector<std::string> media;
  };
  // Each format closes its own alias, and format 7 has none, so no command may be sent at all. A
  // new rig for each case starts with an empty media log.
  for (const Case& c : {Case{0, {"CLOSE MIDI1"}}, Case{1, {"CLOSE WAVE1"}}, Case{2, {"CLOSE MP31"}}, Case{7, {}}}) {
    ShellRig s(Script().key("1").key("1").wait(100));
    playSlot1(s);
    Handovers handovers = app::programHandovers();
    handovers.play = [&](Context& ctx, ShellState&) -> Step {
      // Set inside the hand-over, after the menus, so that it is the current format when the error
      // is raised.
      ctx.tables.ParameterBlock(pb::kSoundFormat) = c.format;
      // The error carries the number given to atSite: row 15 shows 75 here, and 1004 in the tests
      // whose hand-over raises without it.
      atSite(75, [] { raise(error::kTypeMismatch); });
      return Step::TopMenu;
    };
    EXPECT_EQ(s.run(handovers), ProgramEnd::Why::ScriptExhausted);
    // The numbers are not padded to a fixed width: one blank stands before the first and two
    // between them, so 5 and 1004 give " 5  1004", and 13 and 75 give " 13  75".
    EXPECT_EQ(s.row(15), std::string(30, ' ') + " 13  75") << c.format;
    EXPECT_EQ(mediaCommands(s), c.media) << c.format;
  }
}

TEST(Unrecoverable, EveryFileIsClosedBeforeTheScreen) {
  ShellRig s(Script().key("1").key("1").wait(100));
  playSlot1(s);
  Handovers handovers = app::programHandovers();
  handovers.play = [](Context& ctx, ShellState&) -> Step {
    // Left open on purpose: the error leaves the hand-over before anything there closes the file,
    // so only the handler can.
    ctx.io.files().openInput("1-S2.DAT");
    raise(error::kSubscript);
  };
  s.run(handovers);
  EXPECT_FALSE(s.rig.files.isOpen());
  EXPECT_EQ(s.row(15), std::string(30, ' ') + " 9  1004");
}

TEST(MissingScenario, ShowsItsMessageAndWaitsWithThePromptOnRow15) {
  ShellRig s(Script().key("1").key("1").wait(100));
  playSlot1(s);
  Handovers handovers = app::programHandovers();
  // The return type is spelt out because a body that only raises would be deduced as void, which
  // does not fit the hand-over.
  handovers.play = [](Context&, ShellState&) -> Step { raise(error::kFileNotFound); };
  EXPECT_EQ(s.run(handovers), ProgramEnd::Why::ScriptExhausted);
  EXPECT_EQ(s.row(13), std::string(30, ' ') + "シナリオデータがありません");
  // The prompt is centred on 80 columns: it has 17 characters, and (80 - 17) / 2 rounds down to
  // column 31.
  EXPECT_EQ(s.row(15), std::string(31, ' ') + "Click Left Button");
  EXPECT_TRUE(s.rig.platform.clickEventOn());
  EXPECT_TRUE(s.graphicTexts().empty());
}

TEST(MissingScenario, AKeyOrAClickRestartsWithAFreshProbeAndTheBuiltInWords) {
  for (const bool byClick : {false, true}) {
    Script script = Script().key("1").key("1").wait(100);
    if (byClick) {
      script.click(5, 5);
    } else {
      script.key("k");
    }
    ShellRig s(std::move(script));
    playSlot1(s);
    Handovers handovers = app::programHandovers();
    handovers.play = [&](Context& ctx, ShellState&) -> Step {
      ctx.tables.TermTable(22) = "洞窟"_sj;
      ctx.tables.ParameterBlock(pb::kTestPlayState) = 2;
      // The file appears only after the menu was used, so slot B can be found only by looking at
      // the folder again on the restart.
      s.touch("B-S.DAT");
      raise(error::kFileNotFound);
    };
    EXPECT_EQ(s.run(handovers), ProgramEnd::Why::ScriptExhausted);
    // If fewer than five texts were drawn, at() throws and the test fails instead of reading past
    // the end.
    EXPECT_EQ(s.graphicTexts().at(4), "264 145 1x1 15 どれにしますか ?");
    // Formats are indexed from 0 with slot "1" first, so "A" is 9 and "B" is 10. The name B-S.DAT,
    // without the 2, stands for format 1.
    EXPECT_EQ(s.tables->SlotFormats(10).value(), 1);
    EXPECT_EQ(s.tables->ConditionNames(9), "迷宮内"_sj);
    // Restarting resets the words only.
    EXPECT_EQ(s.tables->ParameterBlock(pb::kTestPlayState).value(), 2);
    EXPECT_EQ(s.tables->FilePrefix(1), "1");
  }
}

TEST(MissingScenario, ATermTooLongToCentreNoLongerEndsTheRun) {
  ShellRig s(Script().key("1").key("1").wait(100));
  playSlot1(s);
  Handovers handovers = app::programHandovers();
  handovers.play = [](Context& ctx, ShellState&) -> Step {
    // Centred on 80 columns, 100 characters would start at (80 - 100) / 2 = -10, left of the
    // screen.
    ctx.tables.TermTable(91) = std::string(100, 'x');
    raise(error::kFileNotFound);
  };
  EXPECT_NO_THROW(s.run(handovers));
}

/// Where the close button leaves a run that clicks or types on it.
std::optional<ProgramEnd::Why> closeWaitEnd(Script input) {
  ShellRig s(Script().key("1").key("1"));
  // Input is replayed behind the two menu keys, so it reaches the close wait and not the menus.
  // Only clicks and keys are passed on; any other event is dropped.
  while (!input.empty()) {
    const platform::ScriptEvent e = input.take();
    if (e.kind == platform::ScriptEvent::Kind::Click) s.rig.device.script().click(e.x, e.y);
    if (e.kind == platform::ScriptEvent::Kind::Key) s.rig.device.script().key(e.key);
  }
  playSlot1(s);
  Handovers handovers = app::programHandovers();
  handovers.play = [](Context&, ShellState&) { return Step::CloseWait; };
  // No value means that the program ended by itself; ScriptExhausted means that it was still
  // waiting when the input ran out.
  return s.run(handovers);
}

TEST(CloseWait, OnlyAClickOnTheButtonEndsTheProgram) {
  struct Case {
    int x, y;
    bool ends;
  };
  // The edges belong to the button: x from 270 to 370 and y from 393 to 431 end the run, while
  // 269, 371 and 392 lie just outside.
  for (const Case& c : {Case{300, 400, true}, Case{270, 393, true}, Case{370, 431, true}, Case{300, 380, false},
                        Case{269, 400, false}, Case{371, 400, false}, Case{300, 392, false}}) {
    // A value means the run was still waiting, hence the negation.
    EXPECT_EQ(closeWaitEnd(Script().click(c.x, c.y)).has_value(), !c.ends) << c.x << "," << c.y;
  }
  EXPECT_EQ(closeWaitEnd(Script().key("0").key("x")), ProgramEnd::Why::ScriptExhausted);
  // A click that misses leaves the wait going, so a later hit still ends the program.
  EXPECT_EQ(closeWaitEnd(Script().click(300, 380).click(300, 400)), std::nullopt);
}

TEST(CloseWait, DrawsTheButtonAndStopsTheMusic) {
  ShellRig s(Script().key("1").key("1"));
  playSlot1(s);
  Handovers handovers = app::programHandovers();
  handovers.play = [](Context&, ShellState&) { return Step::CloseWait; };
  s.run(handovers);
  const std::vector<std::string> texts = s.graphicTexts();
  EXPECT_EQ(texts.back(), "296 404 1x1 13 閉じる");
  EXPECT_EQ(mediaCommands(s), std::vector<std::string>{"CLOSE MIDI1"});
}

}  // namespace
}  // namespace tarno::shell
