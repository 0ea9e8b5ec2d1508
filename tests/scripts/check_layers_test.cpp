// The include check judged from outside: a copy of the shared screen parts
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

struct Planted {
  const char* name;
  const char* line;
  bool forbidden;
  friend void PrintTo(const Planted& planted, std::ostream* out) { *out << '"' << planted.line << '"'; }
};

class CheckLayersTest : public testing::TestWithParam<Planted> {
 protected:
  /// Runs the check over a copy of src/ui/ holding `planted.cpp` with the line.
  test::ToolRun checkWith(const std::string& line) {
    const fs::path src = folder_.path() / "src";
    fs::create_directories(src);
    fs::copy(fs::path(TARNO_SOURCE_DIR) / "src" / "ui", src / "ui", fs::copy_options::recursive);
    if (!line.empty()) std::ofstream(src / "ui" / "planted.cpp") << line << "\n";
    return test::runCommand("bash '" TARNO_SOURCE_DIR "/scripts/check-layers.sh' '" + src.string() + "' 2>&1");
  }

 private:
  test::TempFolder folder_;
};

TEST_P(CheckLayersTest, FindsTheForbiddenIncludeHoweverItIsSpelt) {
  const test::ToolRun run = checkWith(GetParam().line);
  if (GetParam().forbidden) {
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("src/ui/planted.cpp:1: includes"), std::string::npos) << run.out;
  } else {
    EXPECT_EQ(run.exitCode, 0) << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, CheckLayersTest,
    testing::Values(Planted{"NothingPlanted", "", false},
                    Planted{"Plain", "#include \"editor/frame.hpp\"", true},
                    Planted{"BlanksAfterTheHash", "#  include \"editor/frame.hpp\"", true},
                    Planted{"Indented", "  #include \"editor/frame.hpp\"", true},
                    Planted{"Tabs", "\t#\tinclude\t\"editor/frame.hpp\"", true},
                    Planted{"Digraph", "%:include \"editor/frame.hpp\"", true},
                    Planted{"AngleBrackets", "#include <battle/fight.hpp>", true},
                    Planted{"AngleBracketsNoBlank", "#  include<battle/fight.hpp>", true},
                    Planted{"SdlHeader", "# include <SDL.h>", true},
                    Planted{"LowerLayer", "  #  include \"data/tables.hpp\"", false},
                    Planted{"SystemHeader", "#  include <sys/stat.h>", false}),
    [](const testing::TestParamInfo<Planted>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarno
