// A journal judged only by what its save made: it names one slot's pair or
// is no journal at all, what stands at a name its save freed or never made
// does not disown it, and an older save's journal, which recorded names
// alone, is rolled back only where those names can mean nothing but what
// its writer's save made.

#include "platform/folder/save_journal.hpp"
#include "platform/folder/who_may.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/error.hpp"
#include "platform/files.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/case_names.hpp"
#include "support/held_folders.hpp"
#include "support/immutable_mark.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;
using shared::contents;
using shared::listing;

using shared::kFirstNewInPlace;
using shared::kFirstRenamed;

/// Writes `text` over the journal at `path`, which keeps its owner and mode.
void rewrite(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// What judging the one journal of this user's in `folder` gave,
/// whether its pair was left out before, and whether its roll-back, made
/// where it is sound, went through.
struct Judged {
  Verdict verdict = Verdict::NotOurs;
  bool torn = false;
  bool rolledBack = false;
};

Judged judgeAndRollBack(const fs::path& folder) {
  const fs::path journal = shared::theJournalIn(folder);
  const std::optional<JournalRecord> record = parseJournal(contents(journal), journal.filename().string());
  const std::optional<HeldFolder> held = test::reachFolder(folder);
  if (!record || !held) {
    ADD_FAILURE() << "no journal to judge in " << folder;
    return {};
  }
  const JournalReading reading = judgeJournal(*record, *held, ListedNames(*held));
  return {reading.verdict, reading.torn, reading.verdict == Verdict::Sound && rollBack(reading.files)};
}

// --- A journal names one slot's pair -------------------------------------

/// A journal's text and name, changed from a genuine one.
struct Changed {
  std::string text;
  std::string name;
};

struct NotAPair {
  std::string what;
  std::function<Changed(JournalRecord record, const std::string& name)> change;
  bool aJournal;

  friend void PrintTo(const NotAPair& c, std::ostream* out) { *out << c.what; }
};

/// An older save's journal of `files` (each a name, its hidden new and kept
/// files), whose old files stood where `existed`.
std::string olderText(const std::vector<std::vector<std::string>>& files, bool existed = true) {
  std::string text;
  for (const std::vector<std::string>& file : files) {
    text.append(existed ? "1" : "0").push_back('\0');
    for (const std::string& field : file) text.append(field).push_back('\0');
  }
  return text.append("end").append(1, '\0');
}

const std::vector<std::vector<std::string>> kOlderPair{
    {"1-S2.DAT", ".1-S2.DAT.tmp-4242-0", ".1-S2.DAT.old-4242-1"},
    {"1-C2.DAT", ".1-C2.DAT.tmp-4242-2", ".1-C2.DAT.old-4242-3"},
};

class AJournal : public testing::TestWithParam<NotAPair> {};

/// Told from its text and name alone: nothing it names exists here.
TEST_P(AJournal, NamesOneSlotsPairOrIsNoJournal) {
  test::TempFolder root;
  ASSERT_EQ(shared::savePair(root.path(), "old"), "saved");
  ASSERT_EQ(shared::savePair(root.path(), "new", kFirstRenamed), "stopped");
  const fs::path journal = shared::theJournalIn(root.path());
  const Changed changed = GetParam().change(shared::recordOf(journal), journal.filename().string());
  EXPECT_EQ(parseJournal(changed.text, changed.name).has_value(), GetParam().aJournal);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, AJournal,
    testing::Values(
        NotAPair{"as its save wrote it",
                 [](JournalRecord r, const std::string& name) { return Changed{shared::textOf(r), name}; }, true},
        NotAPair{"three files",
                 [](JournalRecord r, const std::string& name) {
                   r.files.push_back(r.files[0]);
                   return Changed{shared::textOf(r), name};
                 },
                 false},
        NotAPair{"one file",
                 [](JournalRecord r, const std::string& name) {
                   r.files.pop_back();
                   return Changed{shared::textOf(r), name};
                 },
                 false},
        NotAPair{"files that are no slot's",
                 [](JournalRecord r, const std::string& name) {
                   r.files[0].named = "A.DAT";
                   r.files[1].named = "B.DAT";
                   return Changed{shared::textOf(r), name};
                 },
                 false},
        NotAPair{"the files of two slots",
                 [](JournalRecord r, const std::string& name) {
                   r.files[1].named = "2-C2.DAT";
                   return Changed{shared::textOf(r), name};
                 },
                 false},
        NotAPair{"a path",
                 [](JournalRecord r, const std::string& name) {
                   r.files[0].named = "sub/1-S2.DAT";
                   return Changed{shared::textOf(r), name};
                 },
                 false},
        NotAPair{"longer than a journal of one pair can be",
                 [](JournalRecord r, const std::string& name) {
                   std::string text = shared::textOf(r);
                   text.resize(kLongestJournal + 1, '\0');
                   return Changed{text, name};
                 },
                 false},
        NotAPair{"at a name no journal has",
                 [](JournalRecord r, const std::string&) { return Changed{shared::textOf(r), "paired-save"}; },
                 false},
        NotAPair{"at an older save's journal name",
                 [](JournalRecord r, const std::string&) { return Changed{shared::textOf(r), ".paired-save-4242"}; },
                 false},
        NotAPair{"an older save's, at its name", [](JournalRecord, const std::string&) {
                   return Changed{olderText(kOlderPair), ".paired-save-4242"};
                 },
                 true},
        NotAPair{"an older save's, at a journal name of today",
                 [](JournalRecord, const std::string& name) { return Changed{olderText(kOlderPair), name}; }, false},
        NotAPair{"an older save's, at another save's id",
                 [](JournalRecord, const std::string&) {
                   return Changed{olderText(kOlderPair), ".paired-save-4243"};
                 },
                 false},
        NotAPair{"an older save's naming a full path",
                 [](JournalRecord, const std::string&) {
                   std::vector<std::vector<std::string>> files = kOlderPair;
                   files[0][0] = "/tmp/1-S2.DAT";
                   return Changed{olderText(files), ".paired-save-4242"};
                 },
                 false},
        NotAPair{"an older save's of three files",
                 [](JournalRecord, const std::string&) {
                   std::vector<std::vector<std::string>> files = kOlderPair;
                   files.push_back(files[0]);
                   return Changed{olderText(files), ".paired-save-4242"};
                 },
                 false}),
    test::NamedByWhat());

/// A new file keeps nothing, so its journal lists no kept name for it.
TEST(APairMadeAnew, IsJournalledWithNoKeptName) {
  test::TempFolder root;
  ASSERT_EQ(shared::savePair(root.path(), "new", kFirstNewInPlace), "stopped");
  const JournalRecord record = shared::recordOf(shared::theJournalIn(root.path()));
  ASSERT_EQ(record.files.size(), 2u);
  for (const RecordedFile& f : record.files) EXPECT_EQ(f.kept, "") << f.named;
}

// --- What stands at a name the save freed or never made ------------------

/// A save stopped part-way and the name, drawn from its journal, where
/// another user then puts something.
struct Stopped {
  std::string what;
  bool pairStood;
  int step;
  /// Whether a file of the pair is no longer the old one when it is judged.
  bool torn;
  /// The name; it may rewrite the journal at `journal` first.
  std::function<std::string(const fs::path& journal)> spot;

  friend void PrintTo(const Stopped& c, std::ostream* out) { *out << c.what; }
};

const std::vector<Stopped>& stoppedSaves() {
  static const std::vector<Stopped> all{
      {"the freed temporary name of a file put in place", true, kFirstRenamed, true,
       [](const fs::path& journal) { return shared::recordOf(journal).files[0].temporary; }},
      {"the freed temporary name of a new file put in place", false, kFirstNewInPlace, true,
       [](const fs::path& journal) { return shared::recordOf(journal).files[0].temporary; }},
      // A roll-back stopped after it put the first old file back.
      {"the freed temporary name of a file put back", true, kFirstRenamed, false,
       [](const fs::path& journal) {
         const RecordedFile first = shared::recordOf(journal).files[0];
         fs::rename(journal.parent_path() / first.kept, journal.parent_path() / first.named);
         return first.temporary;
       }},
      // As a save of today wrote it before a new file's journal field was
      // left empty.
      {"a kept name listed for a new file, which its save never makes", false, kFirstNewInPlace, true,
       [](const fs::path& journal) {
         JournalRecord record = shared::recordOf(journal);
         const std::string token = record.files[1].temporary.substr(record.files[1].temporary.size() - 16);
         record.files[1].kept = ".1-C2.DAT.old-" + token;
         rewrite(journal, shared::textOf(record));
         return record.files[1].kept;
       }},
  };
  return all;
}

class ASaveStoppedPartWay : public testing::TestWithParam<std::tuple<Stopped, shared::Obstacle>> {};

/// Root's save in root's sticky folder, stopped between its renames; another
/// user puts something at a name of the save that holds nothing of it. The
/// journal is still its save's: rolled back, from its kept files, to the
/// pair as it was, and what the other user put there stays as it stands.
TEST_P(ASaveStoppedPartWay, IsRolledBackWhateverStandsAtANameItFreedOrNeverMade) {
  const auto& [stopped, obstacle] = GetParam();
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  const fs::path outside = root.path() / "theirs";
  shared::folder(folder, shared::user(0), 01777);
  shared::folder(outside, test::secondUser(), 0755);
  if (stopped.pairStood) {
    ASSERT_EQ(shared::savePairAs(shared::user(0), folder, "old"), "saved");
  }
  ASSERT_EQ(shared::savePairAs(shared::user(0), folder, "new", stopped.step), "stopped");
  ASSERT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT new");
  const fs::path journal = shared::theJournalIn(folder);
  const std::string spot = stopped.spot(journal);
  obstacle.make(folder / spot, outside);
  const std::optional<shared::LockedFile> locked =
      obstacle.locked ? std::optional<shared::LockedFile>(std::in_place, folder / spot) : std::nullopt;
  const std::string before = shared::standing(folder / spot);

  const Judged judged = judgeAndRollBack(folder);
  EXPECT_EQ(judged.verdict, Verdict::Sound);
  EXPECT_EQ(judged.torn, stopped.torn);
  EXPECT_TRUE(judged.rolledBack);
  std::set<std::string> expected{spot, journal.filename().string()};
  if (stopped.pairStood) {
    EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
    EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");
    expected.insert({"1-S2.DAT", "1-C2.DAT"});
  }
  EXPECT_EQ(listing(folder), expected) << "the pair as it was, nothing else of its save";
  EXPECT_EQ(shared::standing(folder / spot), before);
  // A start that meets the journal again removes it, and its sweep leaves
  // what stands at the name too, as does every later start's.
  for (const int start : {1, 2}) {
    SCOPED_TRACE(start);
    EXPECT_EQ(shared::startIn(folder), "runs");
    expected.erase(journal.filename().string());
    EXPECT_EQ(listing(folder), expected);
    EXPECT_EQ(shared::standing(folder / spot), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Journals, ASaveStoppedPartWay,
                         testing::Combine(testing::ValuesIn(stoppedSaves()), testing::ValuesIn(shared::obstacles())),
                         [](const auto& info) {
                           return test::caseName(std::get<0>(info.param).what + " holding " +
                                                 std::get<1>(info.param).what);
                         });

// --- An older save's journal ---------------------------------------------

/// An older save's journal, its writer's and where it stands, and what the
/// next start by `starter` makes of it.
struct OlderJournal {
  std::string what;
  uid_t writer;
  mode_t folderMode;
  /// Whether the pair stood before the save, else it was made anew.
  bool pairStood;
  uid_t starter;
  bool rolledBack;

  friend void PrintTo(const OlderJournal& c, std::ostream* out) { *out << c.what; }
};

/// What an older save stopped after its first rename left, made by its
/// writer: the first new file in place (its old one kept), the second not.
void leaveOlderSave(const fs::path& folder, const OlderJournal& c) {
  const test::TestUser writer = shared::user(c.writer);
  shared::put(folder / "1-S2.DAT", "1-S2.DAT new", writer);
  shared::put(folder / ".1-C2.DAT.tmp-4242-2", "1-C2.DAT new", writer);
  if (c.pairStood) {
    shared::put(folder / ".1-S2.DAT.old-4242-1", "1-S2.DAT old", writer);
    shared::put(folder / "1-C2.DAT", "1-C2.DAT old", writer);
    fs::create_hard_link(folder / "1-C2.DAT", folder / ".1-C2.DAT.old-4242-3");
  }
  // A new file's kept name was drawn and written, and never made.
  shared::put(folder / ".paired-save-4242", olderText(kOlderPair, c.pairStood), writer);
}

/// The row's older save, left in a folder of its writer's with its mode.
class OlderSaveLeft : public testing::TestWithParam<OlderJournal> {
 protected:
  void SetUp() override {
    if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
    shared::folder(folder_, shared::user(GetParam().writer), GetParam().folderMode);
    leaveOlderSave(folder_, GetParam());
  }

  test::TempFolder root_;
  const fs::path folder_ = root_.path() / "shared";
};

class AnOlderSavesJournal : public OlderSaveLeft {};

/// Rolled back by its names where only its writer's save could have made
/// them, and that writer starts the program; elsewhere not acted on, its
/// pair shown torn by its names alone, and nothing it names touched.
TEST_P(AnOlderSavesJournal, IsRolledBackOnlyWhereItsNamesAreItsWritersOwn) {
  const OlderJournal& c = GetParam();
  const fs::path& folder = folder_;
  const std::string before = shared::standing(folder);

  const std::string judged = test::inAChild([&]() -> std::string {
    if (!test::become(shared::user(c.starter))) return "not that user";
    const fs::path journal = folder / ".paired-save-4242";
    const std::optional<JournalRecord> record = parseJournal(contents(journal), journal.filename().string());
    const std::optional<HeldFolder> held = test::reachFolder(folder);
    if (!record || !held) return "no journal";
    const JournalReading reading = judgeJournal(*record, *held, ListedNames(*held));
    return std::string(reading.verdict == Verdict::Sound ? "sound" : "not ours") +
           (reading.torn ? ", could have torn" : "");
  });
  // Its names alone show the pair torn, which is then not offered while it
  // stands so.
  EXPECT_EQ(judged, c.rolledBack ? "sound, could have torn" : "not ours, could have torn");
  shared::startIn(folder, shared::user(c.starter));
  if (!c.rolledBack) {
    EXPECT_EQ(shared::standing(folder), before);
    return;
  }
  std::set<std::string> pair;
  if (c.pairStood) pair = {"1-S2.DAT", "1-C2.DAT"};
  EXPECT_EQ(listing(folder), pair) << "nothing of the save is left";
  if (c.pairStood) {
    EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT old");
    EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT old");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Journals, AnOlderSavesJournal,
    testing::Values(
        OlderJournal{"root's own in root's 0755 folder", 0, 0755, true, 0, true},
        OlderJournal{"root's own pair made anew in root's 0755 folder", 0, 0755, false, 0, true},
        OlderJournal{"another user's own in their 0755 folder", test::secondUser().uid, 0755, true,
                     test::secondUser().uid, true},
        OlderJournal{"another user's, started by root", test::secondUser().uid, 0755, true, 0, false},
        OlderJournal{"root's own in root's 0777 folder", 0, 0777, true, 0, false},
        OlderJournal{"root's own in root's sticky folder", 0, 01777, true, 0, false},
        OlderJournal{"root's own pair made anew in root's sticky folder", 0, 01777, false, 0, false}),
    test::NamedByWhat());

/// What looks at the slot first once the mark goes.
struct FirstLook {
  std::string what;
  bool read;

  friend void PrintTo(const FirstLook& c, std::ostream* out) { *out << c.what; }
};

class AnOlderSavesJournalOverAWholeNewPair : public testing::TestWithParam<FirstLook> {};

/// This user's older journal over its whole new pair, its first kept file marked immutable so that no roll-back goes:
/// the slot is closed to every read and save, which writes nothing, until the mark goes; the next read or save then
/// puts the pair from before back first, and the save stands.
TEST_P(AnOlderSavesJournalOverAWholeNewPair, ClosesItsSlotUntilItsRollBackGoes) {
  test::TempFolder root;
  const fs::path folder = root.path() / "mine";
  const test::TestUser me = shared::user(::geteuid());
  shared::folder(folder, me, 0755);
  for (const std::string name : {"1-S2.DAT", "1-C2.DAT"}) shared::put(folder / name, name + " new", me);
  shared::put(folder / ".1-S2.DAT.old-4242-1", "1-S2.DAT old", me);
  shared::put(folder / ".1-C2.DAT.old-4242-3", "1-C2.DAT old", me);
  shared::put(folder / ".paired-save-4242", olderText(kOlderPair), me);
  std::optional<test::ImmutableMark> mark(std::in_place, folder / ".1-S2.DAT.old-4242-1");
  if (!mark->marked()) GTEST_SKIP() << "this file system keeps no immutable mark";
  FileSystem files(test::holdFolder(folder));
  const auto savePair = [&](const std::string& what) {
    try {
      files.holdReplacements();
      for (const std::string name : {"1-S2.DAT", "1-C2.DAT"}) {
        files.openOutput(name);
        files.write(name + " " + what);
        files.close();
      }
      files.replaceHeld();
    } catch (const RuntimeError& e) {
      files.closeAll();
      return "error " + std::to_string(e.number());
    }
    return std::string("saved");
  };
  EXPECT_FALSE(files.exists("1-S2.DAT"));
  EXPECT_EQ(savePair("newer"), "error 73");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT new") << "nothing written";
  try {
    files.remove("1-C2.DAT");
    ADD_FAILURE() << "a file of the closed slot was removed";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), error::kFileNotFound);
  }
  EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT new");
  EXPECT_TRUE(fs::exists(folder / ".paired-save-4242"));

  mark.reset();
  if (GetParam().read) {
    files.openInput("1-S2.DAT");
    EXPECT_EQ(files.readLine(), "1-S2.DAT old");
    files.closeAll();
  }
  EXPECT_EQ(savePair("newer"), "saved");
  EXPECT_EQ(listing(folder), (std::set<std::string>{"1-S2.DAT", "1-C2.DAT"}));
  EXPECT_EQ(contents(folder / "1-C2.DAT"), "1-C2.DAT newer");
}

INSTANTIATE_TEST_SUITE_P(Files, AnOlderSavesJournalOverAWholeNewPair,
                         testing::Values(FirstLook{"its next save", false}, FirstLook{"a read, then its save", true}),
                         test::NamedByWhat());

/// This user's older journal over its whole new pair, in his folder that his group may write, where its names may
/// mean what another user made: the slot is offered as it stands, its next save goes and removes the journal, and once
/// the folder keeps its names for him again no start undoes that save.
TEST(Files, AnOlderJournalInAFolderOthersMayChangeGoesWithTheNextSaveOfItsSlot) {
  test::TempFolder root;
  const fs::path folder = root.path() / "mine";
  const test::TestUser me = shared::user(::geteuid());
  shared::folder(folder, me, 0775);
  for (const std::string name : {"1-S2.DAT", "1-C2.DAT"}) shared::put(folder / name, name + " new", me);
  shared::put(folder / ".1-S2.DAT.old-4242-1", "1-S2.DAT old", me);
  shared::put(folder / ".1-C2.DAT.old-4242-3", "1-C2.DAT old", me);
  const fs::path journal = folder / ".paired-save-4242";
  shared::put(journal, olderText(kOlderPair), me);

  EXPECT_EQ(shared::startIn(folder),
            shared::stale(journal, {".1-S2.DAT.old-4242-1", ".1-C2.DAT.old-4242-3"}) + "\nruns");
  ASSERT_EQ(shared::savePair(folder, "later"), "saved");
  EXPECT_FALSE(fs::exists(journal));
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(shared::startIn(folder), "runs");
  EXPECT_EQ(contents(folder / "1-S2.DAT") + ", " + contents(folder / "1-C2.DAT"), "1-S2.DAT later, 1-C2.DAT later");
}

/// A writer's own older journal in a folder others may write, which no
/// program acts on: his pair, which his save could have torn, is left out,
/// and he is sent to the guide's fix by hand, given no rename, for its names
/// may mean what another user made since.
class AWritersOwnOlderJournal : public OlderSaveLeft {};

TEST_P(AWritersOwnOlderJournal, LeavesHisPairOutAndSendsHimToTheFixByHand) {
  const OlderJournal& c = GetParam();
  const fs::path& folder = folder_;
  const std::vector<std::string> pair{"1-S2.DAT", "1-C2.DAT"};
  const std::vector<std::string> beside =
      c.pairStood ? std::vector<std::string>{".1-S2.DAT.old-4242-1", ".1-C2.DAT.tmp-4242-2", ".1-C2.DAT.old-4242-3"}
                  : std::vector<std::string>{".1-C2.DAT.tmp-4242-2"};

  EXPECT_EQ(shared::meets(folder, shared::user(c.starter)),
            shared::stale(folder / ".paired-save-4242", beside, pair) + "\nleft out: 1-C2.DAT 1-S2.DAT\nruns");
  EXPECT_EQ(contents(folder / "1-S2.DAT"), "1-S2.DAT new") << "left as it stands";
}

INSTANTIATE_TEST_SUITE_P(
    Journals, AWritersOwnOlderJournal,
    testing::Values(OlderJournal{"root's own in root's 0777 folder", 0, 0777, true, 0, false},
                    OlderJournal{"root's own in root's sticky folder", 0, 01777, true, 0, false},
                    OlderJournal{"root's own pair made anew in root's sticky folder", 0, 01777, false, 0, false},
                    OlderJournal{"another user's own in their 0775 folder", test::secondUser().uid, 0775, true,
                                 test::secondUser().uid, false}),
    test::NamedByWhat());

}  // namespace
}  // namespace tarno::platform
