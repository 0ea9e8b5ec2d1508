// The built-in words, media strings and action patterns set at every start.

#include "data/builtin_words.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;

// Fills the tables before each test body, so the tests read or change words that are already set.
class BuiltinWords : public tarno::test::FreshTables {
 protected:
  void SetUp() override { data::setBuiltinWords(t); }
};

// These words are put together from entries of TermTable: ConditionNames(9) follows term 22, as
// the last test shows by renaming that term.
TEST_F(BuiltinWords, TermBuiltEntriesCarryTheBuiltInTerms) {
  EXPECT_EQ(t.ConditionNames(9), "迷宮内"_sj);
  EXPECT_EQ(t.MiracleNames(6), "モンスターの呪文を打ち消す"_sj);
  EXPECT_EQ(t.ConditionNames(5), "石化"_sj);
  EXPECT_EQ(t.ConditionNames(7), "霊魂"_sj);
  EXPECT_EQ(t.MiracleNames(2), "全員のＡＣを２０低下させる"_sj);
  EXPECT_EQ(t.MiracleNames(9), "全員を街に戻す"_sj);
  EXPECT_EQ(t.MiracleNames(10), "一人のＨＰ上限を上昇させる"_sj);
}

TEST_F(BuiltinWords, FixedListsAndTermEnds) {
  EXPECT_EQ(t.DirectionNames(3), "西"_sj);
  EXPECT_EQ(t.AlignmentNames(3), "Ｅ"_sj);
  EXPECT_EQ(t.AbilityNames(7), "魅力"_sj);
  EXPECT_EQ(t.MonsterTypeNames(14), "精霊"_sj);
  EXPECT_EQ(t.TermTable(13), "靴"_sj);
  EXPECT_EQ(t.TermTable(53), "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ"_sj);
  EXPECT_EQ(t.TermTable(90), "通れません ！"_sj);
  EXPECT_EQ(t.TermTable(91), "Click Left Button");
  EXPECT_EQ(t.TermTable(92), "Hit Any Key   ");
  // The three trailing spaces belong to the text: 11 characters and 3 spaces make 14, and trimming
  // would break this.
  EXPECT_EQ(t.TermTable(92).size(), 14u);
}

// Terms 0 to 12 get no word here. The hand-made scenario defaults are what set terms such as 1, 5
// and 12.
TEST_F(BuiltinWords, ElementsWithoutABuiltInValueStayEmpty) {
  EXPECT_EQ(t.AlignmentNames(0), "");
  EXPECT_EQ(t.ConditionNames(0), "");
  EXPECT_EQ(t.MiracleNames(0), "");
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(t.TermTable(i), "") << i;
}

// The last two of the nine entries are expected to be empty.
TEST_F(BuiltinWords, SoundStringsByFormat) {
  const std::vector<std::string> expected{"MID", "WAV", "MP3", "MIDI1", "WAVE1", "MP31", "SEQUENCER!", "", ""};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(t.SoundStrings(i), expected[i]) << i;
}

// Six points can be split over three shares of zero or more in 28 ways, so 28 different rows
// without a negative share cover every split.
TEST_F(BuiltinWords, EveryActionPatternSplitsSixPointsAndNoneRepeats) {
  std::set<std::tuple<int, int, int>> rows;
  for (int r = 0; r < 28; ++r) {
    const int a = static_cast<int>(t.AttackPatternTable(r, 0));
    const int b = static_cast<int>(t.AttackPatternTable(r, 1));
    const int c = static_cast<int>(t.AttackPatternTable(r, 2));
    EXPECT_EQ(a + b + c, 6) << r;
    rows.insert({a, b, c});
  }
  // The set drops duplicates, so a repeated row would leave fewer than 28.
  EXPECT_EQ(rows.size(), 28u);
  EXPECT_EQ(t.AttackPatternTable(13, 1).value(), 4);
  EXPECT_EQ(t.AttackPatternTable(24, 2).value(), 5);
}

TEST_F(BuiltinWords, SettingThemAgainRestoresWhatAScenarioRenamed) {
  t.TermTable(22) = "洞窟"_sj;
  t.TermTable(91) = "Click";
  t.AbilityNames(0) = "力"_sj;
  // Changing a term does not by itself alter the words built from it; this call rebuilds them, and
  // 迷宮内 becomes 洞窟内.
  data::composeTermWords(t);
  EXPECT_EQ(t.ConditionNames(9), "洞窟内"_sj);
  // Setting the words again has to overwrite the terms and rebuild what depends on them, or
  // ConditionNames(9) would keep the scenario's word.
  data::setBuiltinWords(t);
  EXPECT_EQ(t.ConditionNames(9), "迷宮内"_sj);
  EXPECT_EQ(t.TermTable(91), "Click Left Button");
  EXPECT_EQ(t.AbilityNames(0), "体力"_sj);
}

}  // namespace
}  // namespace tarno::shell
