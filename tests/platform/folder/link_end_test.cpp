// A link's end: a user's own link, in a folder of theirs, into a folder
// that others may change leads neither a save nor a recovery there, so
// what another user puts at a name in that folder is never taken for what
// a save made.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/folder/shared_folder.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

using shared::contents;
using shared::listing;

/// The text of an older save's journal of slot 1's pair whose files both
/// stood, its hidden names carrying the process id 4242.
std::string olderJournalOfSlotOne() {
  std::string text;
  for (const std::string name : {"1-S2.DAT", "1-C2.DAT"}) {
    for (const std::string& field : {std::string("1"), name, "." + name + ".tmp-4242-0", "." + name + ".old-4242-1"}) {
      text.append(field).push_back('\0');
    }
  }
  return text.append("end").append(1, '\0');
}

/// This user's folder D, whose links lead the pair into a sticky folder S
/// that every user may write.
struct PairLinkedIntoASharedFolder {
  test::TempFolder root;
  fs::path mine = root.path() / "D";
  fs::path shared = root.path() / "S";

  PairLinkedIntoASharedFolder() {
    shared::folder(mine, shared::user(::geteuid()), 0755);
    shared::folder(shared, shared::user(0), 01777);
    for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
      shared::put(shared / name, std::string(name) + " old", shared::user(::geteuid()));
      shared::link(fs::path("../S") / name, mine / name, shared::user(::geteuid()));
    }
  }
};

TEST(ALinkIntoAFolderOthersMayWrite, TakesNoSaveThere) {
  const PairLinkedIntoASharedFolder at;
  const std::set<std::string> before = listing(at.shared);
  EXPECT_NE(shared::savePair(at.mine, "new"), "saved");
  EXPECT_EQ(contents(at.shared / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(contents(at.shared / "1-C2.DAT"), "1-C2.DAT old");
  EXPECT_EQ(listing(at.shared), before);
  EXPECT_TRUE(shared::journalsIn(at.mine).empty());
}

/// An older save's journal of this user's, in their own folder, once named
/// the pair through the links; another user then puts a file of his at the
/// kept name it gives, in the shared folder. Rolling the journal back by
/// its names would put his file in place of this user's.
TEST(ALinkIntoAFolderOthersMayWrite, LeadsNoOlderJournalsRollBackThere) {
  if (!test::whyNoAnotherUser().empty()) GTEST_SKIP() << test::whyNoAnotherUser();
  const PairLinkedIntoASharedFolder at;
  shared::put(at.mine / ".paired-save-4242", olderJournalOfSlotOne(), shared::user(::geteuid()), 0600);
  const fs::path planted = at.shared / ".1-S2.DAT.old-4242-1";
  ASSERT_EQ(test::inAChild([&]() -> std::string {
              if (!test::becomeAnotherUser()) return "not another user";
              std::ofstream(planted, std::ios::binary) << "his";
              return fs::exists(planted) ? "made" : "not made";
            }),
            "made");

  const std::string said = shared::startIn(at.mine);
  EXPECT_TRUE(said.ends_with("runs")) << said;
  EXPECT_EQ(contents(at.shared / "1-S2.DAT"), "1-S2.DAT old");
  EXPECT_EQ(contents(at.shared / "1-C2.DAT"), "1-C2.DAT old");
  EXPECT_EQ(contents(planted), "his");
}

}  // namespace
}  // namespace tarno::platform
