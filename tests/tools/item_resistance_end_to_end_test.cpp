// The item editor's element resistances from outside: a scenario written by
// the fixture tool, opened in the editor by the headless tool, an element
// switched on and its cuts set, saved and opened again.

#include <gtest/gtest.h>

#include <string>

#include "support/editor_scenario.hpp"
#include "support/tool_report.hpp"

namespace tarno {
namespace {

using test::Report;
using test::standsAt;

const std::string kItemEditor = "key 3\nkey 1\nkey 4\n";
const std::string kItem2 = "click 60 27\n";
const std::string kItem3 = "click 60 45\n";
const std::string kSaveAndReopen = "key 0\nkey 7\nkey 1\n" + kItemEditor;

class ItemResistanceEndToEnd : public ::testing::Test {
 protected:
  Report run(const std::string& script) {
    EXPECT_EQ(scenario.write(test::kSmallScenario), 0);
    return scenario.headless(kItemEditor + script);
  }
  test::EditorScenario scenario;
};

TEST_F(ItemResistanceEndToEnd, TheFireScreensCutsStandAfterASave) {
  const Report r = run(kItem2 + "key K\nkey 2\nkey 5\nkey 1\nline 0\nline 30\nkey 4\nclick 210 180\nkey 0\n" +
                       kSaveAndReopen + kItem2);
  EXPECT_TRUE(standsAt(r, 45, 16, " 30%100%(- 5)0"));
}

TEST_F(ItemResistanceEndToEnd, TheBreathChanceForEveryItemLeavesTheBrokenItemAndAQueuedKeyLeaves) {
  const Report r = run(kItem2 + "key K\nkey 2\nclick 300 80\nclick 170 150\nkey 0\nclick 60 230\n" + kSaveAndReopen +
                       kItem3 + "key K\nkey 2\n");
  EXPECT_TRUE(standsAt(r, 4, 0, "火炎レジスト"));
  EXPECT_TRUE(standsAt(r, 64, 4, "現在は   1 %"));
}

TEST_F(ItemResistanceEndToEnd, ASwitchedOffElementKeepsItsValues) {
  const Report r = run(kItem2 + "key K\nkey 2\nkey 2\nline 80\nkey 0\nkey K\nkey 2\n" + kSaveAndReopen + kItem2 +
                       "key K\nkey 2\n");
  EXPECT_TRUE(standsAt(r, 64, 7, "現在は  80 %"));
}

}  // namespace
}  // namespace tarno
