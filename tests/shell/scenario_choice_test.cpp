// The slot grid for play and for modifying: its texts, the boxes of present
// and empty slots, every way to choose a slot or go back, and what a choice
// records.

#include <gtest/gtest.h>

#include <algorithm>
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

/// Slots 1 ("1"), 2 ("2", format 1 only), A, I, Z and the nameless slot hold a scenario.
void fillSlots(ShellRig& s) {
  // "A" gets a file of each format, so the digit shown for it tells which of the two counts; the
  // last name has nothing before its hyphen and fills the nameless slot.
  for (const char* name : {"1-S2.DAT", "2-S.DAT", "A-S2.DAT", "A-S.DAT", "I-S2.DAT", "Z-S2.DAT", "-S2.DAT"}) {
    s.touch(name);
  }
}

// The whole draw log is searched for an exact match of kind, corners and colour, so the order of
// drawing plays no part and a shape painted over later still counts.
bool drawn(ShellRig& s, DrawOp::Kind kind, int x1, int y1, int x2, int y2, int colour) {
  for (const DrawOp& op : s.screen().drawLog()) {
    if (op.kind == kind && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 && op.colour == colour) return true;
  }
  return false;
}

TEST(ScenarioChoice, PlayGridTextsAndColours) {
  ShellRig s(Script().key("1"));
  fillSlots(s);
  s.run();
  EXPECT_EQ(s.row(7), std::string(30, ' ') + "プレイするシナリオは ?");
  EXPECT_EQ(s.screen().cell(30, 7).colour, 7);
  // Row 9 holds the legend's first line and the back button's label together, so each is looked
  // for as a part of the row; the legend's length is taken in bytes, as its characters are
  // multibyte.
  EXPECT_NE(s.row(9).find("0　　戻　る"), std::string::npos);
  EXPECT_EQ(s.screen().cell(59, 9).text, "0");
  EXPECT_EQ(s.screen().cell(59, 9).colour, 6);
  EXPECT_EQ(s.row(8), "右下の数字の意味は");
  EXPECT_EQ(s.row(9).substr(0, std::string("1　Ver.7未満のプログラムで作成したシナリオ").size()),
            "1　Ver.7未満のプログラムで作成したシナリオ");
  EXPECT_EQ(s.row(10), "2　Ver.7以降のプログラムで作成したシナリオ");
  EXPECT_EQ(s.screen().cell(0, 10).colour, 6);
  EXPECT_EQ(s.row(23), "");
  EXPECT_TRUE(drawn(s, DrawOp::Kind::FilledBox, 0, 0, 639, 431, 10));
  EXPECT_TRUE(drawn(s, DrawOp::Kind::Box, 483, 151, 602, 191, 15));
  // The fill lies one pixel inside the outline on each side, as it does for the slots' boxes.
  EXPECT_TRUE(drawn(s, DrawOp::Kind::FilledBox, 484, 152, 601, 190, 1));
}

TEST(ScenarioChoice, ModifyGridHasItsOwnColourPromptAndNote) {
  ShellRig s(Script().key("3"));
  // No slot is filled here: the prompt, the note and the background must appear even over an empty
  // grid.
  s.run();
  EXPECT_EQ(s.row(7), std::string(30, ' ') + "変更するシナリオは ?");
  EXPECT_EQ(s.row(23), std::string(8, ' ') + "（サンプルシナリオ 1 , 2 , 3 , W , X のうち変更できるのは 3 だけです）");
  EXPECT_EQ(s.screen().cell(8, 23).colour, 6);
  EXPECT_TRUE(drawn(s, DrawOp::Kind::FilledBox, 0, 0, 639, 431, 6));
}

TEST(ScenarioChoice, PresentSlotsAreButtonsWithTheirFormatDigitAndEmptyOnesRed) {
  ShellRig s(Script().key("1"));
  fillSlots(s);
  s.run();
  // Slot "2" (column 1, row 0) holds a format-1 scenario.
  EXPECT_TRUE(drawn(s, DrawOp::Kind::Box, 99, 200, 154, 249, 15));
  EXPECT_TRUE(drawn(s, DrawOp::Kind::FilledBox, 100, 201, 153, 248, 1));
  // Boxes repeat every 64 pixels across and 54 down, which is 8 text cells and 3 text rows, so the
  // digits of "2" and "3" stand at cells 18 and 26 of row 13 and that of "A" at cell 10 of row 16.
  EXPECT_EQ(s.screen().cell(18, 13).text, "1");
  // Slot "A" has both files: format 2, in column 0 of row 1.
  EXPECT_EQ(s.screen().cell(10, 16).text, "2");
  // Slot "3" is empty: a red outline, its name red, no digit.
  EXPECT_TRUE(drawn(s, DrawOp::Kind::Box, 163, 200, 218, 249, 4));
  EXPECT_FALSE(drawn(s, DrawOp::Kind::FilledBox, 164, 201, 217, 248, 1));
  EXPECT_EQ(s.screen().cell(26, 13).text, " ");
  const std::vector<std::string> texts = s.graphicTexts();
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  // An entry gives position, size, colour and text. A name starts 12 pixels right of its box's
  // left edge and 7 below its top: "Y" in column 6 of row 3 is at 35 + 6 * 64 + 12 = 431 and 200 +
  // 3 * 54 + 7 = 369.
  EXPECT_TRUE(has("111 207 4x2 13 2"));
  EXPECT_TRUE(has("175 207 4x2 4 3"));
  EXPECT_TRUE(has("431 369 4x2 4 Y"));
  // The nameless slot in the lower right corner shows no character.
  EXPECT_TRUE(drawn(s, DrawOp::Kind::Box, 547, 362, 602, 411, 15));
  // Empty slots draw their names too, so 35 of the 36 slots add a text.
  EXPECT_EQ(texts.size(), 4u + 35u);
}

/// Where one input on the play grid leads: the slot chosen, "back", or "nothing".
std::string choiceOf(Script script, int mode = 1) {
  ShellRig s(Script().key(std::to_string(mode)));
  // The input goes in behind the mode key, which has to open the grid first. Only clicks and keys
  // are carried over; the cast keeps a key code above 127 from turning negative.
  while (!script.empty()) {
    const platform::ScriptEvent e = script.take();
    if (e.kind == platform::ScriptEvent::Kind::Click) s.rig.device.script().click(e.x, e.y);
    if (e.kind == platform::ScriptEvent::Kind::Key) s.rig.device.script().keyCode(static_cast<unsigned char>(e.key[0]));
  }
  fillSlots(s);
  std::string outcome = "nothing";
  Handovers handovers = app::programHandovers();
  // Ending the program at the handover keeps the chosen slot as the outcome without starting play
  // or the editor.
  handovers.play = [&](Context&, ShellState& state) {
    outcome = std::to_string(state.chosenSlot);
    return Step::EndProgram;
  };
  handovers.edit = handovers.play;
  s.run(handovers);
  // Neither going back nor a refused input reaches a handover; they differ in the screen left
  // behind, where the top menu has its question as the fifth text. The size is tested first so
  // that the index is valid.
  if (outcome == "nothing" && s.graphicTexts().size() > 4 && s.graphicTexts()[4] == "264 145 1x1 15 どれにしますか ?") {
    return "back";
  }
  return outcome;
}

TEST(ScenarioChoice, ClicksOnTheGridAndTheBackButton) {
  struct Case {
    int x, y;
    std::string outcome;
  };
  // Rows meet without a gap: slot 0 answers down to 251, past its row's drawn bottom at 249, and
  // slot 9 from 252. Columns do not: x 91 to 98 belongs to no slot. Slots count nine to a row, so
  // (600,400) in row 3, column 8 is 3 * 9 + 8 = 35. The back button's top line, 151, does not
  // answer, but its bottom line, 191, does.
  const std::vector<Case> cases{
      {40, 250, "0"},        {40, 251, "0"},        {40, 252, "9"},        {40, 253, "9"},        {35, 200, "0"},
      {34, 220, "nothing"},  {40, 199, "nothing"},  {90, 220, "0"},        {91, 220, "nothing"},  {98, 220, "nothing"},
      {99, 220, "1"},        {600, 400, "35"},      {602, 411, "35"},      {603, 400, "nothing"}, {600, 412, "nothing"},
      {547, 305, "17"},      {547, 306, "nothing"}, {40, 359, "nothing"},  {40, 360, "nothing"},  {500, 151, "nothing"},
      {500, 152, "back"},    {500, 191, "back"},    {483, 170, "back"},    {602, 170, "back"},    {482, 170, "nothing"},
      {603, 170, "nothing"}, {500, 192, "nothing"}, {163, 220, "nothing"},
  };
  for (const Case& c : cases) EXPECT_EQ(choiceOf(Script().click(c.x, c.y)), c.outcome) << c.x << "," << c.y;
}

TEST(ScenarioChoice, KeysChooseSlotsAndEmptySlotsAreRefused) {
  struct Case {
    int code;
    std::string outcome;
  };
  // Digits 1 to 9 stand for slots 0 to 8 and letters of either case for 9 to 34, so 'i' is 9 + 8 =
  // 17; code 13 takes the nameless slot. '3', '9' and 'b' name empty slots.
  const std::vector<Case> cases{{'0', "back"},    {13, "35"},       {'1', "0"},       {'2', "1"},
                                {'a', "9"},       {'A', "9"},       {'i', "17"},      {'z', "34"},
                                {'3', "nothing"}, {'9', "nothing"}, {'b', "nothing"}, {'!', "nothing"},
                                {' ', "nothing"}, {28, "nothing"},  {31, "nothing"}};
  for (const Case& c : cases) {
    EXPECT_EQ(choiceOf(Script().keyCode(c.code)), c.outcome) << c.code;
    EXPECT_EQ(choiceOf(Script().keyCode(c.code), 3), c.outcome) << c.code << " (modify)";
  }
}

TEST(ScenarioChoice, ARefusedSlotChangesNothingOnTheScreen) {
  ShellRig shown(Script().key("1"));
  fillSlots(shown);
  shown.run();
  // The key and the click both aim at the empty slot "3", whose box spans x 163 to 218.
  ShellRig refused(Script().key("1").key("3").click(170, 220));
  fillSlots(refused);
  EXPECT_EQ(refused.run(), ProgramEnd::Why::ScriptExhausted);
  // The emptied script proves that both inputs were read; without that, equal logs could mean they
  // never arrived.
  EXPECT_TRUE(refused.rig.device.script().empty());
  EXPECT_EQ(refused.screen().drawLog().size(), shown.screen().drawLog().size());
}

TEST(ScenarioChoice, AChoiceRecordsTheSlotItsFormatAndTheSoundPrefix) {
  for (const int mode : {1, 3}) {
    ShellRig s(Script().key(std::to_string(mode)).key("2"));
    fillSlots(s);
    // A differing value beforehand shows that the choice itself overwrites this prefix with the
    // slot's name.
    s.tables->FilePrefix(2) = "C:\\RPGBGM\\5";
    std::string visited;
    Handovers handovers = app::programHandovers();
    handovers.play = [&](Context&, ShellState&) {
      visited = "play";
      return Step::EndProgram;
    };
    handovers.edit = [&](Context&, ShellState&) {
      visited = "edit";
      return Step::EndProgram;
    };
    // No reason is returned when a handover ends the program, unlike a run whose script gives out.
    EXPECT_EQ(s.run(handovers), std::nullopt);
    EXPECT_EQ(visited, mode == 1 ? "play" : "edit");
    EXPECT_EQ(s.tables->FilePrefix(1), "2");
    EXPECT_EQ(s.tables->FilePrefix(2), "2");
    EXPECT_EQ(s.tables->ParameterBlock(pb::kScenarioFormat).value(), 1);
    // The slot number counts from 0 while the prefixes hold the slot's name, so "2" is slot 1.
    EXPECT_EQ(s.state.chosenSlot, 1);
    EXPECT_EQ(s.tables->ParameterBlock(pb::kModeAndReturnCode).value(), mode);
  }
}

TEST(ScenarioChoice, TheNamelessSlotGivesTheEmptyPrefix) {
  ShellRig s(Script().key("1").keyCode(13));
  fillSlots(s);
  // Starting from "Q" tells an empty prefix that was written from one that was never touched.
  s.tables->FilePrefix(1) = "Q";
  s.run();
  EXPECT_EQ(s.tables->FilePrefix(1), "");
  EXPECT_EQ(s.state.chosenSlot, 35);
  EXPECT_EQ(s.tables->ParameterBlock(pb::kScenarioFormat).value(), 2);
}

TEST(ScenarioChoice, ReturningToTheTopMenuDoesNotProbeTheSlotsAgain) {
  // A scenario copied in while the editor runs is not offered until a restart.
  ShellRig s(Script().key("2").key("0").key("1").key("5").key("0").key("1").key("5"));
  Handovers handovers = app::programHandovers();
  // The capture copies the standard handover before it is replaced; calling handovers.edit inside
  // would call this lambda again without end.
  handovers.edit = [&, edit = handovers.edit](Context& ctx, ShellState& state) {
    s.touch("5-S2.DAT");
    return edit(ctx, state);
  };
  bool played = false;
  handovers.play = [&](Context&, ShellState&) {
    played = true;
    return Step::TopMenu;
  };
  EXPECT_EQ(s.run(handovers), ProgramEnd::Why::ScriptExhausted);
  EXPECT_FALSE(played);
  // Index 4 is slot "5": its file is in the folder by now, yet the table keeps what the start
  // found, and both presses of "5" are refused.
  EXPECT_EQ(s.tables->SlotFormats(4).value(), 0);
  EXPECT_EQ(s.row(7), std::string(30, ' ') + "プレイするシナリオは ?");
}

}  // namespace
}  // namespace tarno::shell
