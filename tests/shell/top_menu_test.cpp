// Start-up and the top menu driven as a player would: the start screen, the
// menu's texts and buttons, and every key and click the menu takes or ignores.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/handovers.hpp"
#include "data/parameter_block.hpp"
#include "platform/headless/script.hpp"
#include "shell_rig.hpp"

namespace tarno::shell {
namespace {

using platform::DrawOp;
using platform::ProgramEnd;
using platform::Script;
using test::ShellRig;
namespace pb = data::pb;

// Each entry reads as position, scale, colour and text, the form graphicTexts() returns. The
// comparison is exact and ordered, so these four lines have to come first, ahead of the menu's own
// texts.
const std::vector<std::string> kTitleLines{"40 5 2x2 5 ＴＡＲ", "104 45 2x2 5 ＮＯ",
                                           "290 95 1x1 13 for WINDOWS (９５以降)", "536 95 1x1 11 Ver.7.0"};

// With no input scripted, the run stops with ScriptExhausted once the menu asks for some, so the
// screen is examined while the menu is still waiting.
TEST(StartUp, ShowsTheTitleAndTheTopMenuAndSendsNoMediaCommand) {
  ShellRig s;
  EXPECT_EQ(s.run(), ProgramEnd::Why::ScriptExhausted);
  std::vector<std::string> expected = kTitleLines;
  expected.insert(expected.end(), {
                                      "264 145 1x1 15 どれにしますか ?",
                                      "138 199 1x1 13 1",
                                      "180 190 2x2 13 シナリオをプレイする",
                                      "138 259 1x1 13 2",
                                      "180 250 2x2 13 シナリオを新規作成する",
                                      "138 309 1x1 13 3",
                                      "180 300 2x2 13 既成シナリオを修正する",
                                      "138 359 1x1 13 0",
                                      "180 350 2x2 13 プログラムを終了する",
                                      "100 408 1x1 13 ｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 3 Key｣",
                                  });
  EXPECT_EQ(s.graphicTexts(), expected);
  EXPECT_TRUE(s.rig.platform.media().log().empty());
  // The same wording stands inside the first brackets of the menu's last line, so a change to this
  // table entry and a change to that expected text belong together.
  EXPECT_EQ(s.tables->TermTable(91), "Click Left Button");
}

// The boxes are compared in drawing order. Each button is an outline in colour 15 with a fill one
// pixel inside it: 150,175-555,241 encloses 151,176-554,240.
TEST(TopMenu, DrawsItsButtonsOverAFullScreenBoxInColour8) {
  ShellRig s;
  s.run();
  std::vector<std::string> boxes;
  for (const DrawOp& op : s.screen().drawLog()) {
    if (op.kind != DrawOp::Kind::Box && op.kind != DrawOp::Kind::FilledBox) continue;
    boxes.push_back(std::string(op.kind == DrawOp::Kind::Box ? "box " : "fill ") + std::to_string(op.x1) + "," +
                    std::to_string(op.y1) + "-" + std::to_string(op.x2) + "," + std::to_string(op.y2) + " " +
                    std::to_string(op.colour));
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "fill 0,0-639,431 8",
                       "box 150,175-555,241 15",
                       "fill 151,176-554,240 1",
                       "box 150,245-555,291 15",
                       "fill 151,246-554,290 1",
                       "box 150,295-555,341 15",
                       "fill 151,296-554,340 1",
                       "box 150,345-555,391 15",
                       "fill 151,346-554,390 1",
                   }));
}

/// Where one input at the top menu leads.
std::string outcomeOf(Script script) {
  // The order of the checks below matters: a finished program is recognised first, then a call of
  // the editor, and only then is the text on row 7 consulted.
  ShellRig s(std::move(script));
  bool edited = false;
  Handovers handovers = app::programHandovers();
  // The init-capture copies the original handler before the assignment replaces it, so the wrapper
  // can still forward to it. Reaching it through handovers.edit by reference would make the
  // wrapper call itself without end.
  handovers.edit = [&, edit = handovers.edit](Context& ctx, ShellState& state) {
    edited = ctx.tables.ParameterBlock(pb::kModeAndReturnCode).value() == 2;
    return edit(ctx, state);
  };
  // An empty result means the program ended by itself; any reason held in the optional, such as an
  // exhausted script, means it was still running.
  if (!s.run(handovers)) return "quit";
  if (edited) return "create";
  if (s.row(7).find("プレイするシナリオは ?") != std::string::npos) return "play";
  if (s.row(7).find("変更するシナリオは ?") != std::string::npos) return "modify";
  return "nothing";
}

// Both edges belong to a button: x 150 and 555 hit while 149 and 556 miss, and y 175 and 241 hit
// while 174 and 242 miss. Rows 242 to 244 are a gap before the next button at 245. The point
// 138,199 lies on the drawn digit, left of the button, and chooses nothing.
TEST(TopMenu, ClicksChooseExactlyOnTheButtonsWithTheirBorders) {
  struct Case {
    int x, y;
    std::string outcome;
  };
  const std::vector<Case> cases{
      {150, 200, "play"},   {555, 200, "play"},    {149, 200, "nothing"}, {556, 200, "nothing"}, {300, 175, "play"},
      {300, 241, "play"},   {300, 174, "nothing"}, {300, 242, "nothing"}, {300, 243, "nothing"}, {300, 244, "nothing"},
      {300, 245, "create"}, {300, 291, "create"},  {300, 292, "nothing"}, {300, 295, "modify"},  {300, 341, "modify"},
      {300, 345, "quit"},   {555, 391, "quit"},    {300, 392, "nothing"}, {138, 199, "nothing"}, {300, 145, "nothing"},
  };
  for (const Case& c : cases) {
    // Every case gets a fresh rig through outcomeOf, so no click can influence the next; the
    // streamed coordinates identify a failing case.
    EXPECT_EQ(outcomeOf(Script().click(c.x, c.y)), c.outcome) << c.x << "," << c.y;
  }
}

TEST(TopMenu, KeysChooseAndEverythingElseIsIgnored) {
  struct Case {
    std::string key;
    std::string outcome;
  };
  const std::vector<Case> cases{{"1", "play"},    {"2", "create"},  {"3", "modify"},  {"0", "quit"},
                                {"4", "nothing"}, {"9", "nothing"}, {"a", "nothing"}, {"!", "nothing"}};
  for (const Case& c : cases) EXPECT_EQ(outcomeOf(Script().key(c.key)), c.outcome) << c.key;
  EXPECT_EQ(outcomeOf(Script().keyCode(13)), "nothing");
  EXPECT_EQ(outcomeOf(Script().keyCode(28)), "nothing");
}

// The key 7 and the click at 10,10, outside every button, must both be consumed without effect, so
// that the following 3 still reaches the modify prompt and leaves 3 in the mode field.
TEST(TopMenu, AnIgnoredInputKeepsTheScreenAndWaitsAgain) {
  ShellRig s(Script().key("7").click(10, 10).key("3"));
  s.run();
  EXPECT_NE(s.row(7).find("変更するシナリオは ?"), std::string::npos);
  EXPECT_EQ(s.tables->ParameterBlock(pb::kModeAndReturnCode).value(), 3);
}

TEST(TopMenu, CreateLeftOnTheEditorsSlotGridReturnsWithCode4ToTheMenuDrawnAnew) {
  ShellRig s(Script().key("2").key("0"));
  EXPECT_EQ(s.run(), ProgramEnd::Why::ScriptExhausted);
  EXPECT_EQ(s.tables->ParameterBlock(pb::kModeAndReturnCode).value(), 4);
  // Index 4 is the first text after the four title lines, which shows that the title and menu are
  // on the screen again.
  EXPECT_EQ(s.graphicTexts().at(4), "264 145 1x1 15 どれにしますか ?");
}

TEST(TopMenu, QuitClearsTheScreenAndEndsWithoutWritingAFile) {
  ShellRig s(Script().key("0"));
  // Counted after the rig is built, so files already in its folder do not count as new. The empty
  // braces make the end iterator.
  auto before = std::distance(std::filesystem::directory_iterator(s.rig.folder.path()), {});
  EXPECT_EQ(s.run(), std::nullopt);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.rig.folder.path()), {}), before);
  EXPECT_TRUE(s.screen().drawLog().empty());
  EXPECT_TRUE(s.rig.platform.media().log().empty());
}

}  // namespace
}  // namespace tarno::shell
