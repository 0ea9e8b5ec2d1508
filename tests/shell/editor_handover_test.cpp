// The shell's hand-over to the scenario editor, driven from the top menu as
// an author would: a new scenario, its test play and the way back with "B",
// the save with its end menu, and a format-1 scenario saved by the editor.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/handovers.hpp"
#include "data/files/editor_readers.hpp"
#include "data/parameter_block.hpp"
#include "load/load_chain.hpp"
#include "data/builtin_words.hpp"
#include "shell/handovers.hpp"
#include "platform/headless/script.hpp"
#include "support/tools_in_process.hpp"
#include "shell_rig.hpp"

namespace tarno::shell {
namespace {

using platform::Script;
using test::ShellRig;
namespace pb = data::pb;

/// The top menu's "2", then scenario "A" by hand with two floors and no PIN.
Script createdA() { return Script().key("2").key("A").key("1").key("2").line(""); }

std::string bytesOf(const ShellRig& s, const std::string& name) {
  std::ifstream in(s.rig.folder.path() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EditorHandover, TestPlayWithoutSavingOpensTheTownWithTheWayBack) {
  ShellRig s(createdA().key("7").key("x"));
  s.run();
  EXPECT_NE(s.row(2).find("B  シナリオ編集に戻る"), std::string::npos);
  EXPECT_EQ(sjis::fromUtf8(s.row(2)).find(sjis::fromUtf8("B  シナリオ編集に戻る")), 56u);
  EXPECT_EQ(s.tables->ParameterBlock(pb::kTestPlayState).value(), 2);
  EXPECT_EQ(s.tables->ParameterBlock(pb::kTablesPrepared).value(), 1);
}

TEST(EditorHandover, BInTheTownBringsTheMainMenuBackWithoutWritingAFile) {
  ShellRig before(createdA());
  before.run();
  const std::string system = bytesOf(before, "A-S2.DAT");

  ShellRig s(createdA().key("7").key("x").key("B"));
  s.run();
  EXPECT_EQ(s.row(6).find("シナリオ A"), 9u);
  EXPECT_NE(s.row(22).find("テストプレイ（ＳＡＶＥはしない）"), std::string::npos);
  EXPECT_EQ(s.tables->ParameterBlock(pb::kTestPlayState).value(), 1);
  EXPECT_EQ(bytesOf(s, "A-S2.DAT"), system);

  // A second test play goes straight to the town: the tables are set up.
  s.rig.device.script().key("7");
  EXPECT_EQ(app::programHandovers().edit(s.ctx, s.state), Step::TownHub);
  EXPECT_EQ(s.tables->ParameterBlock(pb::kTestPlayState).value(), 2);
}

TEST(EditorHandover, TheEndMenusWayBackShowsTheNewSlotInThePlayGrid) {
  ShellRig s(createdA().key("1").key("0").key("7").key("1").key("1"));
  s.run();
  EXPECT_NE(s.row(7).find("プレイするシナリオは ?"), std::string::npos);
  EXPECT_EQ(s.tables->SlotFormats(9).value(), 2);
  EXPECT_EQ(s.row(16).substr(9, 2), " 2");
  EXPECT_EQ(s.tables->ParameterBlock(pb::kTestPlayState).value(), 0);
}

TEST(EditorHandover, EndingTheProgramFromTheEndMenuWritesNothingMore) {
  ShellRig s(createdA().key("1").key("0").key("7").key("4"));
  EXPECT_EQ(s.run(), std::nullopt);
  EXPECT_TRUE(s.screen().drawLog().empty());
}

TEST(EditorHandover, AGeneratedScenarioPlayedAtOnceIsLoadedFromItsFilesWithoutTheWayBack) {
  // A slot, a party of six, one floor, difficulty 0, then play it.
  ShellRig s(Script().key("2").key("A").key("2").key("1").key("0").key("1").key("x"));
  s.run();
  EXPECT_EQ(s.tables->ParameterBlock(pb::kTestPlayState).value(), 0);
  EXPECT_EQ(s.tables->FilePrefix(1), "A");
  EXPECT_NE(s.row(2).find("どこへ行きますか ?"), std::string::npos);
  EXPECT_EQ(s.row(2).find("シナリオ編集に戻る"), std::string::npos);
}

TEST(EditorHandover, AFormat1ScenarioSavedByTheEditorIsPlayedFromItsFormat2Files) {
  ShellRig s;
  const std::string folder = s.rig.folder.path().string();
  ASSERT_EQ(
      test::fixtureInProcess("--dir '" + folder + "' --slot 3 --format 1 --adventurers 2 --party 1 --floors 1").exitCode,
      0);
  data::Tables& t = *s.tables;
  data::setBuiltinWords(t);
  const data::files::StartupTerms startupTerms = t.TermTable;
  const data::files::EditorScenario read = data::files::readEditorScenario(s.rig.files, t, "3", 1, startupTerms);
  ASSERT_EQ(read.outcome, data::files::ScenarioRead::Read);
  ASSERT_EQ(data::files::acceptEditorScenario(t, read.checks, read.pin), data::files::ScenarioCheck::Ready);
  t.FilePrefix(1) = "3";
  t.SlotFormats(2) = 1;
  t.ParameterBlock(pb::kScenarioFormat) = 1;
  t.ParameterBlock(pb::kTestPlayState) = 1;  // the editor opens at its main menu on the tables in memory
  t.CharacterNames(1) = "Edited";

  // "1" "0" edits, "7" saves, "1" goes back to the top menu.
  s.rig.device.script().key("1").key("0").key("7").key("1");
  EXPECT_EQ(app::programHandovers().edit(s.ctx, s.state), Step::TopMenu);
  EXPECT_EQ(t.SlotFormats(2).value(), 2);
  EXPECT_EQ(t.ParameterBlock(pb::kScenarioFormat).value(), 2);

  // Play reads the files just written, not the format-1 files beside them.
  t.CharacterNames(1) = "";
  std::filesystem::remove(s.rig.folder.path() / "3-S.DAT");
  s.rig.device.script().key("x");
  EXPECT_EQ(load::loadScenario(s.ctx), load::Outcome::Ready);
  EXPECT_EQ(t.CharacterNames(1), "Edited");
}

}  // namespace
}  // namespace tarno::shell
