// The include check judged from outside: a copy of one folder of the source
// with one include planted in it, however the include is spelt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "support/temp_folder.hpp"
#include "support/tool_run.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;

// One case of the check: which folder of src/ is copied, the line planted in it, and whether that
// line must be rejected. An empty line plants nothing.
struct Planted {
  const char* name;
  const char* folder;
  const char* line;
  bool forbidden;
  // GoogleTest finds this by argument-dependent lookup, so a failing case shows the spelling
  // instead of the raw bytes of the struct.
  friend void PrintTo(const Planted& planted, std::ostream* out) { *out << '"' << planted.line << '"'; }
};

class CheckLayersTest : public testing::TestWithParam<Planted> {
 protected:
  /// Runs the check over a copy of the folder of src/ holding `planted.cpp`
  /// with the line.
  test::ToolRun checkWith(const std::string& folder, const std::string& line) {
    const fs::path src = folder_.path() / "src";
    fs::create_directories(src);
    // Only this one folder is copied, so the header a planted line names need not stand in the
    // copy. The options allow no overwriting: a second call for the same folder in one test would
    // throw.
    fs::copy(fs::path(TARNO_SOURCE_DIR) / "src" / folder, src / folder, fs::copy_options::recursive);
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the script reads it.
    if (!line.empty()) std::ofstream(src / folder / "planted.cpp") << line << "\n";
    return test::runCommand("bash '" TARNO_SOURCE_DIR "/scripts/check-layers.sh' '" + src.string() + "' 2>&1");
  }

 private:
  test::TempFolder folder_;
};

TEST_P(CheckLayersTest, FindsTheForbiddenIncludeHoweverItIsSpelt) {
  const test::ToolRun run = checkWith(GetParam().folder, GetParam().line);
  if (GetParam().forbidden) {
    // Exactly 1 is expected, not just any failure: bash ends with 127 when it cannot find the
    // script.
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("src/" + std::string(GetParam().folder) + "/planted.cpp:1: includes"), std::string::npos)
        << run.out;
  } else {
    EXPECT_EQ(run.exitCode, 0) << run.out;
  }
}

// The first case is the baseline: ui passes as it stands, so a finding in another ui case comes
// from the planted line. GoogleTest needs the case names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Spellings, CheckLayersTest,
    testing::Values(Planted{"NothingPlanted", "ui", "", false},
                    Planted{"Plain", "ui", "#include \"editor/frame.hpp\"", true},
                    Planted{"BlanksAfterTheHash", "ui", "#  include \"editor/frame.hpp\"", true},
                    Planted{"Indented", "ui", "  #include \"editor/frame.hpp\"", true},
                    Planted{"Tabs", "ui", "\t#\tinclude\t\"editor/frame.hpp\"", true},
                    Planted{"Digraph", "ui", "%:include \"editor/frame.hpp\"", true},
                    Planted{"AngleBrackets", "ui", "#include <battle/fight.hpp>", true},
                    Planted{"AngleBracketsNoBlank", "ui", "#  include<battle/fight.hpp>", true},
                    Planted{"SdlHeader", "ui", "# include <SDL.h>", true},
                    Planted{"LowerLayer", "ui", "  #  include \"data/tables.hpp\"", false},
                    Planted{"SystemHeader", "ui", "#  include <sys/stat.h>", false},
                    Planted{"PartyIncludesASubsystem", "party", "#include \"battle/fight.hpp\"", true},
                    Planted{"PartyIncludesTheShell", "party", "#include \"shell/town_hub.hpp\"", true},
                    Planted{"PartyIncludesTheScreenParts", "party", "#include \"ui/waits.hpp\"", false},
                    Planted{"SubsystemIncludesTheShell", "dungeon", "#include \"shell/town_hub.hpp\"", true},
                    Planted{"ShellEntersASubsystem", "shell", "#include \"dungeon/walk.hpp\"", false}),
    [](const testing::TestParamInfo<Planted>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarno
