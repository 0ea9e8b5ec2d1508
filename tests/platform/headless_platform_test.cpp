// The platform layer driven through the headless backend, as the program
// would use it: scripted keys, clicks and lines in, screen and time out.

#include <gtest/gtest.h>

#include <vector>

#include "core/sjis.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "support/headless_fixture.hpp"
#include "support/held_folders.hpp"

namespace tarno::platform {
namespace {

using namespace tarno::literals;
using test::HeadlessRig;

/// The program's usual wait: poll, and sleep 10 ms while nothing came.
std::string waitKey(Platform& platform) {
  for (;;) {
    std::string key = platform.inkey();
    if (!key.empty()) return key;
    // Sleeping after an empty poll is what marks the program as waiting, and scripted input is
    // delivered only to a waiting program.
    platform.sleep(10);
  }
}

// Turns the exception that ends a run into a value to compare. Any other exception passes through
// to the test framework.
ProgramEnd::Why endOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramEnd& end) {
    return end.why;
  }
  ADD_FAILURE() << "the run did not end";
  // Only there to return something: the failure recorded above fails the test even where the
  // caller expects Stalled.
  return ProgramEnd::Why::Stalled;
}

TEST(Script, ParsesEveryWord) {
  Script script = Script::parse(
      "# a comment\n\nkey 1\nkey ENTER\nkey code 200\nkey あ\ntype aい\nline x \nclick 250 215\nwait 600\nclose\n");
  std::vector<std::string> keys;
  std::vector<ScriptEvent::Kind> kinds;
  while (!script.empty()) {
    const ScriptEvent event = script.take();
    kinds.push_back(event.kind);
    if (event.kind == ScriptEvent::Kind::Key) keys.push_back(event.key);
  }
  // "key code 200" is the single byte C8, and "line x " keeps its trailing blank and adds Enter,
  // giving the last three keys.
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "\r", "\xC8", "あ"_sj, "a", "い"_sj, "x", " ", "\r"}));
  // Nine keys and three other events, click, wait and close in that order, so the click is third
  // from the end.
  EXPECT_EQ(kinds.size(), keys.size() + 3);
  EXPECT_EQ(kinds[kinds.size() - 3], ScriptEvent::Kind::Click);
  EXPECT_EQ(kinds.back(), ScriptEvent::Kind::Close);
}

TEST(Script, LinesEndedByCrLfTypeNoExtraEnter) {
  Script script = Script::parse("type ab\r\nline c\r\nkey ENTER\r\n");
  std::vector<std::string> keys;
  while (!script.empty()) keys.push_back(script.take().key);
  // The first "\r" is the Enter that "line" adds, the second is the explicit key. The carriage
  // returns ending the script's lines yield nothing.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "\r", "\r"}));
}

TEST(Script, NamesTheLineOfAMistake) {
  const std::vector<std::pair<std::string, std::size_t>> cases{
      {"key 1\njump 3\n", 2}, {"click 1\n", 1}, {"\n\nkey abc\n", 3}, {"wait -5\n", 1}, {"key code 300\n", 1}};
  for (const auto& [text, line] : cases) {
    try {
      Script::parse(text);
      ADD_FAILURE() << text;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), line) << text;
    }
  }
}

TEST(HeadlessPlatform, KeysWaitForTheProgramToBeIdle) {
  HeadlessRig rig(Script().key("1").key("2"));
  // A flush right at the start finds nothing: scripted keys are not typed ahead.
  EXPECT_EQ(rig.platform.inkey(), "");
  EXPECT_EQ(waitKey(rig.platform), "1");
  // A pause that is not a wait lets nothing arrive.
  rig.platform.sleep(500);
  EXPECT_EQ(rig.platform.inkey(), "");
  EXPECT_EQ(waitKey(rig.platform), "2");
  // The third wait finds no events left, which ends the run instead of looping forever.
  EXPECT_EQ(endOf([&] { waitKey(rig.platform); }), ProgramEnd::Why::ScriptExhausted);
}

TEST(HeadlessPlatform, VirtualClockAdvancesByEachSleep) {
  HeadlessRig rig;
  rig.platform.sleep(700);
  rig.platform.sleep(10);
  rig.platform.sleep(5);  // sleeps are whole 10 ms steps
  // 700 + 10 + 10: the sleep of 5 is rounded up to a whole step.
  EXPECT_EQ(rig.device.virtualMs(), 720);
}

TEST(HeadlessPlatform, ThePauseObserverSeesPlainPausesOnly) {
  HeadlessRig rig(Script().key("a"));
  std::vector<int> pauses;
  rig.platform.setPauseObserver([&](int ms) { pauses.push_back(ms); });
  rig.platform.sleep(1000);
  EXPECT_EQ(waitKey(rig.platform), "a");  // polls and sleeps: a wait, not a pause
  rig.platform.sleep(250);
  EXPECT_EQ(pauses, (std::vector<int>{1000, 250}));
}

TEST(HeadlessPlatform, ScriptedWaitLetsVirtualTimePass) {
  HeadlessRig rig(Script().wait(600).key("a"));
  EXPECT_EQ(waitKey(rig.platform), "a");
  EXPECT_GE(rig.device.virtualMs(), 600);
}

/// A headless device that counts the polls the program makes.
class CountingDevice : public HeadlessDevice {
 public:
  using HeadlessDevice::HeadlessDevice;
  // Counts the call, then leaves the behaviour to the real headless device, so the test sees
  // normal timing.
  void poll(std::vector<InputEvent>& events, bool idle) override {
    ++polls;
    HeadlessDevice::poll(events, idle);
  }
  int polls = 0;
};

TEST(HeadlessPlatform, AnIdleWaitBlocksUntilInputInsteadOfPollingEveryStep) {
  test::TempFolder folder;
  CountingDevice device(Script().wait(2000).key("x"));
  FileSystem files(test::holdFolder(folder.path()));
  Platform platform(device, files, Font::standard());
  std::vector<int> steps;
  std::string key;
  while ((key = platform.inkey()).empty()) steps.push_back(platform.idle(100));
  EXPECT_EQ(key, "x");
  // The key comes in the step after the scripted pause, as a poll every
  // 10 ms would have found it.
  EXPECT_EQ(device.virtualMs(), 2010);
  // The results are in 10 ms steps: 100 + 100 + 1 = 201 steps, matching the 2010 ms on the clock.
  // The last wait returns after one step because the key arrived.
  EXPECT_EQ(steps, (std::vector<int>{100, 100, 1}));
  // Polling at every step would take about 200 polls. The bound leaves some slack rather than
  // fixing the exact number.
  EXPECT_LE(device.polls, 8);
}

TEST(HeadlessPlatform, ClosingEndsTheRunFromAnyWait) {
  HeadlessRig rig(Script().close());
  EXPECT_EQ(endOf([&] { waitKey(rig.platform); }), ProgramEnd::Why::Closed);
  HeadlessRig prompt(Script().type("ab").close());
  // The prompt already holds "ab" when the close arrives, so an unfinished line must not hold up
  // the end of the run.
  EXPECT_EQ(endOf([&] { prompt.platform.lineInput("?"); }), ProgramEnd::Why::Closed);
}

// A file still open for output when the run ends must be neither left open nor left under its
// name, so a half-written save is never mistaken for a whole one.
TEST(HeadlessPlatform, ClosingDiscardsAnUnfinishedSave) {
  HeadlessRig rig(Script().close());
  rig.files.openOutput("SAVE.DAT");
  rig.files.writeLine("half");
  EXPECT_EQ(endOf([&] { waitKey(rig.platform); }), ProgramEnd::Why::Closed);
  EXPECT_FALSE(rig.files.isOpen());
  EXPECT_FALSE(rig.files.exists("SAVE.DAT"));
}

TEST(HeadlessPlatform, ARunThatNeverWaitsForInputStalls) {
  HeadlessRig rig(Script().key("1"));
  EXPECT_EQ(endOf([&] {
              // No poll is ever made, so the scripted key can never be delivered. The platform has
              // to break the loop itself by throwing from a sleep.
              for (;;) rig.platform.sleep(1000);
            }),
            ProgramEnd::Why::Stalled);
}

TEST(HeadlessPlatform, ClicksReachTheHandlerOnlyWhileSwitchedOn) {
  HeadlessRig rig(Script().click(100, 50).click(300, 200).click(5, 5));
  std::vector<Point> clicks;
  rig.platform.setClickHandler([&](int x, int y) { clicks.push_back({x, y}); });
  const Rect button{80, 40, 160, 60};
  const auto waitClick = [&] {
    // Each press switches the event off again, so it has to be switched on before every wait or
    // the next click would be lost.
    rig.platform.clickEvent(true);
    const std::size_t before = clicks.size();
    // The handler runs inside the platform calls below, so the list grows while this loop polls.
    // The script holds no keys, so none are dropped here.
    while (clicks.size() == before) {
      if (rig.platform.inkey().empty()) rig.platform.sleep(10);
    }
    return clicks.back();
  };
  const Point first = waitClick();
  EXPECT_TRUE(button.contains(first.x, first.y));
  const Point second = waitClick();
  EXPECT_FALSE(button.contains(second.x, second.y));
  EXPECT_FALSE(rig.platform.clickEventOn());  // one press per switch-on
  // With the event off the last press is lost and the script simply runs out.
  EXPECT_EQ(endOf([&] { waitKey(rig.platform); }), ProgramEnd::Why::ScriptExhausted);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST(LineInput, ArrivesAsShiftJisBytes) {
  HeadlessRig rig(Script().line("  山田 太郎 "));
  rig.platform.screen().locate(0, 5);
  // The blanks around the typed name are trimmed, while the one inside it stays. Enter then moves
  // the cursor from row 5 to the start of row 6.
  EXPECT_EQ(rig.platform.lineInput("名前 "_sj, LineKind::FileText), "山田 太郎"_sj);
  EXPECT_EQ(rig.platform.screen().cursorRow(), 6);
  EXPECT_EQ(rig.platform.screen().cursorColumn(), 0);
}

TEST(LineInput, BackspaceTakesAWholeCharacter) {
  // Code 8 is Backspace and 13 is Enter. One Backspace must remove both Shift-JIS bytes of the
  // last character, or a stray lead byte would swallow the "x".
  HeadlessRig rig(Script().type("あいう").keyCode(8).type("x").keyCode(13));
  EXPECT_EQ(rig.platform.lineInput(""), "あいx"_sj);
}

TEST(LineInput, StopsAtTheByteLimitWithoutSplittingACharacter) {
  struct Case {
    std::string typed;
    std::string answer;
  };
  // The limit is 255 Shift-JIS bytes, and a kana takes two. After 253 letters one kana fits
  // exactly and the next is dropped; after 254 it would need byte 256, so it is left out whole.
  const std::vector<Case> cases{
      {std::string(253, 'a') + "あい", std::string(253, 'a') + "あ"},
      {std::string(254, 'a') + "あ", std::string(254, 'a')},
      {std::string(300, 'b'), std::string(255, 'b')},
  };
  for (const Case& c : cases) {
    HeadlessRig rig(Script().line(c.typed));
    EXPECT_EQ(rig.platform.lineInput(""), sjis::fromUtf8(c.answer));
  }
}

TEST(LineInput, AnUnquotedCommaIsAskedAgain) {
  HeadlessRig rig(Script().line("1,2").line("3"));
  rig.platform.screen().locate(0, 10);
  // The first answer is refused on row 10, the message takes row 11, and the prompt is shown again
  // on row 12 with the second answer.
  EXPECT_EQ(rig.platform.lineInput("数 "_sj), "3");
  EXPECT_EQ(rig.platform.screen().rowUtf8(11), "もう一度入力してください");
  EXPECT_EQ(rig.platform.screen().rowUtf8(12), "数 3");
}

}  // namespace
}  // namespace tarno::platform
