// Opening an existing scenario for modification, and the PIN change, on
// scenarios written by the fixture tool and chosen as the scenario choice
// chooses them.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/files/editor_readers.hpp"
#include "data/slots.hpp"
#include "data/startup_tables.hpp"
#include "editor/steps.hpp"
#include "editor_rig.hpp"
#include "platform/headless/script.hpp"
#include "support/tools_in_process.hpp"

namespace tarno::editor {
namespace {

using platform::Script;
using test::EditorRig;
namespace pb = data::pb;
namespace fs = std::filesystem;

// The mode that opens the slot chosen beforehand, where creating a scenario would show the slot
// grid.
constexpr int kModify = 3;

// ASSERT_EQ needs a function returning void, and a failure ends only this function, not the test
// that called it.
void writeFixture(const fs::path& dir, const std::string& slot, const std::string& options) {
  const std::string arguments = "--dir '" + dir.string() + "' --slot " + slot + " " + options;
  ASSERT_EQ(test::fixtureInProcess(arguments).exitCode, 0) << arguments;
}

/// The fixture of `slot` and `options`, written once for the whole program.
const fs::path& fixtureOf(const std::string& slot, const std::string& options) {
  // The key joins slot and options, so equal requests share one folder. The map is static, which
  // keeps each folder and the path returned by reference alive until the program ends.
  static std::map<std::string, std::unique_ptr<test::TempFolder>> written;
  std::unique_ptr<test::TempFolder>& folder = written[slot + " " + options];
  if (!folder) {
    folder = std::make_unique<test::TempFolder>();
    writeFixture(folder->path(), slot, options);
  }
  return folder->path();
}

/// A rig that modifies the fixture scenario written into slot `slot` with
/// `options` (format 2 unless they say "--format 1").
struct Opening {
  explicit Opening(Script script, const std::string& options = "--floors 1 --adventurers 2",
                   const std::string& slot = "1")
      : e(std::move(script), kModify) {
    // The shared fixture is copied file by file, so a test may delete or overwrite its files
    // without changing what later tests get.
    for (const auto& file : fs::directory_iterator(fixtureOf(slot, options))) {
      fs::copy_file(file.path(), e.path(file.path().filename()));
    }
    const int format = options.find("--format 1") == std::string::npos ? 2 : 1;
    // The prefix, the slot's record and the format have to agree with the files copied above. The
    // slot must be a valid slot character, because the result of slotOfCharacter is dereferenced.
    e.tables->FilePrefix(1) = slot;
    e.tables->SlotFormats(*data::slotOfCharacter(slot)) = format;
    e.tables->ParameterBlock(pb::kScenarioFormat) = format;
  }
  bool atMainMenu() { return e.at(27, 8) == "どれを変更しますか ?"; }

  EditorRig e;
};

/// The PIN the slot's files hold now, as the next opening reads it.
std::int32_t storedPin(EditorRig& e, const std::string& slot) {
  // Separate tables take the read, so the PIN comes from disk and the rig's tables stay as the run
  // left them. Format 2 is fixed here, which suits a PIN change because it saves in that format.
  auto fresh = data::startupTables();
  const data::files::EditorScenario read =
      data::files::readEditorScenario(e.rig.files, *fresh, slot, 2, fresh->TermTable);
  EXPECT_EQ(read.outcome, data::files::ScenarioRead::Read);
  return read.pin;
}

TEST(Opening, AScenarioWithoutPinOpensTheMainMenuOfItsSlot) {
  Opening o{Script()};
  o.e.tables->ScenarioPin(0) = 4321;  // an earlier scenario's
  o.e.tables->ParameterBlock(pb::kTablesPrepared) = 1;
  o.e.run();
  EXPECT_TRUE(o.atMainMenu());
  EXPECT_EQ(o.e.at(9, 6), "シナリオ 1");
  EXPECT_EQ(o.e.at(30, 22), "テストプレイ（ＳＡＶＥはしない）");
  EXPECT_EQ(o.e.tables->ScenarioPin(0), 0);
  EXPECT_EQ(o.e.tables->ParameterBlock(pb::kTablesPrepared).value(), 0);
  EXPECT_EQ(o.e.tables->TermTable(0), sjis::fromUtf8("見本のシナリオ"));
}

TEST(Opening, TheLoadingBoxShowsTheNameCutTo36Bytes) {
  // These are twenty characters of two bytes each in Shift JIS. The cut to 36 bytes keeps 18 of
  // them, so the shown name ends at the second 八.
  const std::string name = "一二三四五六七八九十一二三四五六七八九十";  // 40 bytes
  Opening o(Script(), "--floors 1 --set TermTable,0=" + name);
  o.e.screen().clear();
  // The step is called directly and not through run, so the loading box is still on the screen
  // when the PIN gate would be next.
  EXPECT_EQ(opening(o.e.ctx, o.e.work), EditorStep::PinGate);
  EXPECT_EQ(o.e.at(25, 13), "ただいま ＤＡＴＡ 読み込み中");
  EXPECT_EQ(o.e.at(30, 15), "しばらくお待ち下さい");
  EXPECT_EQ(o.e.at(15, 19), "シナリオ名   一二三四五六七八九十一二三四五六七八");
  const std::vector<platform::DrawOp>& log = o.e.screen().drawLog();
  ASSERT_FALSE(log.empty());
  // The filled box has to come first, or it would cover the texts.
  EXPECT_EQ(log.front().kind, platform::DrawOp::Kind::FilledBox);
  EXPECT_EQ(log.front().x1, 35);
  EXPECT_EQ(log.front().y2, 411);
}

TEST(Opening, OnlyTheStoredPinOpensAScenarioThatHasOne) {
  struct Case {
    int pin;
    std::string answer;
    bool opens;
  };
  // The answer is compared as a number, so leading zeros and a small fraction do not matter and
  // 1E4 matches 10000. 123456789 is cut to eight characters and opens 12345678. 1D8 is 100000000,
  // one more than the largest PIN, and must not be brought down to it. An empty answer counts as 0
  // and does not match.
  const std::vector<Case> cases{
      {4321, "4321", true},           {4321, "00004321", true},      {4321, "4321.2", true},
      {4321, "1234", false},          {4321, "-1", false},           {4321, "", false},
      {4321, "0", false},             {4321, "-4321", false},        {4321, "1e20", false},
      {4321, "43210000", false},      {12345678, "123456789", true}, {12345678, "12345679", false},
      {99999999, "99999999", true},   {99999999, "1D8", false},      {10000, "1E4", true},
  };
  for (const Case& c : cases) {
    Opening o(Script().line(c.answer), "--floors 1 --set ScenarioPin,0=" + std::to_string(c.pin));
    const std::optional<EditorOutcome> outcome = o.e.run();
    if (c.opens) {
      EXPECT_TRUE(o.atMainMenu()) << c.pin << " " << c.answer;
      EXPECT_EQ(o.e.tables->ScenarioPin(0), c.pin);
    } else {
      // One wrong answer ends the attempt: the editor returns to the top menu with code 4 and does
      // not ask again.
      EXPECT_EQ(outcome, EditorOutcome::TopMenu) << c.pin << " " << c.answer;
      EXPECT_EQ(o.e.at(33, 15), "違います !");
      EXPECT_EQ(o.e.tables->ParameterBlock(pb::kModeAndReturnCode).value(), 4);
    }
  }
}

TEST(Opening, TheGateAsksAtColumn29Row11) {
  // The empty script ends the run at the question, which stays on the screen.
  Opening o(Script(), "--floors 1 --set ScenarioPin,0=4321");
  o.e.run();
  EXPECT_EQ(o.e.at(29, 11), "暗証番号は ?");
}

/// Cells that no creation sets, filled by the scenario on disk, must not
/// outlive a refused opening.
TEST(Opening, ARefusedOrHalfReadScenarioLeavesTheTablesAsAFreshStartHasThem) {
  // Each of these differs from the value in fresh startup tables, so a cell that outlives the
  // refusal shows up below.
  const std::string values =
      " --set 'TermTable,14=秘密の言葉' --set SystemSettings,80=123 --set ItemTable,120,3=77"
      " --set MonsterTable,240,5=55 --set 'MonsterNames,300,0=秘密の怪物'";
  struct Case {
    const char* what;
    std::string options;
    bool removeUserFile;
    Script script;
  };
  std::vector<Case> cases;
  cases.push_back({"wrong PIN", "--floors 1 --adventurers 2 --set ScenarioPin,0=4321" + values, false,
                   Script().line("1234")});
  cases.push_back({"no user file", "--floors 1 --adventurers 2 --set ScenarioPin,0=4321" + values, true, Script()});
  for (Case& c : cases) {
    Opening o(std::move(c.script), c.options);
    if (c.removeUserFile) fs::remove(o.e.path("1-C2.DAT"));
    // This setting belongs to the run and not to the scenario, so it shows whether the reset
    // clears too much.
    o.e.tables->ParameterBlock(pb::kMessageTime) = 700;
    o.e.run();
    const data::Tables& t = *o.e.tables;
    const auto fresh = data::startupTables();
    EXPECT_EQ(t.TermTable(14), fresh->TermTable(14)) << c.what;
    EXPECT_EQ(t.SystemSettings(80).value(), 0) << c.what;
    EXPECT_EQ(t.ItemTable(120, 3).value(), 0) << c.what;
    EXPECT_EQ(t.MonsterTable(240, 5).value(), 0) << c.what;
    EXPECT_EQ(t.MonsterNames(300, 0), "") << c.what;
    EXPECT_EQ(t.CharacterNames(0), "") << c.what;
    EXPECT_EQ(t.ScenarioStamp(1).value(), 0) << c.what;
    // What belongs to the run stays.
    EXPECT_EQ(t.FilePrefix(1), "1") << c.what;
    EXPECT_EQ(t.SlotFormats(0).value(), 2) << c.what;
    EXPECT_EQ(t.ParameterBlock(pb::kMessageTime).value(), 700) << c.what;
  }
}

TEST(Opening, AMissingUserFileLeadsToANewScenarioInTheSameSlot) {
  // The script answers for the new scenario: type 1, one floor and an empty PIN. It has no key for
  // a slot grid, so the test passes only if the slot is kept.
  Opening o(Script().key("1").key("1").line(""), "--format 1 --floors 1 --adventurers 2", "B");
  fs::remove(o.e.path("B-C.DAT"));
  o.e.run();
  EXPECT_TRUE(o.atMainMenu());
  EXPECT_EQ(o.e.at(9, 6), "シナリオ B");
  // The fixture was in format 1, so files with a 2 before the extension can only come from the new
  // scenario.
  EXPECT_TRUE(o.e.exists("B-S2.DAT"));
  EXPECT_TRUE(o.e.exists("B-1F2.DAT"));
  EXPECT_EQ(o.e.tables->SlotFormats(*data::slotOfCharacter("B")).value(), 2);
  EXPECT_EQ(o.e.tables->SlotFormats(0).value(), 0);
}

TEST(Opening, AUserFileOfAnotherScenarioIsBadDataAndLeadsToTheSlotGrid) {
  Opening o{Script()};
  test::TempFolder other;
  // Another seed makes a different scenario, so its user file is complete but does not belong to
  // the system file beside it. Unlike a missing file, this does not keep the slot, and the author
  // has to choose one again.
  writeFixture(other.path(), "1", "--floors 1 --adventurers 3 --seed 9");
  fs::copy_file(other.path() / "1-C2.DAT", o.e.path("1-C2.DAT"), fs::copy_options::overwrite_existing);
  o.e.run();
  EXPECT_EQ(o.e.at(30, 9), "作成するシナリオは ?");
}

TEST(PinChange, ShowsTheNoticeAndAsksAgainForAnAnswerNoFileCouldHold) {
  // -0.6 rounds to -1 and is refused, whereas -0.4 would round to 0 and be accepted. 1e9 has more
  // than eight digits.
  for (const char* answer : {"-5", "1e9", "-0.6"}) {
    Opening o(Script().key("6").line(answer));
    const std::string system = [&] {
      o.e.run();
      return o.e.bytes("1-S2.DAT");
    }();
    EXPECT_EQ(o.e.at(29, 15), "８桁以下の正の整数です") << answer;
    EXPECT_EQ(o.e.at(23, 18), "設定しないときは０を入力して下さい");
    EXPECT_EQ(o.e.at(21, 21), "一度暗証番号を設定すると,その数字を忘れた場合");
    EXPECT_EQ(o.e.at(19, 23), "シナリオの修正はできなくなりますので注意して下さい");
    EXPECT_EQ(o.e.at(29, 11), "暗証番号は ?") << answer;
    EXPECT_EQ(o.e.tables->ScenarioPin(0), 0) << answer;
  }
}

TEST(PinChange, SavesTheNewPinAtOnceAndReturnsToTheMainMenu) {
  struct Case {
    std::string answer;
    std::int32_t pin;
  };
  const std::vector<Case> cases{{"8765", 8765}, {"0", 0}, {"", 0}, {"abc", 0}, {"123456789", 12345678}, {"007", 7},
                                {"-0.4", 0}};
  for (const Case& c : cases) {
    // The first line answers the gate with the old PIN, key 6 chooses the PIN change and the
    // second line gives the new PIN.
    Opening o(Script().line("4321").key("6").line(c.answer), "--floors 2 --adventurers 2 --set ScenarioPin,0=4321");
    // Taken before the run, because a PIN change must leave the floor files byte for byte as they
    // were.
    const std::string floor = o.e.bytes("1-2F2.DAT");
    o.e.run();
    EXPECT_TRUE(o.atMainMenu()) << c.answer;
    EXPECT_EQ(o.e.at(30, 22), "ＳＡＶＥ(ＭＡＰ以外) および ＥＤＩＴ 終了");
    EXPECT_EQ(storedPin(o.e, "1"), c.pin) << c.answer;
    EXPECT_EQ(o.e.bytes("1-2F2.DAT"), floor);
  }
}

TEST(PinChange, ChangesMadeBeforeItAreSavedWithThePin) {
  Opening o{Script()};
  o.e.run();
  ASSERT_TRUE(o.atMainMenu());
  // This edit exists only in the tables. The second run starts at the menu, since another opening
  // would read the files and lose it.
  o.e.tables->CharacterNames(1) = "Edited";
  o.e.rig.device.script().key("6").line("66");
  o.e.run(EditorStep::Menu);
  auto fresh = data::startupTables();
  const data::files::EditorScenario read =
      data::files::readEditorScenario(o.e.rig.files, *fresh, "1", 2, fresh->TermTable);
  EXPECT_EQ(read.pin, 66);
  EXPECT_EQ(fresh->CharacterNames(1), "Edited");
}

TEST(PinChange, AFormat1ScenarioGetsItsPinInFormat2FilesAndTheSlotFollows) {
  Opening o(Script().key("6").line("4321"), "--format 1 --floors 1 --adventurers 2");
  o.e.run();
  // The slot's record and the open scenario's format must change together with the files, or the
  // next opening would look for the format 1 set.
  EXPECT_EQ(o.e.tables->SlotFormats(0).value(), 2);
  EXPECT_EQ(o.e.tables->ParameterBlock(pb::kScenarioFormat).value(), 2);
  EXPECT_EQ(storedPin(o.e, "1"), 4321);
}

TEST(PinChange, ADiskErrorRepeatsTheSaveWithoutAskingAgain) {
  Opening o(Script().key("6").line("8765").key("x"));
  // The first output fails and key x answers the error. The script holds a single PIN, so the save
  // can succeed only by using that answer again.
  o.e.rig.files.failNthOutput(1, error::kAccessDenied);
  o.e.run();
  EXPECT_TRUE(o.atMainMenu());
  EXPECT_EQ(storedPin(o.e, "1"), 8765);
}

}  // namespace
}  // namespace tarno::editor
