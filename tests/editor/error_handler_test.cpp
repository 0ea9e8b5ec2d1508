// The editor's error handler: its table of rules, the disk messages with
// the repeat of the failed step, the full disk, and the floor that has no
// file.

#include "editor/generator_stand_in.hpp"
#include "editor/error_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/editor_parameter_block.hpp"
#include "editor_rig.hpp"
#include "platform/files.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor {
namespace {

using platform::Script;
using test::EditorRig;

TEST(EditorErrorRules, EachErrorSiteAndPhaseHasItsRecovery) {
  struct Case {
    int error, site, phase;
    Recovery recovery;
  };
  // Error 54 is decided by the phase, even with an unknown site such as 99. For 72 and 73 the
  // first floor format's site wins over the phase and leads to MapCreate, while other sites repeat
  // the step. Error 67 ends in DiskFull even at that site, and 64 and 5 end the program.
  const std::vector<Case> cases{
      {54, 0, phase::kFloorRead, Recovery::FloorClose},
      {54, 99, phase::kFirstBlocks, Recovery::PinGate},
      {54, 0, phase::kSystemRest, Recovery::LoadUserFile},
      {54, 0, phase::kScenarioWrite, Recovery::ProgramEnd},
      {63, site::kFloorFormat2, phase::kFloorRead, Recovery::FloorLoad1},
      {63, site::kNone, phase::kFirstBlocks, Recovery::NewType},
      {63, site::kFloorFormat1, phase::kFloorRead, Recovery::MissingFloor},
      {73, site::kFloorFormat1, phase::kFloorRead, Recovery::MapCreate},
      {72, site::kFloorFormat1, phase::kScenarioWrite, Recovery::MapCreate},
      {73, site::kNone, phase::kScenarioWrite, Recovery::Repeat},
      {72, site::kFloorFormat2, phase::kFloorWrite, Recovery::Repeat},
      {67, site::kFloorFormat1, phase::kFloorWrite, Recovery::DiskFull},
      {64, site::kNone, phase::kScenarioWrite, Recovery::ProgramEnd},
      {5, site::kNone, phase::kScenarioWrite, Recovery::ProgramEnd},
  };
  for (const Case& c : cases) EXPECT_EQ(recoveryFor(c.error, c.site, c.phase), c.recovery) << c.error << " " << c.site;
}

/// A generator that fails once with `error`, then runs the stand-in.
ScenarioGenerator failingOnce(int error, int& calls) {
  return [error, &calls](Context& ctx, generator::Mode mode) {
    if (calls++ == 0) raise(error);
    generateStandIn(ctx, mode);
  };
}

TEST(DiskErrors, AWriteProtectedDiskShowsItsMessageAndAKeyRunsTheGeneratorAgain) {
  // A click does not dismiss the message, so the generator is not called again and the script runs
  // out with the text still on the screen.
  EditorRig waiting(Script().key("A").key("2").click(300, 300));
  int calls = 0;
  waiting.services.generate = failingOnce(error::kAccessDenied, calls);
  waiting.run();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(waiting.at(24, 15).substr(0, std::string("Hit Any Key").size()), "Hit Any Key");
  // The eight wide characters fill columns 63 to 78, and the rest of the message wraps onto row
  // 16.
  EXPECT_EQ(waiting.at(63, 15), "ＤＩＳＫが書き込");
  EXPECT_EQ(waiting.at(0, 16), "み禁止です　");

  EditorRig again(Script().key("A").key("2").key("x"));
  calls = 0;
  again.services.generate = failingOnce(error::kDriveNotReady, calls);
  again.run();
  // One call fails and the key press brings the second, which succeeds and leads on to the next
  // menu.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(again.at(31, 10), "どちらにしますか ?");
}

TEST(DiskErrors, AFullDiskDuringTheFirstSaveEndsTheProgramWithoutAFile) {
  // A scenario is saved as a pair of files, so each write is made to fail in turn. When the second
  // fails, the first file must not stay behind alone.
  for (int failingWrite : {1, 2}) {
    EditorRig e(Script().key("A").key("1").key("2").line(""));
    e.rig.files.failNthWrite(failingWrite);
    EXPECT_EQ(e.run(), EditorOutcome::EndProgram);
    // The message can run over the end of row 15, so both rows are joined before the search.
    EXPECT_NE(sjis::fromUtf8(e.row(15) + e.row(16)).find(sjis::fromUtf8("ＤＩＳＫにスペースがないです")),
              std::string::npos);
    EXPECT_TRUE(e.files().empty()) << failingWrite;
    EXPECT_EQ(e.tables->SlotFormats(9).value(), 0);
  }
}

TEST(DiskErrors, AFailedSaveOfASavedScenarioLeavesTheOldPair) {
  // The first run saves a complete scenario and stops when its script is used up; its two files
  // are the state that the failed save must preserve.
  EditorRig e(Script().key("A").key("1").key("1").line(""));
  e.run();
  const std::string system = e.bytes("A-S2.DAT");
  const std::string user = e.bytes("A-C2.DAT");
  // The second run goes on with the same folder and tables, so its keys are added to the script
  // already in the device.
  e.rig.device.script().key("1").key("0").key("7");
  e.rig.files.failNthWrite(2);
  EXPECT_EQ(e.run(EditorStep::Menu), EditorOutcome::EndProgram);
  EXPECT_EQ(e.bytes("A-S2.DAT"), system);
  EXPECT_EQ(e.bytes("A-C2.DAT"), user);
}

TEST(DiskErrors, AnyOtherErrorEndsTheProgramAtOnceWithoutAMessage) {
  EditorRig e(Script().key("A").key("3"));
  int calls = 0;
  e.services.generate = failingOnce(error::kOverflow, calls);
  EXPECT_EQ(e.run(), EditorOutcome::EndProgram);
  // Trailing blanks are cut, so an empty text means that the row is blank from this column on.
  EXPECT_EQ(e.at(23, 15), "");
}

TEST(DiskErrors, AfterAFloorReadADiskErrorLeadsToTheRepeatNotToTheFloorQuestion) {
  EditorRig e(Script().key("2").key("x"));
  int calls = 0;
  e.services.generate = failingOnce(error::kAccessDenied, calls);
  e.tables->FilePrefix(1) = "A";
  e.work.errorSite = site::kFloorFormat1;  // what a floor read left when it ended with an error
  e.run(EditorStep::NewType);
  EXPECT_EQ(e.at(21, 12), "ＭＡＰ ＤＡＴＡ を作成しますか ?");
  EXPECT_EQ(e.work.errorSite, site::kNone);

  // The same error is met on the whole way from the entry, with no site set beforehand: one
  // failing call and one repeat make 2.
  EditorRig later(Script().key("A").key("2").key("x"));
  calls = 0;
  later.services.generate = failingOnce(error::kAccessDenied, calls);
  later.run();
  EXPECT_EQ(calls, 2);
}

TEST(MapCreate, AnswersByKeyAndByClick) {
  struct Case {
    Script input;
    std::string answer;  ///< "yes", "no" or "" for none
  };
  std::vector<Case> cases;
  for (const char* k : {"+", "y", "Y"}) cases.push_back({Script().key(k), "yes"});
  for (const char* k : {"-", "n", "N"}) cases.push_back({Script().key(k), "no"});
  // Yes reaches to x 308 and No begins at 332, with a dead gap between them; y 298 still counts
  // and 299 does not.
  cases.push_back({Script().click(240, 270), "yes"});
  cases.push_back({Script().click(308, 298), "yes"});
  cases.push_back({Script().click(309, 280), ""});
  cases.push_back({Script().click(331, 280), ""});
  cases.push_back({Script().click(332, 280), "no"});
  cases.push_back({Script().click(400, 299), ""});
  cases.push_back({Script().key("x"), ""});
  // The script is moved into the rig, so the cases are not const and each can be run only once.
  for (Case& c : cases) {
    EditorRig e(std::move(c.input));
    e.tables->FilePrefix(1) = "D";
    e.work.map.editFloor = 2;
    e.run(EditorStep::MapCreate);
    // The answer is read from its effect: Yes leaves the floor's file, No leads to the question of
    // which floor to change, and with neither the prompt is still waiting.
    const std::string answer = e.exists("D-2F2.DAT") ? "yes" : e.row(5).find("地下何階を変更しますか ?") != std::string::npos ? "no" : "";
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(MapCreate, YesWritesTheEmptyFloorAndLeavesItPlain) {
  EditorRig e(Script().key("y"));
  e.tables->FilePrefix(1) = "D";
  // The file name holds the floor as one character, so floor 12 appears as C in D-CF2.DAT.
  e.work.map.editFloor = 12;
  // A value left in memory from another floor must not show up in the new one, so this cell has to
  // read 0 afterwards.
  e.tables->FloorMap(3, 4, 5) = 7;
  e.tables->FloorTextStrings(2) = "old";
  e.tables->ParameterBlock(data::pb::kTablesPrepared) = 1;
  e.run(EditorStep::MapCreate);
  EXPECT_TRUE(e.exists("D-CF2.DAT"));
  // The next test play reads the floors again, and the new floor is edited.
  EXPECT_EQ(e.tables->ParameterBlock(data::pb::kTablesPrepared).value(), 0);
  EXPECT_EQ(e.at(55, 4), "どれにしますか ?");
  EXPECT_EQ(e.at(0, 0).substr(0, std::string("地下12階").size()), "地下12階");
  EXPECT_EQ(e.tables->FloorMap(3, 4, 5).value(), 0);
  EXPECT_EQ(e.tables->FloorMap(0, 0, 0).value(), 0);
  EXPECT_EQ(e.tables->EditorParameterBlock(data::epb::kFloorOrUserKey).value(), 12);
  EXPECT_EQ(e.tables->EditorParameterBlock(data::epb::kSkipFloorChecks).value(), 0);
}

}  // namespace
}  // namespace tarno::editor
