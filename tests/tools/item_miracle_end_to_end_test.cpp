// An item's special power and its breaking from outside: a scenario written
// by the fixture tool, item 2 changed in the editor by the headless tool,
// saved, opened again and read back from the files.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/fields/items.hpp"
#include "support/editor_scenario.hpp"
#include "support/tool_report.hpp"

namespace tarno {
namespace {

namespace items = data::items;
using test::hasGraphicText;
using test::Report;
using test::standsAt;
using test::textAt;

const std::string kItemTwo = "key 3\nkey 1\nkey 4\nclick 60 27\n";
// Ends on item 2 again, so the final screen shows what was loaded from the files. It is built from
// kItemTwo and must stay defined after it.
const std::string kSaveAndReopen = "key 0\nkey 7\nkey 1\n" + kItemTwo;

// A test calls write first, then headless as often as it likes. Each script starts with item 2
// being opened, so a test's own keys begin on that item's screen.
class ItemMiracleEndToEnd : public ::testing::Test {
 protected:
  // Returns void because ASSERT_EQ leaves the function with a plain return.
  void write(const std::string& settings) { ASSERT_EQ(scenario.write(test::kSmallScenario + " " + settings), 0); }
  Report headless(const std::string& script) { return scenario.headless(kItemTwo + script); }

  std::unique_ptr<data::Tables> readBack() const { return scenario.readBack(); }

  test::EditorScenario scenario;
};

TEST_F(ItemMiracleEndToEnd, TheMiracleScreen) {
  write("");
  const Report r = headless("key H\n");
  EXPECT_TRUE(textAt(r, 0, 7, "8   本人の年齢を若返らせる"));
  EXPECT_TRUE(textAt(r, 40, 0, "J   戦士になる (スキル１つ)"));
  EXPECT_TRUE(textAt(r, 40, 18, "@   本人を死亡させる"));
  EXPECT_TRUE(textAt(r, 11, 22, "特殊能力を使うとどの奇跡が行えますか ?"));
  EXPECT_TRUE(textAt(r, 52, 22, "0   なし"));
  EXPECT_TRUE(textAt(r, 68, 22, "現在は なし"));
  EXPECT_TRUE(hasGraphicText(r, "0 338 1x1 13 /   装備状況による効果の有無"));

  // None of these keys is taken: the question still stands and the value is still none.
  const Report refused = headless("key H\nkey 1\nkey 6\nkey Z\n");
  EXPECT_TRUE(textAt(refused, 68, 22, "現在は なし"));
  EXPECT_TRUE(textAt(refused, 11, 22, "特殊能力を使うとどの奇跡が行えますか ?"));

  // C is miracle 12, and taking it leads back to the item's screen.
  const Report taken = headless("key H\nkey C\n");
  EXPECT_TRUE(standsAt(taken, 45, 12, " 12 0"));
}

TEST_F(ItemMiracleEndToEnd, SpellsInSchoolsRefuseTheClasses) {
  write("--set SystemSettings,72=1");
  const Report r = headless("key H\nkey J\n");
  EXPECT_TRUE(hasGraphicText(r, "40 364 1x1 7 呪文に系統がある場合はクラスは変更できません"));
  EXPECT_TRUE(textAt(r, 68, 22, "現在は なし"));
  // The same setting leaves the miracles that change no class open: @ is still taken, as 37.
  const Report dies = headless("key H\nkey @\n");
  EXPECT_TRUE(standsAt(dies, 45, 12, " 37 0"));
}

TEST_F(ItemMiracleEndToEnd, BreakingStandsAfterTheSave) {
  // Gives item 3 a name, by which the item's screen can show it as what remains after breaking.
  write("--set ItemNames,3,0=乙");
  // -0.5 lies below the range, so the question is asked again.
  const Report asked = headless("key I\nline -0.5\n");
  EXPECT_TRUE(textAt(asked, 19, 23, "Input 0 - 100"));
  EXPECT_TRUE(standsAt(asked, 11, 21, "特殊能力使用時に壊れる確率はいくつですか ?"));

  const Report list = headless("key J\n");
  EXPECT_TRUE(textAt(list, 13, 22, "破壊後にはどのアイテムになりますか ?"));
  EXPECT_TRUE(standsAt(list, 2, 22, "取り消し"));
  EXPECT_TRUE(textAt(list, 56, 22, "次のページを見る"));
  EXPECT_TRUE(textAt(list, 15, 23, "（キーボード入力はできません）"));

  // The refused -0.5 changes nothing and the next line answers the same question. 99.9 loses its
  // fraction and is kept as 99, not rounded to 100. The click picks item 3 from the list.
  const Report r =
      headless("key H\nkey C\nkey I\nline -0.5\nline 99.9\nkey J\nclick 60 45\n" + kSaveAndReopen);
  EXPECT_TRUE(standsAt(r, 45, 12, " 12 0"));
  EXPECT_TRUE(standsAt(r, 45, 13, " 99  %"));
  EXPECT_TRUE(standsAt(r, 45, 14, "乙"));
  // Reads the files without the editor, so a value that the screen merely shows correctly is not
  // enough.
  const auto t = readBack();
  EXPECT_EQ(items::miracle(*t, 2), 12);
  EXPECT_EQ(items::powerBreakChance(*t, 2), 99);
  EXPECT_EQ(items::followOnItem(*t, 2), 3);
}

}  // namespace
}  // namespace tarno
