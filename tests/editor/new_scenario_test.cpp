/*
 * Checks how a new scenario is set up in the tables and then written to disk. Setting up must
 * replace whatever the tables held with defaults, the given depth and PIN, and a random identity.
 * Saving then writes those tables and one empty floor per level under a slot's prefix. The save
 * test reads the files back with the editor's own readers into separate tables, which holds writer
 * and readers to the same format.
 */
#include "data/parameter_block.hpp"
#include "editor/new_scenario.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/error_of.hpp"
#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/files/editor_readers.hpp"
#include "platform/files.hpp"
#include "support/headless_fixture.hpp"
#include "support/held_folders.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
using data::Tables;

TEST(NewScenario, GetsThePinAFourDigitIdentityAndFormatTwo) {
  auto t = std::make_unique<Tables>();
  Random random(1);
  std::set<double> identities;
  // Twenty draws must all have four digits and must not all be equal; a fixed identity would leave
  // a single element in the set.
  for (int i = 0; i < 20; ++i) {
    setNewScenarioTables(*t, 3, 12345678, random);
    const double identity = t->ScenarioStamp(0);
    EXPECT_GE(identity, 1000);
    EXPECT_LE(identity, 9999);
    identities.insert(identity);
  }
  EXPECT_GT(identities.size(), 1u);
  EXPECT_EQ(double(t->ScenarioPin(0)), 12345678);
  EXPECT_EQ(double(t->ScenarioStamp(1)), 0);
  // Cell 28 holds the number of floors.
  EXPECT_EQ(double(t->SystemSettings(28)), 3);
  EXPECT_EQ(double(t->ParameterBlock(data::pb::kScenarioFormat)), 2);
  EXPECT_EQ(t->ItemNames(1, 0), "Broken Item");
}

TEST(NewScenario, InheritsNothingFromAScenarioOpenedBefore) {
  auto t = std::make_unique<Tables>();
  // Each cell gets a value that a new scenario does not have, so anything left over shows below.
  t->TermTable(73) = "other words";
  t->AbilityNames(7) = "other";
  t->SystemSettings(80) = 380;
  t->SystemSettings(99) = 7;
  t->FloorEncounterTable(29, 0) = 1;
  t->FloorEncounterTable(29, 1) = 17;
  t->FloorEntryRules(15, 0) = 1;
  t->ExploredMarks(4, 5, 5) = 11;
  Random random(2);
  setNewScenarioTables(*t, 30, 0, random);

  auto fresh = std::make_unique<Tables>();
  data::setBuiltinWords(*fresh);
  EXPECT_EQ(t->TermTable(73), fresh->TermTable(73));
  EXPECT_EQ(t->AbilityNames(7), fresh->AbilityNames(7));
  EXPECT_EQ(t->TermTable(13), "靴"_sj);
  EXPECT_EQ(double(t->SystemSettings(80)), 0);
  EXPECT_EQ(double(t->SystemSettings(99)), 0);
  // The default of this cell is 4, so merely clearing the table would not be enough.
  EXPECT_EQ(double(t->FloorEncounterTable(29, 0)), 4);
  EXPECT_EQ(double(t->FloorEncounterTable(29, 1)), 0);
  EXPECT_EQ(double(t->FloorEntryRules(15, 0)), 0);
  EXPECT_EQ(double(t->ExploredMarks(4, 5, 5)), 0);
}

TEST(NewScenario, DepthOutsideOneToThirtyIsRefused) {
  auto t = std::make_unique<Tables>();
  Random random(3);
  // 0 and 31 are the nearest values outside the range; both must be reported and not clamped.
  EXPECT_EQ(test::errorOf([&] { setNewScenarioTables(*t, 0, 0, random); }), error::kInvalidArgument);
  EXPECT_EQ(test::errorOf([&] { setNewScenarioTables(*t, 31, 0, random); }), error::kInvalidArgument);
}

TEST(NewScenario, AnEmptyFloorHasNothingOnItAndBlankTexts) {
  auto t = std::make_unique<Tables>();
  t->FloorMap(19, 19, 7) = 5;
  t->FloorMap(0, 0, 0) = 107;
  t->FloorSettings(3) = 2;
  t->FloorTextStrings(9) = "old";
  setEmptyFloor(*t, 12);
  EXPECT_EQ(double(t->FloorMap(19, 19, 7)), 0);
  EXPECT_EQ(double(t->FloorMap(0, 0, 0)), 0);
  EXPECT_EQ(double(t->FloorSettings(3)), 0);
  // A blank text is 28 spaces, not an empty string.
  EXPECT_EQ(t->FloorTextStrings(9), std::string(28, ' '));
  EXPECT_EQ(double(t->EditorParameterBlock(8)), 12);
}

/// On a host that renames without replacing, and on one that refuses to
/// (NFS), where the new pair takes its names by a second name each.
class NewScenarioSave : public ::testing::TestWithParam<bool> {};

TEST_P(NewScenarioSave, FirstSaveWritesEveryFileAndLeavesTheSlotRecordToTheEditor) {
  test::TempFolder folder;
  platform::FileSystem files(test::holdFolder(folder.path()));
  // True makes the file system refuse a rename that must not replace, which forces the save onto
  // its other way.
  files.refuseRenameNoReplace(GetParam());
  auto t = std::make_unique<Tables>();
  data::setBuiltinWords(*t);
  Random random(4);
  setNewScenarioTables(*t, 30, 0, random);
  t->FloorMap(7, 7, 0) = 8;  // what the editor last drew must not reach the new floors
  writeNewScenarioFiles(files, *t, random, "A");

  // Slot 9 is A. Writing the files must not mark it as used, since the caller does that.
  EXPECT_EQ(double(t->SlotFormats(9)), 0);
  EXPECT_TRUE(files.exists("A-S2.DAT"));
  EXPECT_TRUE(files.exists("A-C2.DAT"));
  EXPECT_TRUE(files.exists("A-AF2.DAT"));
  EXPECT_TRUE(files.exists("A-1EF2.DAT"));
  EXPECT_FALSE(files.exists("A-1FF2.DAT"));
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
  }

  auto back = std::make_unique<Tables>();
  data::setBuiltinWords(*back);
  const data::files::StartupTerms startupTerms = back->TermTable;
  // Reading and accepting are separate steps: the read returns checks and a PIN, which
  // acceptEditorScenario then judges. Both are asserted, because the comparisons below mean
  // nothing if either fails.
  const data::files::EditorScenario read = data::files::readEditorScenario(files, *back, "A", 2, startupTerms);
  ASSERT_EQ(read.outcome, data::files::ScenarioRead::Read);
  ASSERT_EQ(data::files::acceptEditorScenario(*back, read.checks, read.pin), data::files::ScenarioCheck::Ready);
  EXPECT_EQ(back->ItemNames(1, 1), "Broken Item");
  EXPECT_EQ(double(back->ScenarioStamp(0)), double(t->ScenarioStamp(0)));
  // Floor 30 is the last, stored as 1E. Its map must hold 0 at 7,7 although the saved tables held
  // 8 there.
  ASSERT_EQ(data::files::readEditorFloor(files, *back, "A", 30), data::files::FloorRead::Loaded);
  EXPECT_EQ(double(back->FloorMap(7, 7, 0)), 0);
  EXPECT_EQ(back->FloorTextStrings(0), std::string(28, ' '));
}

// Bool runs the test with false and with true. The names returned here must be distinct and free
// of spaces to be valid test names.
INSTANTIATE_TEST_SUITE_P(Hosts, NewScenarioSave, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "RenamingByLinks" : "RenamingWithoutReplacing");
});

}  // namespace
}  // namespace tarno::editor
