// The cell-name check judged from outside: a folder holding one planted file,
// in a subsystem or among the cell headers.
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
  const char* file;  ///< where under src/
  const char* text;
  const char* offence;  ///< what the check prints, or "" when it passes
  friend void PrintTo(const Planted& planted, std::ostream* out) { *out << '"' << planted.text << '"'; }
};

class CheckCellNamesTest : public testing::TestWithParam<Planted> {
 protected:
  test::ToolRun checkWith(const Planted& planted) {
    const fs::path file = folder_.path() / "src" / planted.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << planted.text;
    return test::runCommand("bash '" TARNO_SOURCE_DIR "/scripts/check-cell-names.sh' '" +
                            (folder_.path() / "src").string() + "' 2>&1");
  }

 private:
  test::TempFolder folder_;
};

TEST_P(CheckCellNamesTest, FindsEachCellNamedApart) {
  const Planted& planted = GetParam();
  const test::ToolRun run = checkWith(planted);
  if (*planted.offence != '\0') {
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find(planted.offence), std::string::npos) << run.out;
  } else {
    EXPECT_EQ(run.exitCode, 0) << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Offences, CheckCellNamesTest,
    testing::Values(
        Planted{"NamedCell", "ui/planted.cpp", "int a = ParameterBlock(pb::kRoute);\n", ""},
        Planted{"BareNumber", "ui/planted.cpp", "int a = ParameterBlock(5);\n",
                "src/ui/planted.cpp:1: subscripts a shared table with a bare number: int a = ParameterBlock(5);"},
        Planted{"BareNumberAfterACall", "battle/planted.cpp", "\n  x = MemberState(memberRow(t, slot), 3);\n",
                "src/battle/planted.cpp:2: subscripts a shared table with a bare number: x = MemberState("},
        Planted{"BareNumberAfterJapaneseText", "ui/planted.cpp", "auto s = \"ア\"; int v = ItemTable(7, i);\n",
                "src/ui/planted.cpp:1: subscripts a shared table with a bare number"},
        Planted{"NumberInAComment", "ui/planted.cpp", "int a = ParameterBlock(n);  // ParameterBlock(5)\n", ""},
        Planted{"AnotherTableName", "ui/planted.cpp", "int a = MyParameterBlock(5);\n", ""},
        Planted{"LocalName", "town/planted.cpp", "constexpr int kHp = 4;\nint c = PartySlotStats(p, kHp);\n",
                "src/town/planted.cpp:2: gives a cell the local name kHp"},
        Planted{"LocalNameInAnExpression", "town/planted.cpp",
                "constexpr std::size_t kRow = 12;\nint d = ItemTable(i, kRow + 1);\n",
                "src/town/planted.cpp:2: gives a cell the local name kRow"},
        Planted{"LocalNameNamingTheRowOnly", "town/planted.cpp", "constexpr int kRow = 12;\nint e = ItemTable(kRow, j);\n",
                ""},
        Planted{"BareNumberInTheCellHeaders", "data/fields/planted.hpp", "int a = ParameterBlock(5);\n", ""},
        Planted{"LocalNameInTheCellHeaders", "data/parameter_block.hpp",
                "constexpr int kX = 1;\nint b = ParameterBlock(kX);\n", ""}),
    [](const testing::TestParamInfo<Planted>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarno
