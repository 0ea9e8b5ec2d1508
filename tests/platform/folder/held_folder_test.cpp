// A rename that replaces nothing, on a host that has one and on one that
// does it by a second name and a removal (NFS).

#include "platform/folder/held_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::platform {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// What stands at `at`, its link not followed.
std::string standing(const fs::path& at) {
  if (fs::is_symlink(at)) return "a link to " + fs::read_symlink(at).string();
  if (fs::is_directory(at)) return "a folder";
  if (!fs::exists(at)) return "nothing";
  return "a file holding " + contents(at) + ", names: " + std::to_string(fs::hard_link_count(at));
}

std::set<std::string> listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

/// What stands at the new name before the rename.
struct AtNewName {
  const char* what;
  std::function<void(const fs::path&)> make;
};

/// The file takes the new name only where nothing stands there, and then
/// has that one name; anything standing there, a link leading nowhere
/// included, stays as it was, and so does the file.
TEST(HeldFolder, ARenameThatReplacesNothingLeavesWhatStandsAtTheName) {
  const std::vector<AtNewName> cases{
      {"nothing", [](const fs::path&) {}},
      {"a file", [](const fs::path& at) { std::ofstream(at) << "theirs"; }},
      {"a link leading nowhere", [](const fs::path& at) { fs::create_symlink("nowhere", at); }},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
  };
  for (const bool byLinking : {false, true}) {
    for (const AtNewName& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (byLinking ? ", by a second name" : ""));
      test::TempFolder folder;
      std::ofstream(folder.path() / "from") << "mine";
      c.make(folder.path() / "to");
      const std::string before = standing(folder.path() / "to");
      const bool free = before == "nothing";
      HeldFolder held = test::reachFolder(folder.path());
      held.renameByLinking(byLinking);
      int between = 0;
      const bool renamed = held.renameNoReplace("from", "to", [&] {
        ++between;
        // The file has both names for a moment.
        EXPECT_EQ(fs::hard_link_count(folder.path() / "to"), 2u);
      });
      const int error = errno;
      EXPECT_EQ(renamed, free);
      EXPECT_EQ(between, byLinking && free ? 1 : 0);
      if (free) {
        EXPECT_EQ(listing(folder.path()), std::set<std::string>{"to"});
        EXPECT_EQ(standing(folder.path() / "to"), "a file holding mine, names: 1");
        continue;
      }
      EXPECT_EQ(error, EEXIST);
      EXPECT_EQ(listing(folder.path()), (std::set<std::string>{"from", "to"}));
      EXPECT_EQ(standing(folder.path() / "from"), "a file holding mine, names: 1");
      EXPECT_EQ(standing(folder.path() / "to"), before);
    }
  }
}

}  // namespace
}  // namespace tarno::platform
