// The folders of src/ drawn from their includes: calls go one way only, so no
// two folders include each other. The walk stands apart from the layer table
// it judges, so that a table that allowed both directions would still fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;

using Folder = std::string;
using Pair = std::pair<Folder, Folder>;

/// The folder of src/ a path inside it lies in: its first part, or nothing
/// for a file that lies in src/ itself.
Folder folderOf(const fs::path& relative) {
  return std::next(relative.begin()) == relative.end() ? Folder() : relative.begin()->string();
}

/// Every folder of `src` that one of its files includes a header of, keyed
/// by the including folder; every spelling of the directive counts.
std::map<Folder, std::set<Folder>> includedFolders(const fs::path& src) {
  static const std::regex directive(R"(^\s*(#|%:)\s*include\s*[<"]([^>"]+)[>"])");
  std::map<Folder, std::set<Folder>> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || (file.extension() != ".hpp" && file.extension() != ".cpp")) continue;
    const Folder from = folderOf(fs::relative(file, src));
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, match, directive)) continue;
      const Folder to = folderOf(fs::path(match[2].str()));
      if (!to.empty() && to != from && fs::is_directory(src / to)) includes[from].insert(to);
    }
  }
  return includes;
}

/// Each pair of folders of `src` that include each other, the lesser name first.
std::vector<Pair> foldersIncludingEachOther(const fs::path& src) {
  const std::map<Folder, std::set<Folder>> includes = includedFolders(src);
  std::vector<Pair> pairs;
  for (const auto& [from, targets] : includes) {
    for (const Folder& to : targets) {
      const auto back = includes.find(to);
      if (from < to && back != includes.end() && back->second.contains(from)) pairs.emplace_back(from, to);
    }
  }
  return pairs;
}

TEST(FolderPairs, NoFolderOfTheSourceIncludesOneThatIncludesItBack) {
  for (const auto& [one, other] : foldersIncludingEachOther(fs::path(TARNO_SOURCE_DIR) / "src")) {
    ADD_FAILURE() << "src/" << one << "/ and src/" << other << "/ include each other";
  }
}

/// A tree of a few folders whose files hold the include lines given.
class PlantedTree : public testing::Test {
 protected:
  void plant(const std::string& file, const std::string& line) {
    const fs::path path = folder_.path() / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::app) << line << "\n";
  }
  std::vector<Pair> pairs() { return foldersIncludingEachOther(folder_.path()); }

 private:
  test::TempFolder folder_;
};

TEST_F(PlantedTree, FindsAPairHoweverItsIncludesAreSpelt) {
  plant("party/gold.hpp", "#include \"ui/waits.hpp\"");
  plant("dungeon/walk.cpp", "  #  include <party/gold.hpp>");
  plant("party/gold.cpp", "%:include \"dungeon/walk.hpp\"");
  plant("ui/waits.hpp", "#include <vector>");
  EXPECT_EQ(pairs(), (std::vector<Pair>{{"dungeon", "party"}}));
}

TEST_F(PlantedTree, OneWayIncludesAndASubFolderOfTheSameFolderMakeNoPair) {
  plant("party/gold.hpp", "#include \"ui/waits.hpp\"");
  plant("dungeon/walk.cpp", "#include \"party/gold.hpp\"");
  plant("dungeon/camp/camp.cpp", "#include \"dungeon/walk.hpp\"");
  plant("dungeon/walk.hpp", "#include \"dungeon/camp/camp.hpp\"");
  plant("ui/waits.hpp", "#include <vector>");
  EXPECT_TRUE(pairs().empty());
}

}  // namespace
}  // namespace tarno
