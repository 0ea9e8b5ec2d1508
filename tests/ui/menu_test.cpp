// A menu described once: what it draws and what it hits, for the states an
// entry may be in.

#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "shell/shell_rig.hpp"

namespace tarno::ui {
namespace {

using platform::Script;

/// Three entries on the text grid: offered, refused in colour 4, hidden.
std::vector<MenuEntry> entries() {
  // The rectangles are in pixels, while `column` and `row` place the label on the text grid. Gaps
  // of nine pixels lie between them, so x = 55 belongs to no entry. Tests change entries by their
  // index, so the order matters.
  return {
      {.left = 10, .top = 10, .right = 50, .bottom = 30, .area = {10, 10, 50, 30, "1"}, .column = 1, .row = 1,
       .label = "one"},
      {.left = 60, .top = 10, .right = 100, .bottom = 30, .area = {60, 10, 100, 30, "2"}, .column = 8, .row = 1,
       .label = "two", .enabled = false, .refusedColour = 4},
      {.left = 110, .top = 10, .right = 150, .bottom = 30, .area = {110, 10, 150, 30, "3"}, .column = 14, .row = 1,
       .label = "three", .hidden = true},
  };
}

TEST(Menu, DrawsOfferedAndRefusedEntriesButNoHiddenOne) {
  test::ShellRig r;
  drawMenu(r.screen(), entries());
  // The row ends with "two": the hidden entry leaves neither its label nor blanks behind.
  EXPECT_EQ(r.row(1), " one    two");
  EXPECT_EQ(r.screen().cell(1, 1).colour, 6);
  EXPECT_EQ(r.screen().cell(8, 1).colour, 4);
  // A button shows up in the draw log as a box in colour 15. One is expected for the offered
  // entry, so the refused one has its label but no button.
  int buttons = 0;
  for (const platform::DrawOp& op : r.screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Box && op.colour == 15) ++buttons;
  }
  EXPECT_EQ(buttons, 1);
}

TEST(Menu, AHiddenEntryIsNotHitButARefusedOneIs) {
  struct Case {
    const char* what;
    Script script;
    std::string key;
  };
  std::vector<Case> cases;
  // The clicks at (10, 30) and (100, 10) fall exactly on corners, which shows that the edges
  // belong to the rectangle.
  cases.push_back({"the offered entry", Script().click(10, 30), "1"});
  cases.push_back({"the refused entry: its caller refuses it", Script().click(100, 10), "2"});
  // The click on the hidden entry must not end the wait. The key after it does, and it is returned
  // as it is although no entry has it.
  cases.push_back({"the hidden entry, then a key", Script().click(130, 20).key("x"), "x"});
  for (Case& c : cases) {
    test::ShellRig r(std::move(c.script));
    // The clicks of the script reach the wait through this handler, so it is armed before waiting.
    armClickHandler(r.ctx);
    EXPECT_EQ(waitForEntry(r.ctx, entries()), c.key) << c.what;
  }
}

TEST(Menu, ALegendRowHasNoButtonButIsHitAndKeyAtSkipsHiddenEntries) {
  test::ShellRig r;
  std::vector<MenuEntry> menu = entries();
  // Without its frame the entry draws nothing in colour 15, yet it keeps its label and its area,
  // so the click check below still finds it.
  menu[0].framed = false;
  drawMenu(r.screen(), menu);
  EXPECT_EQ(r.row(1), " one    two");
  for (const platform::DrawOp& op : r.screen().drawLog()) EXPECT_NE(op.colour, 15);
  EXPECT_EQ(keyAt(menu, 10, 10), "1");
  EXPECT_EQ(keyAt(menu, 100, 30), "2");
  EXPECT_EQ(keyAt(menu, 130, 20), "");
  EXPECT_EQ(keyAt(menu, 55, 20), "");
}

TEST(Menu, AGraphicLabelMayLeaveOutItsKeyOrShowAnotherText) {
  test::ShellRig r;
  // The three entries differ in their key: the first prints the key of its area, the second none
  // because of `keyShown`, and the third its `keyText` in place of "3". Each logged text reads x,
  // y, magnification across and down, colour, text.
  const std::vector<MenuEntry> menu{
      {.left = 10, .top = 10, .right = 50, .bottom = 30, .area = {10, 10, 50, 30, "1"}, .label = "A", .colour = 13,
       .graphic = GraphicLabel{.x = 20, .y = 12, .magnification = 2, .keyX = 0, .keyY = 12, .downMagnification = 1}},
      {.left = 60, .top = 10, .right = 100, .bottom = 30, .area = {60, 10, 100, 30, "2"}, .label = "B", .colour = 13,
       .graphic = GraphicLabel{.x = 70, .y = 12, .magnification = 1, .keyX = 0, .keyY = 0, .keyShown = false}},
      {.left = 110, .top = 10, .right = 150, .bottom = 30, .area = {110, 10, 150, 30, "3"}, .label = "C", .colour = 13,
       .graphic = GraphicLabel{.x = 120, .y = 12, .magnification = 1, .keyX = 100, .keyY = 12, .keyText = "3 (C)"}},
  };
  drawMenu(r.screen(), menu);
  // The key is drawn before its label, so the order of the log is part of what is checked.
  EXPECT_EQ(r.graphicTexts(), (std::vector<std::string>{"0 12 1x1 13 1", "20 12 2x1 13 A", "70 12 1x1 13 B",
                                                        "100 12 1x1 13 3 (C)", "120 12 1x1 13 C"}));
}

TEST(Menu, AnOutlineFrameAGridKeyAndAnUndrawnEntryThatIsStillHit) {
  const std::vector<MenuEntry> menu{
      {.left = 10, .top = 10, .right = 50, .bottom = 30, .area = {10, 10, 50, 30, "1"}, .column = 4, .row = 1,
       .label = "one", .outlineColour = 1},
      {.left = 60, .top = 10, .right = 100, .bottom = 30, .area = {60, 10, 100, 30, "2"}, .column = 12, .row = 1,
       .label = "two", .enabled = false, .gridKey = GridKey{10, 1}},
      {.left = 110, .top = 10, .right = 150, .bottom = 30, .area = {110, 10, 150, 30, "3"}, .column = 20, .row = 1,
       .label = "three", .undrawn = true},
  };
  // The click falls inside the undrawn third entry. It is used up only by the wait at the end,
  // after the drawing has been checked.
  test::ShellRig r(Script().click(130, 20));
  armClickHandler(r.ctx);
  drawMenu(r.screen(), menu);
  EXPECT_EQ(r.row(1), "    one   2 two");
  EXPECT_EQ(r.screen().cell(10, 1).colour, 2) << "the key of an entry not offered";
  // The outline is the only box expected: the refused entry and the undrawn one add none, and no
  // filled box may appear, so an outline stands in place of a button and not around one.
  int outlines = 0, fills = 0;
  for (const platform::DrawOp& op : r.screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Box) {
      EXPECT_EQ(op.colour, 1);
      ++outlines;
    }
    if (op.kind == platform::DrawOp::Kind::FilledBox) ++fills;
  }
  EXPECT_EQ(outlines, 1);
  EXPECT_EQ(fills, 0);
  EXPECT_EQ(waitForEntry(r.ctx, menu), "3");
}

TEST(Menu, AGridKeyOfItsOwnTextTakesTheLabelsColour) {
  struct Case {
    bool enabled;
    int refusedColour;
    int keyColour;
  };
  // The key follows the label: 6 when offered, otherwise the refused colour. The last case shows
  // that a refused colour of 0 is used as it is and isn't taken for "none given".
  for (const Case& c : std::vector<Case>{{true, 2, 6}, {false, 2, 2}, {false, 0, 0}}) {
    const std::vector<MenuEntry> menu{
        {.left = 10, .top = 10, .right = 50, .bottom = 30, .area = {10, 10, 50, 30, "1"}, .column = 2, .row = 1,
         .label = "1 one", .enabled = c.enabled, .refusedColour = c.refusedColour,
         .gridKey = GridKey{.column = 10, .row = 1, .text = "(O)", .inLabelColour = true}},
    };
    test::ShellRig r;
    drawMenu(r.screen(), menu);
    EXPECT_EQ(r.row(1), "  1 one   (O)");
    EXPECT_EQ(r.screen().cell(10, 1).colour, c.keyColour) << c.enabled << " " << c.refusedColour;
  }
}

TEST(Menu, CaptionsComeAfterEveryButtonInTheStateOfTheEntryTheyName) {
  std::vector<MenuEntry> menu = entries();
  menu[1].label.clear();
  // The first caption names no entry and keeps its own colour 1. The other two name entries by
  // index: entry 1 is refused, so "(T)" takes its colour 4, and entry 0 is offered, so "(N)" is
  // drawn in 13.
  const std::vector<MenuCaption> captions{{.x = 0, .y = 40, .text = "1 one (O)  2 two", .colour = 1},
                                          {.x = 200, .y = 40, .text = "(T)", .names = 1},
                                          {.x = 300, .y = 40, .text = "(N)", .names = 0}};
  test::ShellRig r;
  drawMenu(r.screen(), menu, captions);
  EXPECT_EQ(r.graphicTexts(), (std::vector<std::string>{"0 40 1x1 1 1 one (O)  2 two", "200 40 1x1 4 (T)",
                                                        "300 40 1x1 13 (N)"}));
  // The last thing drawn must be a caption, since a button drawn later could cover it.
  EXPECT_EQ(r.screen().drawLog().back().kind, platform::DrawOp::Kind::GraphicText);
}

TEST(Menu, AnEntrysOtherKeysChooseItAndTheWaitIgnoresTheRest) {
  std::vector<MenuEntry> menu = entries();
  menu[0].otherKeys = {"o", "O"};
  menu[2].otherKeys = {"h"};
  struct Case {
    std::string key;
    std::string_view entryKey;
  };
  // Other keys lead to the entry's main key, so "o" and "O" both give "1". The hidden entry
  // answers to neither its "3" nor its "h", and both give an empty key just as an unknown one
  // does.
  const std::vector<Case> cases{{"1", "1"}, {"o", "1"}, {"O", "1"}, {"2", "2"}, {"3", ""}, {"h", ""}, {"x", ""}};
  for (const Case& c : cases) EXPECT_EQ(entryKeyOf(menu, c.key), c.entryKey) << c.key;
  EXPECT_EQ(entryAt(menu, 60, 30), 1U);
  EXPECT_EQ(entryAt(menu, 130, 20), std::nullopt) << "hidden";
  // Four inputs that choose nothing come first: an unknown key, a hidden entry's key, a click on
  // the hidden entry and one in the gap. The wait must pass over them all and return "1" for the
  // "O", not the key pressed.
  test::ShellRig r(Script().key("x").key("h").click(130, 20).click(55, 20).key("O"));
  armClickHandler(r.ctx);
  EXPECT_EQ(waitForEntryKey(r.ctx, menu), "1");
}

TEST(Menu, AnEntryWithoutAKeyIsChosenByClicksAlone) {
  std::vector<MenuEntry> menu = entries();
  menu[0].area.key = {};
  menu[1].otherKeys = {"t"};
  // An entry without a key holds an empty one, so an empty key must be refused outright or it
  // would match that entry.
  EXPECT_EQ(entryOfKey(menu, ""), std::nullopt);
  EXPECT_EQ(entryOfKey(menu, "t"), 1U);
  EXPECT_EQ(entryAt(menu, 30, 20), 0U);
}

}  // namespace
}  // namespace tarno::ui
