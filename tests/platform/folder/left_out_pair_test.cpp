// A pair that this user's own save left torn, which his start leaves out
// (a journal that no start rolls back, its kept file a copy since): every
// reader of the file system finds its files as the slot grid does, by any
// case of their names, and no save or removal reaches them, while a pair
// that another user's save left torn, like a whole pair beside it, reads as
// ever, for its writer's own start to put back.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/error.hpp"
#include "platform/files.hpp"
#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

/// What a reader makes of the file `name`: what it found, or its error.
using Reader = std::function<std::string(FileSystem& files, const std::string& name)>;

/// "error N" where `act` raises error N, else `done`.
std::string errorOf(const std::function<void()>& act, const std::string& done) {
  try {
    act();
  } catch (const RuntimeError& e) {
    return "error " + std::to_string(e.number());
  }
  return done;
}

struct ReaderCase {
  std::string what;
  Reader read;
  std::string leftOut;
  std::string whole;
};

/// A folder the readers look in, and whether the name they read there is
/// left out.
struct Place {
  fs::path folder;
  bool leftOut;
};

TEST(ALeftOutPair, IsLeftOutByEveryReaderWhateverTheCase) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const test::TestUser me = test::thirdUser();
  test::TempFolder root;
  // The second user's save, stopped with its pair torn: nothing to this user.
  const fs::path others = root.path() / "shared";
  // This user's save, stopped with its pair torn, whose kept file was then
  // replaced by a copy: no start rolls it back, and the pair stays out.
  const fs::path own = root.path() / "own";
  for (const auto& [folder, writer] : {std::pair{others, test::secondUser()}, std::pair{own, me}}) {
    shared::folder(folder, shared::user(0), 01777);
    ASSERT_EQ(shared::savePairAs(writer, folder, "old"), "saved");
    ASSERT_EQ(shared::savePairAs(writer, folder, "new", shared::kFirstRenamed), "stopped");
    // A whole pair of another slot beside it.
    for (const char* name : {"2-S2.DAT", "2-C2.DAT"}) shared::put(folder / name, "whole", test::secondUser());
  }
  const fs::path journal = shared::theJournalIn(own);
  const JournalRecord record = shared::recordOf(journal);
  ASSERT_EQ(record.files.size(), 2u);
  shared::put(own / "copy", shared::contents(own / record.files[0].kept), me);
  fs::rename(own / "copy", own / record.files[0].kept);
  ASSERT_EQ(shared::meets(own, me),
            shared::stale(journal, {record.files[0].kept, record.files[1].temporary, record.files[1].kept},
                          {"1-S2.DAT", "1-C2.DAT"}) +
                "\nleft out: 1-C2.DAT 1-S2.DAT\nruns");
  ASSERT_EQ(shared::meets(others, me), "left out:\nruns");

  const std::vector<ReaderCase> cases{
      {"openExisting",
       [](FileSystem& files, const std::string& name) { return errorOf([&] { files.openExisting(name); }, "read"); },
       "error 63", "read"},
      {"exists", [](FileSystem& files, const std::string& name) { return files.exists(name) ? "there" : "missing"; },
       "missing", "there"},
      {"openInput",
       [](FileSystem& files, const std::string& name) { return errorOf([&] { files.openInput(name); }, "read"); },
       "error 63", "read"},
      {"existAmong",
       [](FileSystem& files, const std::string& name) {
         const Presence found = files.existAmong(std::vector<std::string>{name}).front();
         return found == Presence::LeftOut ? "left out" : found == Presence::Present ? "present" : "missing";
       },
       "left out", "present"},
      // A pair left out is closed to this user's save and removal; the
      // sticky folder keeps the second user's files from them as well.
      {"openOutput",
       [](FileSystem& files, const std::string& name) { return errorOf([&] { files.openOutput(name); }, "opened"); },
       "error 73", "error 73"},
      // The slot's system file read first, as a run does before it removes a file of the slot.
      {"remove",
       [](FileSystem& files, const std::string& name) {
         (void)errorOf([&] { files.openInput(std::string(1, name[0]) + "-S2.DAT"); }, "read");
         files.closeAll();
         return errorOf([&] { files.remove(name); }, "removed");
       },
       "error 63", "error 70"},
  };
  for (const ReaderCase& c : cases) {
    for (const auto& [place, name] : {std::pair<Place, std::string>{{own, true}, "1-S2.DAT"},
                                      {{own, true}, "1-c2.dat"},
                                      {{own, false}, "2-S2.DAT"},
                                      {{others, false}, "1-S2.DAT"},
                                      {{others, false}, "1-c2.dat"},
                                      {{others, false}, "2-S2.DAT"}}) {
      SCOPED_TRACE(c.what + " " + (place.folder / name).string());
      const std::string found = test::inAChild([&]() -> std::string {
        if (!test::become(me)) return "not that user";
        FileSystem files(test::holdFolder(place.folder));
        return c.read(files, name);
      });
      EXPECT_EQ(found, place.leftOut ? c.leftOut : c.whole);
    }
  }
  EXPECT_EQ(shared::contents(own / "1-S2.DAT"), "1-S2.DAT new") << "still torn, for this user to put back by hand";
  EXPECT_EQ(shared::contents(others / "1-S2.DAT"), "1-S2.DAT new") << "still torn, for its writer to put back";
  EXPECT_EQ(shared::startIn(others, test::secondUser()), "runs");
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
    EXPECT_EQ(shared::contents(others / name), std::string(name) + " old");
  }
}

}  // namespace
}  // namespace tarno::platform
