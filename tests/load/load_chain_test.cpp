// The load for play from the slot's files to the hand-over: what reaches
// the tables, what the screens show, and where each failure leads.

#include <filesystem>

#include "core/error_of.hpp"
#include "data/parameter_block.hpp"
#include "load/load_rig.hpp"
#include "load/user_file.hpp"
#include "shell/errors.hpp"

namespace tarno::load::test {
namespace {

// Runs the load on real files and compares the tables with the ones the writers were given. Each
// test writes a scenario, damages or replaces files where needed, scripts the input and then
// loads. A load that succeeds consumes one key at its closing wait, so an empty script afterwards
// shows that the wait took place. Failures leave in two ways: as an outcome for data that does not
// belong together, or as a runtime error for files that are missing or too short.
template <class A>
bool sameCells(const A& a, const A& b) {
  // The four-iterator form also fails on different lengths, and comparing as double treats every
  // cell type alike.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return static_cast<double>(x) == static_cast<double>(y); });
}

const std::string kSystemLine = "ただいま　ＳＹＳＴＥＭ　ＤＡＴＡ　読み込み中";
const std::string kUserLine = "　ただいま　ＵＳＥＲ　ＤＡＴＡ　読み込み中　";

TEST_F(LoadRig, AScenarioLoadsIntoTheTablesAndEndsInTheTown) {
  writeScenario({.floors = 3});
  shell.rig.device.script().key("x");
  EXPECT_EQ(load(), Outcome::Ready);
  // These are the plain tables from before writing, so equality covers both the writers and the
  // readers. The name's six full-width characters take 12 bytes in Shift-JIS, which puts the title
  // check at column 33 - 6 = 27.
  const data::Tables& w = *written;
  EXPECT_TRUE(sameCells(t().CharacterTable, w.CharacterTable));
  EXPECT_TRUE(sameCells(t().CharacterCounters, w.CharacterCounters));
  EXPECT_TRUE(sameCells(t().ExploredMarks, w.ExploredMarks));
  EXPECT_TRUE(sameCells(t().ItemTable, w.ItemTable));
  EXPECT_TRUE(sameCells(t().ClassLevelCoefficients, w.ClassLevelCoefficients));
  EXPECT_EQ(t().CharacterNames(3), "A3");
  EXPECT_EQ(t().PartyState(data::party::element::kMemberCount), Single(2));
  EXPECT_EQ(t().ScenarioStamp(0), w.ScenarioStamp(0));
  EXPECT_EQ(t().UserFileFormatRead, 2);
  EXPECT_EQ(t().ParameterBlock(data::pb::kTablesPrepared), Single(1));
  // The phase is cleared so that no later read error is taken for the load's.
  EXPECT_EQ(t().ParameterBlock(data::pb::kFileLoadPhase), Single(0));
  // State 2 marks a floor read from a format-2 file.
  for (int f = 0; f < 3; ++f) EXPECT_EQ(t().FloorFileState(f), Single(2)) << f;
  EXPECT_EQ(sjis::toUtf8(t().ConditionNames(9)), "迷宮内");
  // No picture: the loader's own title screen with the name centred.
  EXPECT_TRUE(printed(33 - static_cast<int>(w.TermTable(0).size() / 2), 17, "シナリオ名   テストの迷宮"));
  // The progress lines share one place and overwrite each other; the draw log still holds each of
  // them.
  EXPECT_TRUE(printed(20, 23, kUserLine));
  EXPECT_TRUE(printed(20, 23, "ただいま 地下 1 階　ＭＡＰ ＤＡＴＡ 読み込み中"));
  EXPECT_TRUE(printed(20, 23, "ただいま 地下 3 階　ＭＡＰ ＤＡＴＡ 読み込み中"));
  EXPECT_TRUE(shell.rig.device.script().empty()) << "the wait before the town";
}

TEST_F(LoadRig, TheTitlePictureStandsInPlaceOfTheTitleScreen) {
  writeScenario({.floors = 1});
  writePicture("1-TITLE.BMP");
  shell.rig.device.script().key("x");
  EXPECT_EQ(load(), Outcome::Ready);
  bool picture = false;
  for (const platform::DrawOp& op : screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Picture) {
      // Assigned rather than accumulated, so the last picture drawn decides the result.
      picture = op.x1 == 70 && op.y1 == 5 && op.x2 == 500 && op.y2 == 400;
    }
  }
  EXPECT_TRUE(picture);
  EXPECT_TRUE(printed(20, 23, kSystemLine));
  EXPECT_EQ(row(17).find("シナリオ名"), std::string::npos);
}

TEST_F(LoadRig, APictureThatIsNoPictureCountsAsMissing) {
  writeScenario({.floors = 1});
  std::ofstream(path("1-TITLE.BMP")) << "not a picture";
  shell.rig.device.script().key("x");
  EXPECT_EQ(load(), Outcome::Ready);
  EXPECT_NE(row(17).find("シナリオ名   テストの迷宮"), std::string::npos);
}

TEST_F(LoadRig, ALongNameIsCutOnTheTitleScreenOnly) {
  writeScenario({.floors = 1});
  // Changes the name in the kept tables and writes the scenario again, since the helper sets a
  // fixed name.
  written->TermTable(0) = std::string(70, 'N');
  Random random(9);
  data::files::writeScenario(files(), *written, random, "1");
  // One key for the closing wait of each of the two loads.
  shell.rig.device.script().key("x").key("y");
  load();
  // The title screen cuts the name in the table itself, so 60 characters remain after the load.
  // With a picture that screen is skipped and all 70 survive.
  EXPECT_EQ(t().TermTable(0), std::string(60, 'N'));
  writePicture("1-TITLE.BMP");
  load();
  EXPECT_EQ(t().TermTable(0), std::string(70, 'N'));
}

TEST_F(LoadRig, AUserFileOfAnotherScenarioIsBadData) {
  // Different seeds give the two scenarios different identities; slot 1 then receives the user
  // file of slot 2.
  writeScenario({.slot = "2", .floors = 1}, 7);
  std::filesystem::copy_file(path("2-C2.DAT"), path("keep.dat"));
  writeScenario({.slot = "1", .floors = 1}, 8);
  std::filesystem::copy_file(path("keep.dat"), path("1-C2.DAT"), std::filesystem::copy_options::overwrite_existing);
  // The first load of a run has no message time: a plain wait keeps the
  // message up, with no prompt over it.
  shell.rig.device.script().key("x");
  EXPECT_EQ(load(), Outcome::DataMismatch);
  EXPECT_TRUE(shell.rig.device.script().empty());
  EXPECT_TRUE(printed(28, 15, "   ＤＡＴＡが違います"));
  // After a load that set a message time, its pause applies instead.
  t().ParameterBlock(data::pb::kMessageTime) = 400;
  EXPECT_EQ(load(), Outcome::DataMismatch);
  EXPECT_TRUE(printed(28, 15, "   ＤＡＴＡが違います"));
}

TEST_F(LoadRig, TheFormat1UserFileIsReadWhenTheFormat2OneIsMissing) {
  writeScenario({.floors = 1});
  const int format1Lines = data::files::linesOf(data::files::kUserFile, data::files::kUserFormat1Blocks);
  // A format-2 user file begins with the blocks of format 1, so its first lines alone make a valid
  // older file.
  keepLines("1-C2.DAT", "1-C.DAT", format1Lines);
  shell.rig.device.script().key("x");
  EXPECT_EQ(load(), Outcome::Ready);
  EXPECT_EQ(t().UserFileFormatRead, 1);
  EXPECT_EQ(t().CharacterNames(1), "A1");
}

TEST_F(LoadRig, AShortFormat2UserFileIsTakenAsFarAsItGoes) {
  writeScenario({.floors = 1});
  // Cut inside block 9, past what format 1 holds: the checks stand.
  keepLines("1-C2.DAT", "1-C2.DAT", data::files::linesOf(data::files::kUserFile, data::files::kUserFormat1Blocks) + 3);
  shell.rig.device.script().key("x");
  EXPECT_EQ(load(), Outcome::Ready);
  // The format recorded follows the file that was opened, not how far the reading got.
  EXPECT_EQ(t().UserFileFormatRead, 2);
  EXPECT_EQ(t().CharacterNames(1), "A1");
  EXPECT_EQ(t().PartyState(data::party::element::kMemberCount), Single(2));
}

TEST_F(LoadRig, AShortFormat1UserFileIsUnrecoverable) {
  writeScenario({.floors = 1});
  // 100 lines end inside the format-1 blocks. Unlike the short format-2 file above, this one is
  // not accepted in part.
  keepLines("1-C2.DAT", "1-C.DAT", 100);
  EXPECT_EQ(tarno::test::errorOf([&] { load(); }), error::kPastEnd);
}

TEST_F(LoadRig, ASystemFileMayEndAfterBlock19Only) {
  writeScenario({.floors = 1});
  std::filesystem::copy_file(path("1-S2.DAT"), path("whole.dat"));
  keepLines("1-S2.DAT", "1-S2.DAT", data::files::linesOf(data::files::kSystemFile, 43) + 5);  // inside block 44
  shell.rig.device.script().key("x");
  EXPECT_EQ(load(), Outcome::Ready);
  // The first cut was made in place, so the whole file has to come back before cutting at an
  // earlier block.
  std::filesystem::copy_file(path("whole.dat"), path("1-S2.DAT"), std::filesystem::copy_options::overwrite_existing);
  keepLines("1-S2.DAT", "1-S2.DAT", data::files::linesOf(data::files::kSystemFile, 11) + 5);  // inside block 12
  try {
    // Needs no key, because the error comes before the closing wait.
    load();
    ADD_FAILURE() << "a system file cut in block 12 loaded";
  } catch (const RuntimeError& e) {
    // Passes the error to the shell's dispatcher, as the outcome depends on the load phase still
    // set in the tables as well as on the error.
    EXPECT_EQ(shell::dispatchError(shell.ctx, shell.state, e), shell::Step::Unrecoverable);
  }
}

TEST_F(LoadRig, WithoutAUserFileTheShellShowsTheMissingScenarioScreen) {
  writeScenario({.floors = 1});
  std::filesystem::remove(path("1-C2.DAT"));
  // The first key chooses play, the second the slot.
  shell.rig.device.script().key("1").key("1");
  shell.run();
  EXPECT_NE(row(13).find("シナリオデータがありません"), std::string::npos);
}

TEST_F(LoadRig, AMissingSystemFileIsTriedOnceMoreAfterThePicture) {
  writeScenario({.floors = 1});
  writePicture("1-TITLE.BMP");
  std::filesystem::remove(path("1-S2.DAT"));
  EXPECT_EQ(tarno::test::errorOf([&] { load(); }), error::kFileNotFound);
  // The title picture has to be released even though the load leaves through an error.
  EXPECT_FALSE(shell.rig.platform.picture().held());
}

}  // namespace
}  // namespace tarno::load::test
