// Creating a scenario as an author would: the slot grid, the type, the
// depth, the PIN, and the first files in the folder.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/generator_stand_in.hpp"
#include "editor/pin.hpp"
#include "editor_rig.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor {
namespace {

using platform::Script;
using test::EditorRig;
namespace pb = data::pb;

// Slot n is drawn in column n % 9 and line n / 9, 64 pixels across and 50 down from 50,200. Slot
// 34 therefore lands at 50 + 7 * 64 = 498 and 200 + 3 * 50 = 350. A slot whose SlotFormats cell is
// set is drawn with 4 instead of 13.
TEST(EditorEntry, CreateShowsTheSlotGridWithFreeAndUsedSlots) {
  EditorRig e;
  e.tables->SlotFormats(1) = 2;
  // The grid ends at slot 34, so a mark at 35 adds no box: the count stays at four texts before
  // the grid, 35 slots and the way back.
  e.tables->SlotFormats(35) = 1;
  EXPECT_EQ(e.run(), std::nullopt);
  EXPECT_EQ(e.at(30, 9), "作成するシナリオは ?");
  const std::vector<std::string> texts = e.graphicTexts();
  ASSERT_EQ(texts.size(), 4u + 35u + 1u);
  EXPECT_EQ(texts[4], "50 200 4x2 13 1");
  EXPECT_EQ(texts[5], "114 200 4x2 4 2");
  EXPECT_EQ(texts[4 + 9], "50 250 4x2 13 A");
  EXPECT_EQ(texts[4 + 34], "498 350 4x2 13 Z");
  EXPECT_EQ(texts.back(), "560 359 1x1 13 戻る");
}

TEST(EditorEntry, GoesByTheTestPlayStateAndTheMode) {
  struct Case {
    int testPlayState;
    int mode;
    std::string shows;
  };
  // A test play state of 1 or 3 leads to the main menu whatever the mode, even 99. With state 0
  // the mode decides.
  const std::vector<Case> cases{
      {1, 99, "main menu"}, {3, 2, "main menu"}, {0, 2, "slot grid"}, {0, 3, "type screen"}};
  for (const Case& c : cases) {
    EditorRig e(Script{}, c.mode);
    e.tables->ParameterBlock(pb::kTestPlayState) = c.testPlayState;
    // A slot chosen for modification whose files are gone: a new scenario there.
    e.tables->FilePrefix(1) = "1";
    e.tables->ParameterBlock(pb::kScenarioFormat) = 2;
    const auto outcome = e.run();
    // The outcome is tested first, then each screen by a text at its own place, so a failure names
    // the screen that was reached.
    const std::string shows = outcome == EditorOutcome::TopMenu        ? "top menu"
                              : e.at(27, 8) == "どれを変更しますか ?" ? "main menu"
                              : e.at(30, 9) == "作成するシナリオは ?" ? "slot grid"
                              : e.at(25, 10) == "どのタイプのシナリオを作成しますか ?" ? "type screen"
                                                                      : "?";
    EXPECT_EQ(shows, c.shows) << c.testPlayState << " " << c.mode;
  }
}

TEST(SlotGrid, KeysAndClicksChooseAFreeSlot) {
  struct Case {
    Script input;
    std::string prefix;  ///< "" when nothing was chosen
  };
  std::vector<Case> cases;
  cases.push_back({Script().key("1"), "1"});
  cases.push_back({Script().key("9"), "9"});
  cases.push_back({Script().key("A"), "A"});
  cases.push_back({Script().key("a"), "A"});
  cases.push_back({Script().key("Z"), "Z"});
  cases.push_back({Script().click(50, 242), "1"});
  cases.push_back({Script().click(50, 243), "A"});
  cases.push_back({Script().click(37, 195), "1"});
  cases.push_back({Script().click(604, 300), "R"});
  cases.push_back({Script().click(93, 200), ""});
  cases.push_back({Script().click(36, 200), ""});
  cases.push_back({Script().key("!"), ""});
  cases.push_back({Script().key("2"), ""});  // used
  for (Case& c : cases) {
    EditorRig e(std::move(c.input));
    e.tables->SlotFormats(1) = 1;
    // The prefix starts empty, so an ignored input leaves a value that no slot has.
    e.tables->FilePrefix(1) = "";
    e.run();
    EXPECT_EQ(e.tables->FilePrefix(1), c.prefix) << c.prefix;
    EXPECT_EQ(e.at(25, 10) == "どのタイプのシナリオを作成しますか ?", !c.prefix.empty()) << c.prefix;
  }
}

// Going back hands 4 to the caller in the cell that also carries the mode, and must not clear the
// prefix of an earlier choice.
TEST(SlotGrid, BackReturnsWithCode4AndLeavesThePrefix) {
  for (Script back : {Script().key("0"), Script().click(560, 350)}) {
    EditorRig e(std::move(back));
    e.tables->FilePrefix(1) = "3";
    EXPECT_EQ(e.run(), EditorOutcome::TopMenu);
    EXPECT_EQ(e.tables->ParameterBlock(pb::kModeAndReturnCode).value(), 4);
    EXPECT_EQ(e.tables->FilePrefix(1), "3");
  }
}

TEST(NewType, OnlyTheThreeTypesLeadOnAndThereIsNoWayBack) {
  // All of these are to be ignored: 0, 4 and a name no type, x 537 is one pixel too far right and
  // y 246 one pixel too high. The script then runs out with the type screen still shown.
  EditorRig e(Script().key("0").key("4").key("a").click(300, 240).click(537, 260).click(300, 246));
  e.run(EditorStep::NewType);
  EXPECT_EQ(e.at(25, 10), "どのタイプのシナリオを作成しますか ?");
  EXPECT_EQ(e.at(17, 20), "3  １人の冒険者でプレイするシナリオを自動作成する");

  // 536,247 is the outermost pixel that still chooses type 1, which leads to the depth question.
  EditorRig byHand(Script().click(536, 247));
  byHand.run(EditorStep::NewType);
  EXPECT_EQ(byHand.at(25, 8), "迷宮は地下何階までですか ?");
  EXPECT_EQ(byHand.at(1, 11).substr(0, 11), "1         2");
}

// Keys count on past 9 with letters of either case, so A is 10 and U is 10 + 20 = 30, while V
// would be 31 and is ignored. The clicks mark the outer edges of the boxes of 1 and 30.
TEST(Depth, KeysAndClicksChooseTheFloors) {
  struct Case {
    Script input;
    int depth;  ///< 0 when nothing was chosen
  };
  std::vector<Case> cases;
  cases.push_back({Script().key("9"), 9});
  cases.push_back({Script().key("a"), 10});
  cases.push_back({Script().key("A"), 10});
  cases.push_back({Script().key("u"), 30});
  cases.push_back({Script().key("U"), 30});
  cases.push_back({Script().key("V"), 0});
  cases.push_back({Script().key("0"), 0});
  cases.push_back({Script().click(19, 182), 1});
  cases.push_back({Script().click(18, 182), 0});
  cases.push_back({Script().click(478, 389), 30});
  cases.push_back({Script().click(479, 389), 0});
  for (Case& c : cases) {
    EditorRig e(std::move(c.input));
    // After a choice the run goes on to the PIN question, where the script ends. The depth stays
    // in the work state and can be read here.
    e.run(EditorStep::Depth);
    EXPECT_EQ(e.work.depth, c.depth);
  }
}

TEST(NewBuild, AnEmptyPinWritesEveryFileAndOpensTheMainMenu) {
  // The script answers slot A, type 1, three floors and an empty PIN, which counts as 0.
  EditorRig e(Script().key("A").key("1").key("3").line(""));
  e.tables->ParameterBlock(pb::kTablesPrepared) = 1;  // another scenario was played before
  e.tables->SlotFormats(20) = 0;
  EXPECT_EQ(e.run(), std::nullopt);
  EXPECT_EQ(e.files(), (std::vector<std::string>{"A-1F2.DAT", "A-2F2.DAT", "A-3F2.DAT", "A-C2.DAT", "A-S2.DAT"}));
  EXPECT_EQ(e.lineCount("A-S2.DAT"), 31067);
  EXPECT_EQ(e.lineCount("A-C2.DAT"), 4033);
  EXPECT_EQ(e.lineCount("A-3F2.DAT"), 3487);
  EXPECT_EQ(e.at(9, 6), "シナリオ A");
  EXPECT_EQ(e.at(27, 8), "どれを変更しますか ?");
  EXPECT_EQ(e.at(30, 10), "ＳＹＳＴＥＭ");
  EXPECT_EQ(e.at(8, 22), "7                     テストプレイ（ＳＡＶＥはしない）");
  // A is slot 9, since the digits 1 to 9 take slots 0 to 8. Its record and the open scenario's
  // format must both become 2, and the mark left by the scenario played before must be gone.
  EXPECT_EQ(e.tables->SlotFormats(9).value(), 2);
  EXPECT_EQ(e.tables->ParameterBlock(pb::kScenarioFormat).value(), 2);
  EXPECT_EQ(e.tables->ParameterBlock(pb::kTablesPrepared).value(), 0);
  EXPECT_EQ(e.tables->ScenarioPin(0).value(), 0);
}

TEST(NewBuild, ShowsThePinNoticeAndAsksAgainForAPinThatCannotBeHeld) {
  EditorRig e(Script().line("-5"));
  // Starting at NewBuild skips the slot grid and the depth screen, so the test sets what they
  // would have left.
  e.work.depth = 1;
  e.run(EditorStep::NewBuild);
  EXPECT_EQ(e.at(29, 15), "８桁以下の正の整数です");
  EXPECT_EQ(e.at(23, 18), "設定しないときは０を入力して下さい");
  EXPECT_EQ(e.at(21, 21), "一度暗証番号を設定すると,その数字を忘れた場合");
  EXPECT_EQ(e.at(19, 23), "シナリオの修正はできなくなりますので注意して下さい");
  EXPECT_EQ(e.at(29, 11), "暗証番号は ?");
  EXPECT_TRUE(e.files().empty());

  EditorRig nine(Script().line("-5").line("123456789"));
  nine.tables->FilePrefix(1) = "B";
  nine.work.depth = 1;
  nine.run(EditorStep::NewBuild);
  // Only the first eight characters count, so a ninth digit is dropped and the answer is not
  // refused.
  EXPECT_EQ(nine.tables->ScenarioPin(0).value(), 12345678);
  EXPECT_TRUE(nine.exists("B-1F2.DAT"));
}

TEST(NewBuild, ThirtyFloorsEndWithFloor1E) {
  EditorRig e(Script().key("u").line("0"));
  e.tables->FilePrefix(1) = "C";
  e.run(EditorStep::Depth);
  // Thirty floor files and the S and C files make 32. Floor numbers in the names are hexadecimal:
  // floor 10 is A and floor 30 is 1E.
  EXPECT_EQ(e.files().size(), 32u);
  EXPECT_TRUE(e.exists("C-AF2.DAT"));
  EXPECT_TRUE(e.exists("C-1EF2.DAT"));
  EXPECT_FALSE(e.exists("C-1FF2.DAT"));
}

TEST(Generator, ItsScenarioIsRecordedForTheSlotOfThePrefixAndOffersPlayOrModify) {
  EditorRig e(Script().key("2"));
  e.tables->FilePrefix(1) = "C";  // as after a failed opening: no slot was chosen on the grid
  e.tables->ParameterBlock(pb::kTablesPrepared) = 1;
  std::optional<generator::Mode> mode;
  e.services.generate = [&](Context& ctx, generator::Mode asked) {
    mode = asked;
    generateStandIn(ctx, asked);
  };
  e.run(EditorStep::NewType);
  EXPECT_EQ(mode, generator::Mode::Party);
  // C is slot 11, two after A. Slot 0 must stay empty, which shows that the record follows the
  // prefix and not a default slot.
  EXPECT_EQ(e.tables->SlotFormats(11).value(), 2);
  EXPECT_EQ(e.tables->SlotFormats(0).value(), 0);
  EXPECT_EQ(e.tables->ParameterBlock(pb::kTablesPrepared).value(), 0);
  EXPECT_TRUE(e.exists("C-S2.DAT"));
  EXPECT_EQ(e.at(31, 10), "どちらにしますか ?");
  EXPECT_EQ(e.at(17, 14), "1       作成したシナリオをプレイする");
  EXPECT_EQ(e.at(17, 17), "2       作成したシナリオを修正する");

  EditorRig play(Script().key("3").key("1"));
  EXPECT_EQ(play.run(EditorStep::NewType), EditorOutcome::PlayFromFiles);
  EXPECT_EQ(play.tables->ParameterBlock(pb::kModeAndReturnCode).value(), 1);

  EditorRig modify(Script().key("2").click(300, 300).click(300, 301));
  modify.run(EditorStep::NewType);
  EXPECT_EQ(modify.at(8, 22), "7                     テストプレイ（ＳＡＶＥはしない）");
}

// An answer acts as if cut to eight characters, read up to the first one that does not fit a
// number, and rounded. So 99999999.5 loses its fraction before it could round up, 1D3 is 1000 and
// 1.5 is 2. -0.4 rounds to 0 and is accepted; a negative result or one above 99999999 gives
// nothing.
TEST(Pin, AnAnswerGivesAPinOnlyWhenItCanBeHeld) {
  struct Case {
    std::string answer;
    std::optional<std::int32_t> pin;
  };
  const std::vector<Case> cases{
      {"", 0},          {"abc", 0},        {"0", 0},          {"1234", 1234},     {"00001234", 1234},
      {"99999999", 99999999}, {"123456789", 12345678}, {"1.5", 2}, {"12ab", 12},  {"1D3", 1000},
      {"-5", std::nullopt}, {"-0.4", 0}, {"1E+30", std::nullopt}, {"1E9", std::nullopt}, {"99999999.5", 99999999},
  };
  for (const Case& c : cases) EXPECT_EQ(pinOfAnswer(c.answer), c.pin) << c.answer;
}

}  // namespace
}  // namespace tarno::editor
