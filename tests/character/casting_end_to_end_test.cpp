// Casting and using items from the camp's character screen as a player
// meets them, on scenarios written by the fixture tool and played by the
// headless tool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/played_scenario.hpp"

namespace tarno {
namespace {

using test::Report;
using test::textAt;

/// ベル knows holy spell 1 "いのり" of level 1 with one cast, every member
/// at 5 of 10 HP, messages waiting for a key.
constexpr const char* kPrayer =
    "--party 3 --set ParameterBlock,22=10000 --set SpellTable,1,0=1001 --set SpellTable,1,1=1001 "
    "--set SpellTable,1,2=1 --set SpellNames,1=いのり --set CharacterTable,1,24=1 "
    "--set CharacterCounters,1,2=1 --set CharacterCounters,1,3=1 --set CharacterCounters,1,4=0 "
    "--set CharacterCounters,1,5=0 --set CharacterTable,0,4=5 --set CharacterTable,0,5=10 "
    "--set CharacterTable,1,4=5 --set CharacterTable,1,5=10 --set CharacterTable,2,4=5 --set CharacterTable,2,5=10 ";
constexpr const char* kBellCasts = "key 7\nkey 0\nkey 1\nkey 2\nkey 1\n";
constexpr const char* kAllenUses = "key 7\nkey 0\nkey 1\nkey 1\n";
constexpr const char* kLongSword =
    "--set ItemTable,5,0=5000 --set ItemTable,5,11=1 --set ItemTable,5,26=0 --set ItemNames,5,0=ロングソード "
    "--set ItemNames,7,0=グレートソード ";

struct Line {
  int column, row;
  std::string text;
};

struct Case {
  const char* what;
  std::string options;
  std::string keys;
  std::vector<Line> lines;
  std::vector<Line> absent = {};
};

class CastingEndToEnd : public testing::TestWithParam<Case> {};

TEST_P(CastingEndToEnd, ShowsWhatThePlayerDid) {
  const Case& c = GetParam();
  test::PlayedScenario scenario("--adventurers 3 --floors 2 --set SystemSettings,1=0 ");
  ASSERT_EQ(scenario.write(std::string(kPrayer) + c.options), "");
  const Report r = scenario.play(c.keys);
  for (const Line& line : c.lines) EXPECT_TRUE(textAt(r, line.column, line.row, line.text)) << c.what;
  for (const Line& line : c.absent) EXPECT_FALSE(textAt(r, line.column, line.row, line.text)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CastingEndToEnd,
    testing::Values(
        Case{"the list", "", kBellCasts,
             {{19, 22, "どの呪文を唱えますか ?"}, {23, 23, "緑字は呪文レベル"}, {55, 22, "0    戻る"}}},
        Case{"the list under the point system",
             "--set SystemSettings,39=2 --set CharacterCounters,1,2=5 --set CharacterCounters,1,3=5", kBellCasts,
             {{23, 23, "緑字は必要ＭＰ"}}},
        Case{"back from the list", "", std::string(kBellCasts) + "key 0\n",
             {{31, 0, "Name   ベル"}, {1, 21, "1  呪文を唱える"}}},
        Case{"the target choice", "--set SpellTable,1,3=2", std::string(kBellCasts) + "key 1\n",
             {{23, 13, "呪文の対象はだれにしますか ?"}, {55, 13, "0    戻る"}, {9, 15, " 1"}, {9, 22, " 8"},
              {13, 15, "アレン"}}},
        Case{"a member chosen", "--set SpellTable,1,3=2", std::string(kBellCasts) + "key 1\nkey 3\n",
             {{24, 14, "ベル は いのり を唱えた"}}},
        Case{"back from the target choice", "--set SpellTable,1,3=2", std::string(kBellCasts) + "key 1\nkey 0\n",
             {{19, 22, "どの呪文を唱えますか ?"}}},
        Case{"the whole party", "--set SpellTable,1,3=3", std::string(kBellCasts) + "key 1\n",
             {{24, 14, "ベル は いのり を唱えた"}}},
        Case{"the caster", "--set SpellTable,1,3=1", std::string(kBellCasts) + "key 1\n",
             {{24, 14, "ベル は いのり を唱えた"}}},
        Case{"a battle spell", "--set SpellTable,1,2=4", std::string(kBellCasts) + "key 1\n",
             {{19, 22, "どの呪文を唱えますか ?"}}, {{24, 14, "ベル は"}}},
        Case{"the question", "--set SpellTable,1,0=31001", std::string(kBellCasts) + "key 1\n",
             {{27, 8, "レベルが下がってもよろしいですか ?"}}},
        Case{"no", "--set SpellTable,1,0=31001", std::string(kBellCasts) + "key 1\nkey n\n",
             {{19, 22, "どの呪文を唱えますか ?"}, {31, 0, "Name   ベル"}}},
        Case{"the forgetting question", "--set SpellTable,1,0=21001", std::string(kBellCasts) + "key 1\n",
             {{27, 8, "呪文を忘れてもよろしいですか ?"}}},
        Case{"a level paid at 5",
             "--set ParameterBlock,22=0 --set SpellTable,1,3=3 --set SpellTable,1,0=31001 --set CharacterTable,1,2=5",
             std::string(kBellCasts) + "key 1\nkey y\n",
             {{1, 2, "レベル     4"}, {1, 5, "経験値 4000 ( 4000 )"}}, {{0, 12, "いのり"}}},
        Case{"a level paid at 2",
             "--set ParameterBlock,22=0 --set SpellTable,1,3=3 --set SpellTable,1,0=31001 --set CharacterTable,1,2=2",
             std::string(kBellCasts) + "key 1\nkey y\n", {{1, 2, "レベル     1"}, {1, 5, "経験値 0 ( 1000 )"}}},
        Case{"a level paid at 1",
             "--set ParameterBlock,22=0 --set SpellTable,1,3=3 --set SpellTable,1,0=31001",
             std::string(kBellCasts) + "key 1\nkey y\n", {{73, 0, "消失"}, {1, 21, "1  呪文を唱える"}}},
        Case{"no price under the point system",
             "--set ParameterBlock,22=0 --set SpellTable,1,3=3 --set SpellTable,1,0=31001 --set CharacterTable,1,2=5 "
             "--set SystemSettings,39=2 --set CharacterCounters,1,2=5 --set CharacterCounters,1,3=5",
             std::string(kBellCasts) + "key 1\n", {{1, 2, "レベル     5"}, {0, 12, "いのり"}, {17, 10, " 4  /  5 "}}},
        Case{"a sealed square", "--set SpellTable,1,3=3 --event 1,1,1,1,5,0", std::string(kBellCasts) + "key 1\n",
             {{1, 9, " 0 "}}, {{24, 14, "ベル は"}}},
        Case{"the return to town", "--set ParameterBlock,22=0 --set SpellTable,1,2=14",
             std::string(kBellCasts) + "key 1\n", {{31, 2, "どこへ行きますか ?"}}},
        Case{"an item to be equipped", std::string(kLongSword) + "--set CharacterTable,0,14=10005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{21, 11, "どのアイテムを使いますか ?"}}, {{24, 14, "アレン は"}}},
        Case{"an equipped item's spell", std::string(kLongSword) + "--set SpellTable,1,3=3 --set CharacterTable,0,14=11005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{24, 14, "アレン は いのり を唱えた"}}},
        Case{"a belonging's spell",
             std::string(kLongSword) + "--set SpellTable,1,3=3 --set ItemTable,5,0=5006 --set CharacterTable,0,14=10005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{24, 14, "アレン は いのり を唱えた"}}},
        Case{"a belonging's return to town",
             std::string(kLongSword) +
                 "--set ParameterBlock,22=0 --set SpellTable,1,2=14 --set ItemTable,5,0=5006 --set ItemTable,5,11=10001 "
                 "--set CharacterTable,0,14=10005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{31, 2, "どこへ行きますか ?"}}}),
    test::NamedByWhat{});

}  // namespace
}  // namespace tarno
