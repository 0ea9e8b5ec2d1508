// The scenario's rules and the experience table as a player meets them: a
// hand-made scenario written by the fixture tool (classes 0-3 in use asking
// 1 of every ability, base 1000 and factor 2; alignments on, sexes and
// schools off), played by the headless tool from the town's guild entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/played_scenario.hpp"

namespace tarno {
namespace {

using test::Report;
using test::PlacedText;
using test::standsAt;
using test::textAt;

class RulesEndToEnd : public testing::Test {
 protected:
  /// Writes the scenario with `options`, then plays the guild's `keys`.
  Report play(const std::string& keys, const std::string& options = "") {
    // An empty string means the scenario was written. The check isn't fatal, so the play below
    // still runs after a failure and may add failures of its own.
    EXPECT_EQ(scenario.write(options), "");
    // The first 6 is always sent here, so a test passes only the keys after it: "key 6" then opens
    // the general page and "key 3" the experience table.
    return scenario.play("key 6\n" + keys);
  }
  static void expectAll(const Report& report, const std::vector<PlacedText>& expected, const std::string& label = "") {
    // Each text is checked on its own at its column and row, so a failure names the one that is
    // missing. Nothing here notices extra text on the screen.
    for (const PlacedText& p : expected) EXPECT_TRUE(standsAt(report, p)) << label << ": " << p.text;
  }

  // GoogleTest builds a new fixture for each test, so no test sees a scenario written by another.
  // The three floors given here are the ones the general page reports.
  test::PlayedScenario scenario{"--floors 3 --adventurers 3 --party 3"};
};

TEST_F(RulesEndToEnd, TheGeneralPageShowsTheScenariosRules) {
  expectAll(play("key 6\n"), {{21, 1, "地下迷宮"},
                              {41, 1, "地下 3 階まで"},
                              {21, 3, "パーティの人数"},
                              {41, 3, " 8  人"},
                              {27, 5, "( 前衛  4  人      後衛  4  人 )"},
                              {21, 7, "善悪の性格のキャラクターの混在"},
                              {55, 7, "不可能"},
                              {21, 9, "能力値"},
                              {41, 9, " 20  まで"},
                              {21, 11, "ＡＣ"},
                              {41, 11, "命中率に影響"},
                              {21, 13, "武器の射程"},
                              {41, 13, "なし"},
                              {21, 15, "アイテムの重量制"},
                              {41, 15, "使用しない"},
                              {21, 17, "クラスの変更"},
                              {41, 17, "可能"},
                              {21, 19, "呪文の種類"},
                              {41, 19, "系統に分かれていない"},
                              {21, 21, "モンスターの解呪"},
                              {41, 21, "経験値を得られない"}});
}

TEST_F(RulesEndToEnd, TheGeneralPageFollowsEachSetting) {
  struct Case {
    const char* options;
    std::vector<PlacedText> expected;
  };
  // The numbers shown are derived: 60 in cell 13 appears as 60 - 50 = 10 above the race's own
  // value, and a vanguard of 8 in a party of 8 leaves 8 - 8 = 0 for the rear.
  const std::vector<Case> cases{
      {"--set SystemSettings,13=60", {{41, 9, "種族固有の能力値 ＋ 10  まで"}}},
      {"--set SystemSettings,3=0", {{21, 7, "善悪の性格"}, {41, 7, "使いません"}}},
      {"--set SystemSettings,63=21", {{41, 21, "不可能"}}},
      {"--set SystemSettings,55=12", {{41, 15, "所持アイテムすべて対象"}}},
      {"--set SystemSettings,38=2 --set TermTable,86=ダメ", {{41, 11, "ダメに影響"}}},
      {"--set SystemSettings,31=8", {{27, 5, "( 前衛  8  人      後衛  0  人 )"}}},
  };
  for (const Case& c : cases) {
    const Report page = play("key 6\n", c.options);
    expectAll(page, c.expected, c.options);
    // `expectAll` can only prove that a text is present. That the second value is absent needs the
    // row's length: a row shorter than 55 ends before column 55. The option is made a string
    // because comparing the pointers would not compare the text.
    if (std::string(c.options) == "--set SystemSettings,3=0") {
      EXPECT_LT(page.rows.at(7).size(), 55u) << "column 55 stays empty";
    }
  }
}

TEST_F(RulesEndToEnd, TheClassPageListsTheClassesThatCanBeChosen) {
  // The general page waits for a key, and any further "key x" moves on from it to the class page.
  const Report page = play("key 6\nkey x\n");
  expectAll(page, {{1, 0, "選択可能なクラス"},
                   {5, 2, "    　　    戦  神　魔　盗　　　    必要能力値"},
                   {5, 3, "            闘　聖　法　賊"},
                   {5, 4, "名称        技　呪　呪　技    体 健 知 信 敏 器 幸 魅"},
                   {5, 5, "  　        能  文　文  能  　力 康 識 仰 捷 用 運 力"},
                   {63, 2, "クラス選択可能な"},
                   {64, 3, "性格"},
                   {61, 5, "善 中立 悪"},
                   {0, 7, " 1"},
                   {4, 7, "戦士"},
                   {17, 7, "Ｏ"},
                   {35, 7, " 1"},
                   {61, 7, "Ｏ"},
                   {65, 7, "Ｏ"},
                   {69, 7, "Ｏ"},
                   {21, 8, "Ｏ"},
                   {25, 9, "Ｏ"},
                   {29, 10, "Ｏ"},
                   {0, 10, " 4"}});
  // The four classes take rows 7-10, so the first row after them must be blank.
  EXPECT_EQ(page.rows.at(11), "");

  struct Case {
    const char* options;
    std::vector<PlacedText> expected;
  };
  // Taking class 1 out of use moves class 2 up to row 8 with the number 2: the numbers count
  // lines, not classes. The renamed term covers only rows 2 and 3 of its column, so the header's
  // own 呪 still stands in row 4.
  const std::vector<Case> cases{
      {"--set SystemSettings,72=1", {{22, 6, "系統"}, {21, 8, "ALL"}, {25, 9, "ALL"}}},
      {"--set ClassTable,1,0=1000", {{4, 8, "魔法使い"}, {0, 8, " 2"}}},
      {"--set ClassTable,0,1=0", {{35, 7, "＊"}}},
      {"--set TermTable,16=祈り", {{21, 2, "祈"}, {21, 3, "り"}, {21, 4, "呪"}}},
  };
  for (const Case& c : cases) expectAll(play("key 6\nkey x\n", c.options), c.expected, c.options);

  // One more key leaves the class page and the guild's question is back.
  EXPECT_TRUE(textAt(play("key 6\nkey x\nkey x\n"), 30, 2, "どれにしますか ?"));
}

TEST_F(RulesEndToEnd, TheExperienceTableShowsOnePageOfTheClassesInUse) {
  const Report table = play("key 3\n");
  // Level 2 asks the base of 1000 and level 16 asks 1000 x 2^14 = 16384000. From there each level
  // adds a fixed 8192000, so level 20 stands at 16384000 + 4 x 8192000 = 49152000. Level 136 comes
  // to 999424000, and one more step would pass 1000000000.
  expectAll(table, {{0, 0, "LEVEL"},
                    {9, 0, "戦士"},
                    {18, 0, "僧侶"},
                    {0, 2, " 2"},
                    {13, 2, "1000"},
                    {9, 16, "16384000"},
                    {9, 20, "49152000"},
                    {0, 21, "21以降"},
                    {9, 21, "+8192000"},
                    {0, 22, "レベル上限"},
                    {14, 22, "136"}});
  EXPECT_TRUE(textAt(play("key 3\nkey x\n"), 30, 2, "どれにしますか ?"));
  // Each of the four settings takes one class out of use. With no class left there is no page to
  // wait on, so the question shows without a further key.
  const std::string noClass =
      "--set ClassTable,0,0=10000 --set ClassTable,1,0=1000 --set ClassTable,2,0=100 --set ClassTable,3,0=10";
  EXPECT_TRUE(textAt(play("key 3\n", noClass), 30, 2, "どれにしますか ?"));
}

TEST_F(RulesEndToEnd, TheExperienceTableAtItsEdges) {
  struct Case {
    const char* options;
    std::vector<PlacedText> expected;
  };
  // Cell 58 sets how far the factor applies: with 4 and a base of 100, level 5 asks 800 and each
  // later level 400 more, so level 20 asks 800 + 15 x 400 = 6800. With factor 2.5, level 19 is
  // 698565625, the next would pass 1000000000 and shows as 表示不能, and the step is 1.5 x 698565625
  // with its fraction cut. Numbers end at column 16, so nine digits start at column 8.
  const std::vector<Case> cases{
      {"--set SystemSettings,58=19", {{8, 20, "262144000"}, {0, 21, "21以降 +131072000"}, {14, 22, " 25"}}},
      {"--set SystemSettings,58=19 --set ClassTable,0,12=120 --set ClassLevelCoefficients,0=2.5 "
       "--set ClassTable,1,0=1000",
       {{8, 19, "698565625"}, {8, 20, "表示不能"}, {8, 21, "% 1047848437"}, {14, 22, " 20"}}},
      {"--set ClassTable,0,12=4771 --set ClassLevelCoefficients,0=1.77405 --set SystemSettings,58=13",
       {{9, 20, "16775256"}, {9, 21, "+2023088"}, {14, 22, "505"}}},
      {"--set ClassTable,0,12=100 --set SystemSettings,58=4", {{13, 20, "6800"}, {13, 21, "+400"}, {14, 22, "999"}}},
  };
  for (const Case& c : cases) expectAll(play("key 3\n", c.options), c.expected, c.options);
}

}  // namespace
}  // namespace tarno
