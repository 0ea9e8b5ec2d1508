// An item's nullifications from outside: a scenario written by the fixture
// tool, item 2's spell, status, corrosion and critical-hit nullifications
// changed in the editor by the headless tool, saved, opened again and read
// back from the files.

#include <gtest/gtest.h>

#include <string>

#include "data/fields/item_protections.hpp"
#include "support/editor_scenario.hpp"
#include "support/tool_report.hpp"

namespace tarno {
namespace {

namespace items = data::items;
using test::Report;
using test::standsAt;
using test::textAt;

const std::string kItemTwo = "key 3\nkey 1\nkey 4\nclick 60 27\n";
const std::string kSaveAndReopen = "key 0\nkey 7\nkey 1\n" + kItemTwo;
// Spell 1 gets a name to be listed under, and the monster table field starts at 1500, which the
// corrosion screen shows as 100 %.
const std::string kHealing = "--set SpellTable,1,0=1001 --set SpellNames,1=ヒール --set MonsterTable,1,25=1500";

// Every headless call plays its script from the opening of item 2, so the one-line checks below
// repeat the whole way to their screen.
class ItemNullificationEndToEnd : public ::testing::Test {
 protected:
  void write(const std::string& settings) { ASSERT_EQ(scenario.write(test::kSmallScenario + " " + settings), 0); }
  Report headless(const std::string& script) { return scenario.headless(kItemTwo + script); }

  test::EditorScenario scenario;
};

TEST_F(ItemNullificationEndToEnd, TheSpellNullificationScreens) {
  write(kHealing);
  const Report r = headless("key K\nkey 1\n");
  EXPECT_TRUE(textAt(r, 30, 5, "どちらを変更しますか ?"));
  EXPECT_TRUE(textAt(r, 21, 9, "1   呪文全般の無効化確率"));
  EXPECT_TRUE(textAt(r, 60, 9, "現在 0%"));
  EXPECT_TRUE(textAt(r, 21, 13, "2   特定の呪文の完全無効化"));
  EXPECT_TRUE(textAt(r, 60, 13, "現在 なし"));
  EXPECT_TRUE(textAt(r, 21, 21, "0   戻る"));

  const Report rate = headless("key K\nkey 1\nkey 1\n");
  EXPECT_TRUE(textAt(rate, 15, 2, "どのくらいの確率で呪文を無効化しますか ?"));
  EXPECT_TRUE(textAt(rate, 29, 6, "Input 0 - 100"));
  // An accepted chance returns to the spell menu, which shows it at once; key 0 then leads back to
  // the item's screen.
  EXPECT_TRUE(textAt(headless("key K\nkey 1\nkey 1\nline 49\n"), 60, 9, "現在  49 %"));
  EXPECT_TRUE(standsAt(headless("key K\nkey 1\nkey 1\nline 49\nkey 0\n"), 45, 15, " 49%"));

  const Report spells = headless("key K\nkey 1\nkey 2\n");
  EXPECT_TRUE(textAt(spells, 2, 22, "どの呪文を無効化しますか ?"));
  EXPECT_TRUE(textAt(spells, 1, 1, "ヒール"));
  EXPECT_TRUE(textAt(spells, 10, 23, "現在はなし"));
  EXPECT_TRUE(textAt(spells, 33, 23, "（無効化率は１００％です）"));
  EXPECT_TRUE(textAt(headless("key K\nkey 1\nkey 2\nclick 50 25\n"), 60, 13, "現在 ヒール"));
  // The general chance and the single spell are separate values: picking the spell leaves the
  // chance at 0%.
  EXPECT_TRUE(standsAt(headless("key K\nkey 1\nkey 2\nclick 50 25\nkey 0\n"), 45, 15, "  0%ヒール1"));
}

TEST_F(ItemNullificationEndToEnd, StoneCorrosionAndCriticalHits) {
  write(kHealing);
  const Report typed = headless("key K\nkey 5\nkey 3\n");
  // The lowest chance here is 1, unlike the spell chance, which may be 0.
  EXPECT_TRUE(standsAt(typed, 29, 3, "Input  1 - 100"));
  EXPECT_TRUE(standsAt(headless("key K\nkey 5\nkey 3\nline 39\nkey 0\n"), 49, 19, " 39%"));
  EXPECT_TRUE(textAt(headless("key K\nkey 5\nclick 300 170\nclick 300 170\n"), 68, 9, "現在はゲイズ"));

  const Report corrosion = headless("key K\nkey 9\n");
  EXPECT_TRUE(textAt(corrosion, 10, 4, "モンスターの腐食を無効化する確率はどれくらいですか ?"));
  EXPECT_TRUE(textAt(corrosion, 25, 9, "現在は  100 % の確率で無効化します"));
  // No key 0 is needed: the corrosion and critical-hit questions return straight to the item's
  // screen, while the spell and status menus stay open until they are left.
  EXPECT_TRUE(standsAt(headless("key K\nkey 9\nline 60\n"), 53, 23, " 60%"));

  // A line without a number is no answer, so the question remains. The last check of this test
  // sends 1 after such a line and finds it taken.
  const Report critical = headless("key K\nkey 8\nline\n");
  EXPECT_TRUE(textAt(critical, 6, 2, "モンスターの特殊攻撃のクリティカルを無効化する確率はどれくらいですか ?"));
  EXPECT_TRUE(textAt(critical, 29, 7, "Input 1 - 100"));
  EXPECT_TRUE(standsAt(headless("key K\nkey 8\nline\nline 1\n"), 53, 22, "  1%"));
}

TEST_F(ItemNullificationEndToEnd, EveryValueStandsAfterTheSave) {
  write(kHealing);
  // All changes are made in one run, since only the end of the script saves. After each return to
  // the item's screen, K opens the nullifications again for the next value.
  const Report r = headless(
      "key K\nkey 1\nkey 1\nline 49\nkey 2\nclick 50 25\nkey 0\nkey K\nkey 9\nline 60\nkey K\nkey 8\nline 1\n"
      "key K\nkey 5\nkey 3\nline 39\nkey 0\n" +
      kSaveAndReopen);
  EXPECT_TRUE(standsAt(r, 45, 15, " 49%ヒール1"));
  EXPECT_TRUE(standsAt(r, 49, 19, " 39%"));
  EXPECT_TRUE(standsAt(r, 53, 22, "  1%"));
  EXPECT_TRUE(standsAt(r, 53, 23, " 60%"));
  const auto t = scenario.readBack();
  EXPECT_TRUE(items::spellNullification(*t, 2));
  // The chance and the named spell were set on the same menu, and both have to survive the save.
  EXPECT_EQ(items::spellNullificationChance(*t, 2), 49);
  EXPECT_EQ(items::nullifiedSpell(*t, 2), 1);
  // The corrosion chance is stored as what it lacks of 100, on top of the 1500 written at the
  // start: 60 % lacks 40, which gives 1540. A chance of 100 % would leave the field at 1500.
  EXPECT_EQ(t->MonsterTable(1, 25).value(), 1540);
  EXPECT_EQ(items::criticalHitNullifyChance(*t, 2), 1);
  EXPECT_EQ(items::petrificationNullifyChance(*t, 2), 39);
}

}  // namespace
}  // namespace tarno
