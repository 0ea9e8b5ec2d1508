// A pair that another user's save left torn, which this user's start
// leaves out: every reader of the file system finds its files as the slot
// grid does, by any case of their names, and no save or removal reaches
// them, while a whole pair beside it reads as ever.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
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

TEST(ALeftOutPair, IsLeftOutByEveryReaderWhateverTheCase) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  test::TempFolder root;
  const fs::path folder = root.path() / "shared";
  shared::folder(folder, shared::user(0), 01777);
  ASSERT_EQ(shared::savePairAs(test::secondUser(), folder, "old"), "saved");
  ASSERT_EQ(shared::savePairAs(test::secondUser(), folder, "new", shared::kFirstRenamed), "stopped");
  // A whole pair of another slot beside it.
  for (const char* name : {"2-S2.DAT", "2-C2.DAT"}) shared::put(folder / name, "whole", test::secondUser());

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
      // The sticky folder keeps the writer's files from this user's save
      // and removal as well.
      {"openOutput",
       [](FileSystem& files, const std::string& name) { return errorOf([&] { files.openOutput(name); }, "opened"); },
       "error 73", "error 73"},
      {"remove",
       [](FileSystem& files, const std::string& name) { return errorOf([&] { files.remove(name); }, "removed"); },
       "error 63", "error 70"},
  };
  for (const ReaderCase& c : cases) {
    for (const auto& [name, expected] : {std::pair<std::string, std::string>{"1-S2.DAT", c.leftOut},
                                         {"1-c2.dat", c.leftOut},
                                         {"2-S2.DAT", c.whole}}) {
      SCOPED_TRACE(c.what + " " + name);
      const std::string found = test::inAChild([&]() -> std::string {
        if (!test::become(test::thirdUser())) return "not that user";
        FileSystem files(test::holdFolder(folder));
        return c.read(files, name);
      });
      EXPECT_EQ(found, expected);
    }
  }
  EXPECT_EQ(shared::contents(folder / "1-S2.DAT"), "1-S2.DAT new") << "still torn, for its writer to put back";
}

}  // namespace
}  // namespace tarno::platform
