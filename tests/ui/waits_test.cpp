// The shared waits as the screens use them: keys and clicks from a script,
// the blinking prompt, the message time and the click flag afterwards.

#include "data/parameter_block.hpp"
#include "ui/waits.hpp"

#include <gtest/gtest.h>

#include "data/builtin_words.hpp"
#include "platform/headless/script.hpp"
#include "shell/shell_rig.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;
using platform::Script;
using test::ShellRig;
namespace pb = data::pb;

/// A rig with the click handler armed and the built-in prompt words.
struct WaitRig : ShellRig {
  explicit WaitRig(Script script = {}) : ShellRig(std::move(script)) {
    ui::armClickHandler(ctx);
    data::setBuiltinWords(*tables);
  }
  double pbAt(int i) { return tables->ParameterBlock(i); }
  /// Lets the device hand out its next scripted event without taking a key.
  void idleOnce() {
    // The poll comes before the sleep, so a key that arrives during the sleep stays queued for the
    // wait under test.
    rig.platform.inkey();
    rig.platform.sleep(10);
  }
  /// How often `utf8` was printed on the grid since the last clear.
  int prints(const std::string& utf8) {
    int n = 0;
    // Counts entries of the draw log, not what is on the screen, so a prompt that has since been
    // erased still counts. The log holds Shift_JIS, hence the conversion.
    for (const platform::DrawOp& op : screen().drawLog()) {
      if (op.kind == platform::DrawOp::Kind::Print && op.text == sjis::fromUtf8(utf8)) ++n;
    }
    return n;
  }
};

TEST(MessageWait, PausesByTheMessageTime) {
  struct Case {
    double time;
    std::int64_t ms;
  };
  // The pause is half the time in milliseconds, cut down to whole steps of 10: 777 gives 388.5 and
  // so 380, and 10 gives 5 and so none.
  for (const Case c : {Case{0, 0}, Case{2000, 1000}, Case{777, 380}, Case{10, 0}, Case{100, 50}}) {
    WaitRig w;
    w.tables->ParameterBlock(pb::kMessageTime) = c.time;
    // The flag and the colour get values that an endless wait would change, to show that a timed
    // pause leaves both alone.
    w.tables->ParameterBlock(pb::kClickFlag) = 1;
    w.screen().setColour(3);
    ui::messageWait(w.ctx);
    EXPECT_EQ(w.rig.device.virtualMs(), c.ms) << c.time;
    EXPECT_FALSE(w.rig.platform.clickEventOn()) << c.time;
    EXPECT_EQ(w.pbAt(pb::kClickFlag), 1) << c.time;
    EXPECT_EQ(w.screen().colour(), 3) << c.time;
    EXPECT_TRUE(w.screen().drawLog().empty()) << c.time;
  }
}

TEST(MessageWait, EndlessTimeWaitsForAKeyWithTheBlinkingPrompt) {
  WaitRig w(Script().wait(300).key("x"));
  w.tables->ParameterBlock(pb::kMessageTime) = 10000;
  ui::messageWait(w.ctx);
  EXPECT_EQ(w.prints("Click Left Button"), 1);
  EXPECT_GE(w.rig.device.virtualMs(), 300);
  // The prompt is gone from its row, the colour is 6 and the event is off.
  EXPECT_EQ(w.row(15), "");
  EXPECT_EQ(w.screen().colour(), 6);
  EXPECT_FALSE(w.rig.platform.clickEventOn());
  EXPECT_EQ(w.pbAt(pb::kClickFlag), 0);
  // The key ended the wait and is gone.
  EXPECT_EQ(w.rig.platform.inkey(), "");
}

TEST(MessageWait, AKeyAlreadyQueuedEndsTheEndlessWaitBeforeAnyPrompt) {
  WaitRig w(Script().key("x"));
  // Moves the key from the script into the queue, so it is there before the wait starts.
  w.idleOnce();
  w.tables->ParameterBlock(pb::kMessageTime) = 10000;
  ui::messageWait(w.ctx);
  EXPECT_EQ(w.prints("Click Left Button"), 0);
  // The blanks that erase the prompt are printed even though no prompt was drawn.
  EXPECT_EQ(w.prints(std::string(30, ' ')), 1);
  EXPECT_EQ(w.screen().colour(), 6);
}

TEST(PromptWait, AlternatesThePromptsOnTheBottomRowInColour4) {
  struct Case {
    int waitMs;
    std::string shown;
    int column;
  };
  for (const Case& c :
       {Case{200, "Click Left Button", 31}, Case{600, "Hit Any Key", 32}, Case{1200, "Click Left Button", 31}}) {
    // The key ends the wait at a chosen moment and the prompt of that moment stays on the row. The
    // prompts change every half second, so 600 ms finds the second and 1200 ms the first again.
    WaitRig w(Script().wait(c.waitMs).key("k"));
    ui::promptWait(w.ctx);
    EXPECT_EQ(w.row(23), std::string(c.column, ' ') + c.shown) << c.waitMs;
    EXPECT_EQ(w.screen().cell(c.column, 23).colour, 4) << c.waitMs;
    EXPECT_EQ(w.screen().colour(), 4);
    EXPECT_FALSE(w.rig.platform.clickEventOn());
  }
}

TEST(BlinkingWait, TakesTurnsAtItsPlaceByItsCounts) {
  struct Case {
    int waitMs;
    const char* shown;
  };
  constexpr ui::BlinkCounts kHalfSeconds{1, 50, 100};
  for (const Case& c : {Case{200, "Click Left Button"}, Case{700, "   Hit Any Key"}, Case{1200, "Click Left Button"}}) {
    WaitRig w(Script().wait(c.waitMs).key("k"));
    ui::blinkingWait(w.ctx, 31, 23, 4, kHalfSeconds);
    // The second prompt is shorter than the first and starts with blanks. Reading from the first
    // one's column shows that no letter of it is left over.
    EXPECT_EQ(w.row(23).substr(31, 17), c.shown) << c.waitMs;
    EXPECT_EQ(w.screen().cell(31, 23).colour, 4) << c.waitMs;
    EXPECT_FALSE(w.rig.platform.clickEventOn());
    EXPECT_EQ(w.rig.platform.inkey(), "");
  }
}

TEST(PromptWait, AClickAnywhereEndsItAndLeavesItsPosition) {
  // The corner is far from the prompt on the bottom row, so the place of the click does not matter
  // to this wait.
  WaitRig w(Script().wait(50).click(639, 0));
  ui::promptWait(w.ctx);
  EXPECT_EQ(w.pbAt(pb::kClickFlag), 1);
  EXPECT_EQ(w.pbAt(pb::kClickX), 639);
  EXPECT_EQ(w.pbAt(pb::kClickY), 0);
  EXPECT_FALSE(w.rig.platform.clickEventOn());
}

TEST(PromptWait, AClickWhileNoWaitRunsIsLost) {
  WaitRig w(Script().click(10, 10).key("k"));
  // The click is handed out here, while the click event is still off, so it leaves no flag. The
  // wait then has only the key to end it.
  w.idleOnce();
  ui::promptWait(w.ctx);
  EXPECT_EQ(w.pbAt(pb::kClickFlag), 0);
  EXPECT_EQ(w.rig.platform.inkey(), "");
}

TEST(WaitKey, TheBlinkCountCarriesOverFromTheLastWait) {
  WaitRig w(Script().wait(300).key("q"));
  // waitKey() is called bare here, so the test itself clears the old click and switches the event
  // on, and the event is still on afterwards.
  w.tables->ParameterBlock(pb::kClickFlag) = 0;
  w.rig.platform.clickEvent(true);
  // The count is passed by reference and goes on from 30. It reaches 51, where the second prompt
  // is printed, and 300 ms add about 30 counts, which ends it near 60.
  int blink = 30;
  EXPECT_EQ(ui::waitKey(w.ctx, 22, blink), "q");
  // Count 51 came after 21 polls; count 1 would need 51 more.
  EXPECT_EQ(w.prints("Hit Any Key   "), 1);
  EXPECT_EQ(w.prints("Click Left Button"), 0);
  EXPECT_GT(blink, 51);
  EXPECT_LE(blink, 100);
  EXPECT_EQ(w.row(22), std::string(32, ' ') + "Hit Any Key");
  // A key ended it: the caller switches the event off.
  EXPECT_TRUE(w.rig.platform.clickEventOn());
}

TEST(WaitKey, ARenamedPromptIsCentredByItsLength) {
  WaitRig w(Script().wait(50).click(1, 1));
  // Replaces the words of the prompt that comes first. Its ten characters start at column 34,
  // where the 17 of "Click Left Button" start at 31.
  w.tables->TermTable(91) = "0123456789";
  w.tables->ParameterBlock(pb::kClickFlag) = 0;
  w.rig.platform.clickEvent(true);
  int blink = 0;
  // A click ends the wait with an empty string, which tells it from a key.
  EXPECT_EQ(ui::waitKey(w.ctx, 15, blink), "");
  EXPECT_EQ(w.row(15), std::string(34, ' ') + "0123456789");
}

TEST(WaitForKeyOrArea, AClickCountsOnlyInsideAnAreaEdgesIncluded) {
  // The areas touch without sharing a column: x 30 still belongs to "a" and 31 is the first of
  // "b".
  const std::array<ui::ClickArea, 2> areas{{{10, 20, 30, 40, "a"}, {31, 20, 50, 40, "b"}}};
  struct Case {
    int x, y;
    std::string key;
  };
  for (const Case& c : {Case{10, 20, "a"}, Case{30, 40, "a"}, Case{31, 30, "b"}, Case{50, 40, "b"}}) {
    // Clicks just outside come first and are ignored.
    WaitRig w(Script().click(9, 30).click(51, 30).click(20, 19).click(20, 41).click(c.x, c.y));
    EXPECT_EQ(ui::waitForKeyOrArea(w.ctx, areas), c.key) << c.x << "," << c.y;
    // An empty script shows that the four misses were taken and passed over before the click that
    // counted.
    EXPECT_TRUE(w.rig.device.script().empty());
    EXPECT_FALSE(w.rig.platform.clickEventOn());
  }
}

TEST(WaitForKeyOrArea, AKeyIsReturnedAsItIs) {
  WaitRig w(Script().key("z"));
  // Without areas no click could end this wait, but a key still does.
  EXPECT_EQ(ui::waitForKeyOrArea(w.ctx, {}), "z");
  EXPECT_FALSE(w.rig.platform.clickEventOn());
  EXPECT_EQ(w.pbAt(pb::kClickFlag), 0);
}

TEST(WaitForClick, LeavesAKeyForTheNextWaitThatReadsKeys) {
  WaitRig w(Script().key("5").click(40, 50));
  const ui::Click c = ui::waitForClick(w.ctx);
  EXPECT_EQ(c.x, 40);
  EXPECT_EQ(c.y, 50);
  EXPECT_FALSE(w.rig.platform.clickEventOn());
  // The key came before the click, and waitForClick() neither returned nor dropped it.
  EXPECT_EQ(ui::waitForInput(w.ctx).key, "5");
}

TEST(WaitForClick, AScriptThatEndsWithoutAClickEndsTheRun) {
  WaitRig w(Script().key("5"));
  // The key does not end the wait. Once the script is used up, ProgramEnd is what gets a headless
  // run out of it.
  EXPECT_THROW(ui::waitForClick(w.ctx), platform::ProgramEnd);
}

}  // namespace
}  // namespace tarno::shell
