// The facilities' settings and the terms from outside: a scenario written by
// the fixture tool, opened in the editor by the headless tool, changed,
// saved and opened again; and a centred term too long to centre.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_fixture.hpp"
#include "support/tool_report.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::Report;
using test::reportOf;
using test::standsAt;

const std::string kOpenSystemEditor = "key 3\nkey 1\nkey 1\n";
const std::string kSaveAndReopen = "key 0\nkey 7\nkey 1\n" + kOpenSystemEditor;

class FacilitiesEndToEnd : public ::testing::Test {
 protected:
  void write(const std::string& settings = "") {
    ASSERT_EQ(test::fixtureInProcess("--dir '" + dir.path().string() + "' --slot 1 --adventurers 2 --party 2 --floors 3 " +
                                     settings)
                  .exitCode,
              0);
  }
  Report headless(const std::string& script) {
    const fs::path scriptFile = dir.path() / ".script";
    std::ofstream(scriptFile) << script;
    return reportOf(test::headlessInProcess("--dir '" + dir.path().string() + "' --script '" + scriptFile.string() + "'").out);
  }
  test::TempFolder dir;
};

TEST_F(FacilitiesEndToEnd, TheFixturesFacilities) {
  write();
  const Report shop = headless(kOpenSystemEditor + "key E\n");
  EXPECT_TRUE(standsAt(shop, 33, 2, "現在  40 %"));
  const Report inn = headless(kOpenSystemEditor + "key F\n");
  EXPECT_TRUE(standsAt(inn, 63, 14, " 100"));
  const Report temple = headless(kOpenSystemEditor + "key G\n");
  EXPECT_TRUE(standsAt(temple, 67, 5, "130"));
  const Report terms = headless(kOpenSystemEditor + "key H\n");
  EXPECT_TRUE(standsAt(terms, 42, 10, "小手"));
}

TEST_F(FacilitiesEndToEnd, ChangesStandAfterTheSaveAndTheReopening) {
  write();
  // The temple's rates of poison and the soul are stored in the part of
  // their cells above the fee, where they take seven digits with the fee.
  const Report r = headless(kOpenSystemEditor + "key E\nkey 7\nkey 3\nkey y\nkey F\nkey 8\nline 4.9\nkey 0\n" +
                            "key G\nkey 6\nline 0\nkey A\nline 160\nkey 0\nkey H\nkey 1\nline 酒場\nkey 0\n" +
                            kSaveAndReopen + "key H\n");
  EXPECT_TRUE(standsAt(r, 42, 1, "酒場"));
  const Report shop = headless(kOpenSystemEditor + "key E\n");
  EXPECT_TRUE(standsAt(shop, 33, 2, "現在  70 %"));
  const Report inn = headless(kOpenSystemEditor + "key F\n");
  EXPECT_TRUE(standsAt(inn, 63, 14, "   4"));
  const Report temple = headless(kOpenSystemEditor + "key G\n");
  EXPECT_TRUE(standsAt(temple, 47, 5, "   0"));
  EXPECT_TRUE(standsAt(temple, 67, 5, "  0"));
  EXPECT_TRUE(standsAt(temple, 47, 13, " 300"));
  EXPECT_TRUE(standsAt(temple, 67, 13, "160"));
}

}  // namespace
}  // namespace tarno
