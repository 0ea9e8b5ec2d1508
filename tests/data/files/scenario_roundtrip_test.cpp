#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/fields/rule_settings.hpp"
#include "data/files/checks.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/layout.hpp"
#include "data/files/scenario_files.hpp"
#include "data/line_format.hpp"
#include "data/slots.hpp"
#include "platform/folder/folder_lock.hpp"
#include "scenario_fixture.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"

namespace tarno::data::files::test {
namespace {

/// What the editor's reader gives back for a scenario written from `want`:
/// every table, except what no file holds.
void expectSameScenario(const Tables& want, Tables& got) {
  got.SpellNames(0) = want.SpellNames(0);
  got.PartyState(19) = want.PartyState(19);
  got.PartyState(20) = want.PartyState(20);
#define TARNO_SAME(table) EXPECT_TRUE(want.table == got.table) << #table
  TARNO_SAME(TermTable);
  TARNO_SAME(SystemSettings);
  TARNO_SAME(ClassTable);
  TARNO_SAME(ClassNames);
  TARNO_SAME(ClassCoefficientParts);
  TARNO_SAME(RaceTable);
  TARNO_SAME(RaceNames);
  TARNO_SAME(AbilityNames);
  TARNO_SAME(MonsterTable);
  TARNO_SAME(MonsterNames);
  TARNO_SAME(ItemTable);
  TARNO_SAME(ItemNames);
  TARNO_SAME(ShopStockInitial);
  TARNO_SAME(SpellTable);
  TARNO_SAME(SpellNames);
  TARNO_SAME(ChestTrapTable);
  TARNO_SAME(ChestTrapNames);
  TARNO_SAME(TreasureRankTable);
  TARNO_SAME(FloorEncounterTable);
  TARNO_SAME(FloorEntryRules);
  TARNO_SAME(ScenarioStamp);
  TARNO_SAME(ScenarioPin);
  TARNO_SAME(CharacterNames);
  TARNO_SAME(CharacterTable);
  TARNO_SAME(CharacterCounters);
  TARNO_SAME(PartyState);
  TARNO_SAME(ExploredMarks);
  TARNO_SAME(ShopStock);
#undef TARNO_SAME
  for (int c = 0; c < kClassCount; ++c) {
    EXPECT_NEAR(want.ClassLevelCoefficients(c), got.ClassLevelCoefficients(c), 1e-6) << "class " << c;
  }
}

/// The last step of a paired save over a pair: its journal's removal.
constexpr int kJournalRemoved = 8;
/// The step of a save of a pair made anew at which its first new file
/// takes its name: each new file written, the journal, then that name.
constexpr int kFirstNewNameGiven = 4;

class ScenarioRoundTrip : public ScenarioFiles {
 protected:
  /// The editor's read, PIN question answered with the right PIN.
  std::optional<ScenarioCheck> load(Tables& t, int format = 2) { return loadFrom(*files, t, format); }
  std::optional<ScenarioCheck> loadFrom(platform::FileSystem& from, Tables& t, int format) {
    const EditorScenario read = readEditorScenario(from, t, kSlot, format, startupTerms());
    if (read.outcome != ScenarioRead::Read) return std::nullopt;
    return acceptEditorScenario(t, read.checks, read.pin);
  }

  std::unique_ptr<Tables> saved() {
    auto t = fresh();
    fillScenario(*t, 7);
    writeScenario(*files, *t, random, kSlot);
    return t;
  }
};

TEST_F(ScenarioRoundTrip, TheEditorReadsBackEveryTableItSaved) {
  auto want = saved();
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  expectSameScenario(*want, *got);
  EXPECT_EQ(got->UserFileFormatRead, 2);
}

TEST_F(ScenarioRoundTrip, TemplesRatesAboveTheirFeesReadBackWhole) {
  // A cure's cell holds its base rate above its fee: seven digits, which
  // six significant ones would round, taking the fee and the rate with them.
  struct Cure {
    int cure;
    std::int64_t cell;
  };
  constexpr Cure kCures[] = {{settings::kCurePoison, 1300000},  {settings::kCureParalysis, 1609999},
                             {settings::kCureStone, 1300001},   {settings::kCureDeath, 1000000},
                             {settings::kCureSoul, 1304995}};
  for (int save = 0; save < 4; ++save) {  // each save draws a key of its own
    auto t = fresh();
    fillScenario(*t, 7);
    for (const Cure& c : kCures) t->SystemSettings(settings::kFirstCureCell + c.cure) = static_cast<double>(c.cell);
    writeScenario(*files, *t, random, kSlot);
    auto got = fresh();
    ASSERT_EQ(load(*got), ScenarioCheck::Ready);
    for (const Cure& c : kCures) {
      const double read = got->SystemSettings(settings::kFirstCureCell + c.cure);
      const auto cell = static_cast<std::int64_t>(read);
      EXPECT_EQ(cell, c.cell) << c.cure;
    }
  }
}

TEST_F(ScenarioRoundTrip, FilesHaveTheirLineCountsAndThePlainKeys) {
  auto t = saved();
  const std::vector<std::string> system = lines("3-S2.DAT");
  const std::vector<std::string> user = lines("3-C2.DAT");
  EXPECT_EQ(system.size(), 31067u);
  EXPECT_EQ(user.size(), 4033u);
  EXPECT_EQ(system[1001], singleLine(t->SystemSettings(0)));
  EXPECT_EQ(user[940], singleLine(t->EditorParameterBlock(8)));
  EXPECT_EQ(bytes("3-S2.DAT").substr(bytes("3-S2.DAT").size() - 2), "\r\n");
}

TEST_F(ScenarioRoundTrip, SavesWithOtherKeysDifferInBytesButNotInData) {
  auto t = saved();
  const std::string first = bytes("3-S2.DAT") + bytes("3-C2.DAT");
  auto before = std::make_unique<Tables>(*t);
  writeScenario(*files, *t, random, kSlot);
  EXPECT_NE(first, bytes("3-S2.DAT") + bytes("3-C2.DAT"));
  // Only the keys and what follows from them change in memory.
  before->SystemSettings(0) = t->SystemSettings(0);
  before->EditorParameterBlock(8) = t->EditorParameterBlock(8);
  before->ClassCoefficientParts = t->ClassCoefficientParts;
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  expectSameScenario(*before, *got);
}

TEST_F(ScenarioRoundTrip, SavingLeavesTheTablesPlain) {
  auto t = fresh();
  fillScenario(*t, 11);
  t->CharacterTable(4, 9) = 12345;
  auto before = std::make_unique<Tables>(*t);
  writeScenario(*files, *t, random, kSlot);
  EXPECT_EQ(static_cast<double>(t->CharacterTable(4, 9)), 12000.0);
  EXPECT_TRUE(t->MonsterTable == before->MonsterTable);
  EXPECT_TRUE(t->CharacterCounters == before->CharacterCounters);
  EXPECT_TRUE(t->PartyState == before->PartyState);
  const checks::PinGroups pin = checks::pinGroups(before->ScenarioPin(0).value());
  EXPECT_EQ(t->ScenarioStamp(1), Single(pin.upper));
  EXPECT_EQ(t->ScenarioStamp(2), Single(pin.lower));
  EXPECT_EQ(t->ScenarioStamp(0), before->ScenarioStamp(0));
}

TEST_F(ScenarioRoundTrip, TheNameIsCutTo36BytesWithoutSplittingACharacterAndTextsLoseOuterBlanks) {
  auto t = fresh();
  fillScenario(*t, 3);
  // 35 half-width bytes, then a double-byte character over bytes 36 and 37.
  t->TermTable(0) = std::string(35, 'n') + "剣"_sj + "abc";
  t->ClassNames(2) = "  padded  ";
  writeScenario(*files, *t, random, kSlot);
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  EXPECT_EQ(got->TermTable(0), std::string(35, 'n') + " ");
  EXPECT_EQ(got->ClassNames(2), "padded");
}

TEST_F(ScenarioRoundTrip, AFormat2FileCutToFormat1LengthReadsAsFormat1) {
  auto want = saved();
  keepLines("3-S2.DAT", "3-S2.DAT", 8625);
  keepLines("3-C2.DAT", "3-C2.DAT", 2283);
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  EXPECT_EQ(got->TermTable(32), want->TermTable(32));
  EXPECT_TRUE(got->MonsterTable(119, 25) == want->MonsterTable(119, 25));
  EXPECT_TRUE(got->ShopStock(120) == want->ShopStock(120));
  EXPECT_EQ(static_cast<double>(got->ItemTable(200, 3)), 0.0);
}

TEST_F(ScenarioRoundTrip, ASystemFileEndingAfterBlock33IsAccepted) {
  auto want = saved();
  keepLines("3-S2.DAT", "3-S2.DAT", static_cast<std::size_t>(linesOf(kSystemFile, 33)));
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  EXPECT_EQ(static_cast<double>(got->ItemTable(360, 31)), 0.0);  // block 48 was not read
  EXPECT_TRUE(got->ItemTable(360, 30) == want->ItemTable(360, 30));
  EXPECT_EQ(static_cast<double>(got->MonsterTable(200, 0)), 0.0);  // block 34 was not read
  EXPECT_TRUE(got->CharacterTable == want->CharacterTable);
}

TEST_F(ScenarioRoundTrip, ASystemFileEndingBeforeBlock20SkipsTheUserFileAndFailsTheTest) {
  saved();
  keepLines("3-S2.DAT", "3-S2.DAT", 1800);  // inside block 15
  auto got = fresh();
  EXPECT_EQ(load(*got), ScenarioCheck::BadData);
  EXPECT_EQ(got->CharacterNames(0), "");
}

TEST_F(ScenarioRoundTrip, AFormat1ScenarioResetsWhatOnlyFormat2Holds) {
  auto want = saved();
  keepLines("3-S2.DAT", "3-S.DAT", 8625);
  keepLines("3-C2.DAT", "3-C.DAT", 2283);
  files->remove("3-S2.DAT");
  files->remove("3-C2.DAT");
  auto got = fresh();
  fillScenario(*got, 99);  // an earlier scenario of the same run
  ASSERT_EQ(load(*got, 1), ScenarioCheck::Ready);
  EXPECT_EQ(got->UserFileFormatRead, 1);
  const StartupTerms words = startupTerms();
  EXPECT_EQ(got->TermTable(33), words(33));
  EXPECT_EQ(got->TermTable(92), words(92));
  EXPECT_EQ(got->TermTable(32), want->TermTable(32));
  EXPECT_EQ(static_cast<double>(got->ItemTable(300, 5)), 0.0);
  EXPECT_EQ(static_cast<double>(got->MonsterTable(359, 36)), 0.0);
  EXPECT_EQ(static_cast<double>(got->SystemSettings(80)), 0.0);
  EXPECT_EQ(static_cast<double>(got->CharacterTable(3, 45)), 0.0);
  EXPECT_EQ(static_cast<double>(got->ExploredMarks(4, 5, 4)), 0.0);
  EXPECT_EQ(static_cast<double>(got->ShopStock(300)), 0.0);
  EXPECT_EQ(got->ItemNames(300, 0), "");
  EXPECT_TRUE(got->ExploredMarks(0, 0, 0) == want->ExploredMarks(0, 0, 0));
}

TEST_F(ScenarioRoundTrip, MissingFilesSendTheEditorBackToItsChoice) {
  auto got = fresh();
  EXPECT_EQ(readEditorScenario(*files, *got, kSlot, 2, startupTerms()).outcome, ScenarioRead::NoScenario);
  saved();
  files->remove("3-C2.DAT");
  EXPECT_EQ(readEditorScenario(*files, *got, kSlot, 2, startupTerms()).outcome, ScenarioRead::NoScenario);
  EXPECT_FALSE(files->isOpen());
}

TEST_F(ScenarioRoundTrip, AFormat2ScenarioWithOnlyAFormat1UserFileReadsIt) {
  auto want = saved();
  keepLines("3-C2.DAT", "3-C.DAT", 2283);
  files->remove("3-C2.DAT");
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  EXPECT_EQ(got->UserFileFormatRead, 1);
  EXPECT_EQ(got->CharacterNames(5), want->CharacterNames(5));
}

TEST_F(ScenarioRoundTrip, AUserFileFromAnotherScenarioIsRefused) {
  saved();
  const std::string user = bytes("3-C2.DAT");
  auto other = fresh();
  fillScenario(*other, 8);
  writeScenario(*files, *other, random, kSlot);
  put("3-C2.DAT", user);
  auto got = fresh();
  EXPECT_EQ(load(*got), ScenarioCheck::BadData);
}

/// A save that fails part-way, in either file, leaves the old pair whole
/// and loadable, and the tables plain.
struct FailedSave {
  const char* name;
  int failWrite;
  int failRename;
};

class ScenarioFailedSave : public ScenarioRoundTrip, public ::testing::WithParamInterface<FailedSave> {};

TEST_P(ScenarioFailedSave, LeavesTheOldPairAndPlainTables) {
  auto first = saved();
  const std::string oldSystem = bytes("3-S2.DAT");
  const std::string oldUser = bytes("3-C2.DAT");
  auto t = fresh();
  fillScenario(*t, 21);
  auto before = std::make_unique<Tables>(*t);
  files->failNthWrite(GetParam().failWrite);
  files->failNthRename(GetParam().failRename);
  EXPECT_THROW(writeScenario(*files, *t, random, kSlot), RuntimeError);
  files->failNthWrite(0);
  files->failNthRename(0);
  EXPECT_TRUE(t->MonsterTable == before->MonsterTable);
  EXPECT_TRUE(t->ExploredMarks == before->ExploredMarks);
  EXPECT_EQ(bytes("3-S2.DAT"), oldSystem);
  EXPECT_EQ(bytes("3-C2.DAT"), oldUser);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("")), {}), 2);
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  expectSameScenario(*first, *got);
}

TEST_F(ScenarioRoundTrip, AFailedFirstSaveLeavesNoFileBehind) {
  auto t = fresh();
  fillScenario(*t, 5);
  files->failNthWrite(2);
  EXPECT_THROW(writeScenario(*files, *t, random, kSlot), RuntimeError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("")), {}), 0);
}

TEST_F(ScenarioRoundTrip, ASaveSucceedsWhereTheFileSystemHasNoHardLinks) {
  saved();
  auto t = fresh();
  fillScenario(*t, 22);
  files->refuseLinks(true);
  writeScenario(*files, *t, random, kSlot);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("")), {}), 2);
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  expectSameScenario(*t, *got);
}

/// Where a killed save is read back: in its own folder, from the folder
/// moved elsewhere, with the slot's files links into another folder, with
/// the killed save's process id now another running program's, or first by
/// another user's program in a shared folder, the save made under the
/// strictest mask.
/// Where a link of the program's folder leads to the slot's file `name` in
/// a folder beside it: from the folder itself, as no link is followed
/// through a folder every user may write, which the system's temporary
/// folder on the way from the root is.
fs::path linkedSlotFile(const char* name) { return fs::path("..") / "elsewhere" / name; }

enum class ReadBack { InPlace, Moved, Linked, ByAnotherUser, SeenByAnotherUser };

/// A save killed after any of its steps, with and without hard links, over
/// a pair or into an empty slot, on a host that renames without replacing
/// and on one that does it by a second name and a removal: the next read of
/// the folder leaves the whole old pair (or the empty slot, until the new
/// pair stands and its journal is gone) or the whole new pair, and nothing
/// else.
struct StoppedSave {
  int step;
  bool links;
  ReadBack readBack;
  bool anew = false;
  bool byLinking = false;

  /// Its last step, its journal's removal: a new pair keeps no old files,
  /// and each new file of it put in place by a second name is two steps.
  int last() const { return anew ? kJournalRemoved - 2 + (byLinking ? 2 : 0) : kJournalRemoved; }
};

class ScenarioStoppedSave : public ScenarioRoundTrip, public ::testing::WithParamInterface<StoppedSave> {
 protected:
  static std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.insert(entry.path().filename().string());
    return found;
  }

  /// What stands in `folder` beside the slot's files: each name, but a kept
  /// old file that is its data's only name, which only its own save or its
  /// journal's roll-back removes, stands for all such files. A kept file
  /// that is a second name, and a new file never put in place, the next
  /// read removes.
  static std::set<std::string> leftBeside(const fs::path& folder) {
    std::set<std::string> left;
    for (const std::string& name : names(folder)) {
      if (name == "3-S2.DAT" || name == "3-C2.DAT") continue;
      const bool kept = name.find(".old-") != std::string::npos || name.find(".far-") != std::string::npos;
      left.insert(kept && fs::hard_link_count(folder / name) == 1 ? kOnlyName : name);
    }
    return left;
  }
  static constexpr const char* kOnlyName = "a kept old file, its data's only name";

  /// Makes the slot's two files links into a folder of their own.
  void linkSlotFiles() {
    fs::create_directories(besideProgram("elsewhere"));
    for (const char* name : {"3-S2.DAT", "3-C2.DAT"}) fs::create_symlink(linkedSlotFile(name), path(name));
  }

  /// Lets the second user reach the program's folder and write it.
  void shareTheFolder() {
    fs::permissions(besideProgram(""), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(path(""), fs::perms::all);
  }

  /// What a program of the second user, who may read the folder but not
  /// write it and so cannot roll a save back, offers of the slot: "empty",
  /// "left out" or "whole", or what went wrong.
  std::string seenByAnotherUser() {
    fs::permissions(besideProgram(""), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(path(""), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    return ::tarno::test::inAChild([&]() -> std::string {
      if (!::tarno::test::becomeAnotherUser()) return "not another user";
      const platform::FolderLock hold = ::tarno::test::holdFolder(path(""));
      if (hold.holds()) return "held";
      platform::FileSystem theirs(hold);
      auto probed = fresh();
      probeSlotFormats(theirs, *probed);
      const int format = probed->SlotFormats(*slotOfCharacter(kSlot));
      if (format == kSlotNotAvailable) return "left out";
      if (format == 0) return "empty";
      auto got = fresh();
      const std::optional<ScenarioCheck> check = loadFrom(theirs, *got, format);
      return check == ScenarioCheck::Ready ? "whole" : "offered but not whole";
    });
  }

  /// The recovery of a program of the second user, in a child process:
  /// "recovered" when it ran.
  std::string recoveredByAnotherUser(bool byLinking) const {
    return ::tarno::test::inAChild([&]() -> std::string {
      if (!::tarno::test::becomeAnotherUser()) return "not another user";
      // Their start puts the folder right, renaming as their host does.
      platform::HeldFolder theirs = ::tarno::test::reachFolder(path(""));
      theirs.renameByLinking(byLinking);
      const platform::FolderLock hold(std::move(theirs));
      return "recovered";
    });
  }
};

TEST_P(ScenarioStoppedSave, TheNextReadOfTheFolderLeavesOnePairWhole) {
  const StoppedSave& c = GetParam();
  const bool byAnotherUser = c.readBack == ReadBack::ByAnotherUser;
  if (byAnotherUser) {
    if (!::tarno::test::whyNoAnotherUser().empty()) GTEST_SKIP() << ::tarno::test::whyNoAnotherUser();
    shareTheFolder();
  }
  if (c.readBack == ReadBack::Linked) linkSlotFiles();
  std::unique_ptr<Tables> first;
  if (!c.anew) first = saved();
  auto t = fresh();
  fillScenario(*t, 23);
  files->refuseLinks(!c.links);
  files->refuseRenameNoReplace(c.byLinking);
  files->stopSaveAfterStep(c.step);
  const mode_t mask = byAnotherUser ? ::umask(077) : 0;
  EXPECT_THROW(writeScenario(*files, *t, random, kSlot), platform::SaveStopped);
  if (byAnotherUser) ::umask(mask);
  files->stopSaveAfterStep(0);
  if (c.readBack == ReadBack::SeenByAnotherUser) {
    // Another user's journal is no evidence to them: they are offered the
    // slot as its files stand, its system file alone once that has its
    // name, and the whole pair once the second file has its name too, a
    // second name or not.
    const bool named = c.step >= kFirstNewNameGiven;
    const bool whole = c.step >= kFirstNewNameGiven + 2;
    EXPECT_EQ(seenByAnotherUser(), !named ? "empty" : whole ? "whole" : "offered but not whole");
  }
  if (c.readBack == ReadBack::Moved) {
    moveProgramFolder();
    files->refuseRenameNoReplace(c.byLinking);
  }
  const bool newPair = c.step == c.last();
  const std::set<std::string> slotFiles{"3-C2.DAT", "3-S2.DAT"};
  // Killed once its journal was gone, the save leaves the old files kept
  // where the slot's files stand, each its data's only name, which no
  // recovery takes for a leftover.
  const std::set<std::string> keptBesideTheFiles =
      newPair && !c.anew ? std::set<std::string>{kOnlyName} : std::set<std::string>{};
  const bool linked = c.readBack == ReadBack::Linked;
  // A read of the program's folder acts in the folder its links lead to only
  // by a journal's roll-back: what the save left there before its journal
  // stood, or once it was gone, waits for a start in that folder.
  const fs::path elsewhere = besideProgram("elsewhere");
  const std::set<std::string> here = names(path(""));
  const bool journalled = std::any_of(here.begin(), here.end(),
                                      [](const std::string& name) { return name.starts_with(".paired-save-"); });
  const std::set<std::string> leftElsewhere = linked && !journalled ? names(elsewhere) : std::set<std::string>{};
  if (byAnotherUser) {
    // Another user's recovery leaves the save as it stands, journal and all:
    // only its writer's own look below puts the folder right.
    EXPECT_EQ(recoveredByAnotherUser(c.byLinking), "recovered");
    EXPECT_EQ(names(path("")), here);
  }

  auto probed = fresh();
  probeSlotFormats(*files, *probed);
  const bool empty = c.anew && !newPair;
  EXPECT_EQ(probed->SlotFormats(*slotOfCharacter(kSlot)), empty ? 0 : 2);
  const auto holdsTheSlot = [&](const fs::path& folder) {
    const std::set<std::string> found = names(folder);
    return std::includes(found.begin(), found.end(), slotFiles.begin(), slotFiles.end());
  };
  EXPECT_EQ(holdsTheSlot(path("")), linked || !empty);
  EXPECT_EQ(leftBeside(path("")), linked ? std::set<std::string>{} : keptBesideTheFiles);
  if (linked) {
    EXPECT_TRUE(fs::is_symlink(path("3-S2.DAT")) && fs::is_symlink(path("3-C2.DAT")));
    EXPECT_EQ(holdsTheSlot(elsewhere), !empty);
    if (journalled) {
      EXPECT_EQ(leftBeside(elsewhere), keptBesideTheFiles);
    } else {
      EXPECT_EQ(names(elsewhere), leftElsewhere);
    }
  }
  auto got = fresh();
  if (empty) {
    // Nothing of the new pair stays, but what no journal named where the
    // slot's links lead.
    EXPECT_EQ(names(path("")), linked ? slotFiles : std::set<std::string>{});
    if (linked) {
      EXPECT_EQ(names(elsewhere), leftElsewhere);
    }
    EXPECT_NE(load(*got), ScenarioCheck::Ready);
    return;
  }
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  // The tables keep what the save stored in them (keys, checks), as after a
  // save that completed. The new pair stands once its journal is gone.
  expectSameScenario(newPair ? *t : *first, *got);
}

/// A torn pair in a folder that another program holds meanwhile, where its
/// roll-back may not act yet, is never offered as a scenario, nor taken for
/// an empty slot; once that program lets the folder go, the next look rolls
/// it back to the old pair.
TEST_F(ScenarioRoundTrip, ATornPairThatCannotBeRolledBackYetIsNotOffered) {
  fs::create_directories(besideProgram("elsewhere"));
  for (const char* name : {"3-S2.DAT", "3-C2.DAT"}) fs::create_symlink(linkedSlotFile(name), path(name));
  auto first = saved();
  auto t = fresh();
  fillScenario(*t, 25);
  files->stopSaveAfterStep(6);  // the new system file in place, the old user file still there
  EXPECT_THROW(writeScenario(*files, *t, random, kSlot), platform::SaveStopped);
  files->stopSaveAfterStep(0);
  std::optional<platform::FolderLock> other(std::in_place, ::tarno::test::reachFolder(besideProgram("elsewhere")));
  ASSERT_FALSE(other->refused());
  auto probed = fresh();
  probeSlotFormats(*files, *probed);
  EXPECT_EQ(probed->SlotFormats(*slotOfCharacter(kSlot)), kSlotNotAvailable);
  other.reset();
  probeSlotFormats(*files, *probed);
  EXPECT_EQ(probed->SlotFormats(*slotOfCharacter(kSlot)), 2);
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  expectSameScenario(*first, *got);
}

/// A kept old file that cannot be put back (its name taken meanwhile by a
/// folder) stays, with its journal, until a later recovery can put it back.
TEST_F(ScenarioRoundTrip, AKeptOldFileStaysUntilItsPairStandsWhole) {
  auto first = saved();
  auto t = fresh();
  fillScenario(*t, 24);
  files->refuseLinks(true);
  files->stopSaveAfterStep(4);  // the old system file moved aside
  EXPECT_THROW(writeScenario(*files, *t, random, kSlot), platform::SaveStopped);
  files->stopSaveAfterStep(0);
  fs::create_directories(path("3-S2.DAT") / "in-the-way");
  auto probed = fresh();
  probeSlotFormats(*files, *probed);
  EXPECT_GT(std::distance(fs::directory_iterator(path("")), {}), 3);
  fs::remove_all(path("3-S2.DAT"));
  probeSlotFormats(*files, *probed);
  EXPECT_EQ(std::distance(fs::directory_iterator(path("")), {}), 2);
  auto got = fresh();
  ASSERT_EQ(load(*got), ScenarioCheck::Ready);
  expectSameScenario(*first, *got);
}

// Steps: system file written, user file written, then with hard links each
// old file kept and the journal, without them the journal and each old file
// moved aside; system file put in place, user file put in place, journal
// removed; a new pair has no old files to keep. Where a rename replaces
// nothing on a host that does it by a second name (NFS, which has hard
// links, and so renames so only a new file into an empty slot), that name
// is a step of its own.
std::vector<StoppedSave> everyStoppedSave() {
  std::vector<StoppedSave> cases;
  const auto everyStep = [&](const StoppedSave& kind) {
    for (int step = 1; step <= kind.last(); ++step) {
      StoppedSave c = kind;
      c.step = step;
      cases.push_back(c);
    }
  };
  for (const ReadBack readBack :
       {ReadBack::InPlace, ReadBack::Moved, ReadBack::Linked, ReadBack::ByAnotherUser}) {
    for (const StoppedSave& kind : {StoppedSave{0, true, readBack}, StoppedSave{0, false, readBack},
                                    StoppedSave{0, true, readBack, true}, StoppedSave{0, true, readBack, true, true}}) {
      everyStep(kind);
    }
  }
  // A user whose program may not write the folder sees the slot after each
  // step of a new pair's save that renames by a second name.
  everyStep(StoppedSave{0, true, ReadBack::SeenByAnotherUser, true, true});
  return cases;
}

std::string nameOf(ReadBack readBack) {
  static constexpr std::array<const char*, 5> kNames{"InPlace", "Moved", "Linked", "ByAnotherUser",
                                                     "SeenByAnotherUser"};
  return kNames[static_cast<std::size_t>(readBack)];
}

INSTANTIATE_TEST_SUITE_P(Steps, ScenarioStoppedSave, ::testing::ValuesIn(everyStoppedSave()),
                         [](const auto& info) {
                           const StoppedSave& c = info.param;
                           return nameOf(c.readBack) + (c.anew ? "NewPair" : "") + "AfterStep" +
                                  std::to_string(c.step) + (c.links ? "WithLinks" : "WithoutLinks") +
                                  (c.byLinking ? "RenamingByLinks" : "");
                         });

INSTANTIATE_TEST_SUITE_P(Saves, ScenarioFailedSave,
                         ::testing::Values(FailedSave{"SystemWrite", 1, 0}, FailedSave{"SystemRename", 0, 1},
                                           FailedSave{"UserWrite", 2, 0}, FailedSave{"UserRename", 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarno::data::files::test
