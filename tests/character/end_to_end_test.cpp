// The character screen as a player meets it from the camp and the walk, on
// scenarios written by the fixture tool and played by the headless tool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

constexpr const char* kToTheCamp = "key 7\nkey 0\n";
// Starts with the camp's two keys, so the walk is reached through the camp.
constexpr const char* kToTheWalk = "key 7\nkey 0\nkey 0\nkey n\n";
// The trailing space matters, because cases append further settings straight after this text.
constexpr const char* kItems =
    "--set ItemTable,5,0=5000 --set ItemNames,5,0=ロングソード --set ItemTable,6,0=5000 "
    "--set ItemNames,6,0=ショートソード --set ItemNames,7,0=グレートソード ";

using Case = test::ScreenCase;

/// Each case's keys start in the town.
class CharacterScreenEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  // Shared by all cases, which add their own party size; three adventurers exist even where the
  // party is one.
  CharacterScreenEndToEnd() : ScreenEndToEnd("--adventurers 3 --floors 2 --set SystemSettings,1=0 ", "") {}
};

TEST_P(CharacterScreenEndToEnd, ShowsWhatThePlayerDid) { expectScreen(played()); }

// Typing 12.5 gives 12 and leaves 88 of 100, so the fraction is dropped. Giving all of 300000000
// to a member holding 2000000000 moves only 147423647, which fills that purse to 2147423647 and
// leaves 152576353 with the giver. Once the second item is given, the third moves up into its
// place. In the last case the list skips the hole in the first slot, so key 1 drops the short
// sword and the great sword takes its slot. A case's last list holds texts that must not appear.
INSTANTIATE_TEST_SUITE_P(
    Screens, CharacterScreenEndToEnd,
    testing::Values(
        Case{"the member choice", "--party 3", std::string(kToTheCamp) + "key 1\n",
             {{22, 23, "誰を見ますか ?"}, {48, 23, "0   戻る"}}},
        Case{"a priest's sheet", "--party 3", std::string(kToTheCamp) + "key 1\nkey 2\n",
             {{5, 0, "Character  No.  2 "}, {31, 0, "Name   ベル"}, {57, 0, "迷宮内"}, {73, 0, "正常"},
              {1, 1, "クラス  僧侶"}, {1, 2, "レベル     1"}, {65, 2, "ＡＣ   10 "}, {1, 5, "経験値 0 ( 1000 )"},
              {37, 10, "ＭＰ"}, {25, 21, "2  金を渡す"}, {48, 23, "0  キャラクター選択に戻る"}}},
        Case{"sheets only from the walk", "--party 3", std::string(kToTheWalk) + "key s\nkey 2\nwait 600\n",
             {{31, 0, "Name   ベル"}, {30, 23, "   Hit Any Key   "}}, {}, {{25, 21, "2"}}},
        Case{"a party of one from the walk", "--party 1", std::string(kToTheWalk) + "key s\nkey x\n",
             {{13, 16, "アレン"}}, {}, {{5, 0, "Character"}}},
        Case{"a party of one in the camp", "--party 1", std::string(kToTheCamp) + "key 1\nkey 0\n",
             {{23, 1, "パーティは休息しています"}}},
        Case{"a typed amount of gold",
             "--party 3 --set CharacterCounters,0,1=100 --set CharacterCounters,1,1=50",
             std::string(kToTheCamp) + "key 1\nkey 1\nkey 2\nkey 2\nkey 2\nline 12.5\n", {{36, 5, "所持金 88 "}}},
        Case{"all the gold past a purse",
             "--party 3 --set CharacterCounters,0,1=300000000 --set CharacterCounters,1,1=2000000000",
             std::string(kToTheCamp) + "key 1\nkey 1\nkey 2\nkey 2\nkey 1\n", {{36, 5, "所持金 152576353 "}}},
        Case{"an item given",
             std::string("--party 3 ") + kItems +
                 "--set CharacterTable,0,14=11005 --set CharacterTable,0,15=10006 --set CharacterTable,0,16=10007",
             std::string(kToTheCamp) + "key 1\nkey 1\nkey 3\nkey 2\nkey 2\n",
             {{25, 7, "グレートソード"}, {19, 11, "どのアイテムを渡しますか ?"}, {15, 14, "1  *ロングソード"}}},
        Case{"an item dropped past a hole",
             std::string("--party 3 ") + kItems +
                 "--set CharacterTable,1,14=10000 --set CharacterTable,1,15=10006 --set CharacterTable,1,16=10007",
             std::string(kToTheCamp) + "key 1\nkey 2\nkey 7\nkey 1\n", {{25, 7, "グレートソード"}}, {},
             {{7, 7, "ショートソード"}}}),
    test::NamedByWhat{});

}  // namespace
}  // namespace tarno
