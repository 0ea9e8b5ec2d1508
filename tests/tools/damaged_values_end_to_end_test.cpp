// Values that no screen stores but a hand-edited or damaged file can hold,
// met as an author or a player meets them: the editor's screen that shows
// such a value opens, shows no word for it and waits, so that the author can
// choose a valid value; play keeps its arithmetic and its error screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/headless_fixture.hpp"
#include "support/played_scenario.hpp"
#include "support/screen_case.hpp"
#include "support/tools_in_process.hpp"

namespace tarno {
namespace {

using Case = test::ScreenCase;

constexpr const char* kScenario = "--slot 1 --adventurers 3 --party 3 --floors 2";

// From the top menu into the editor of slot 1, then into one of its editors.
const std::string kEditor = "key 3\nkey 1\nwait 500\n";
const std::string kMonsterSheet = kEditor + "key 3\nwait 300\nclick 60 9\nwait 300\n";
const std::string kItemSheet = kEditor + "key 4\nwait 300\nclick 60 27\nwait 300\n";
const std::string kComposition = kEditor + "key 1\nwait 300\nkey 1\nwait 300\n";
const std::string kDifficulty = kEditor + "key 1\nwait 300\nkey 3\nwait 300\n";
const std::string kClassPageThree = kEditor + "key 1\nwait 300\nkey 5\nwait 300\nkey h\nwait 300\n";
/// Play slot 1, into the dungeon's camp and the second member's character screen.
const std::string kCharacterScreen = "key 1\nkey 1\nkey 0\nkey 7\nkey 0\nkey 1\nkey 2\nwait 500\n";

const std::string kOwnThrows = "--set SystemSettings,81=1000 ";

/// The training grounds' view of the first adventurer.
const std::string kTrainingSheet = std::string(test::kToTheTown) + "key 6\nwait 400\nkey 2\nwait 400\nkey 1\nwait 400\n";
/// The castle's level check of the first member.
const std::string kCastleJudgement = std::string(test::kToTheTown) + "key 5\nwait 500\nclick 300 300\nwait 500\nkey 1\nwait 500\n";
/// The inn's rooms for the first member.
const std::string kInnRooms = std::string(test::kToTheTown) + "key 3\nwait 500\nkey 1\nwait 500\n";

/// The first adventurer's experience, or its gold, at the lowest a 32-bit
/// counter holds or at the highest a user file gives back.
const std::string kLowestExperience = "--set CharacterCounters,0,0=-2147483648";
const std::string kHighestExperience = "--set CharacterCounters,0,0=2147423647";
const std::string kLowestGold = "--set CharacterCounters,0,1=-2147483648";
const std::string kHighestGold = "--set CharacterCounters,0,1=2147423647";

/// The program's error screen for an overflow: what no 32-bit number holds.
const std::vector<test::PlacedText> kOverflowScreen{{26, 10, "回復不可能なエラーが発生しました"}, {31, 15, "6 "}};

class DamagedValues : public testing::TestWithParam<Case> {
 protected:
  test::TempFolder folder;
};

TEST_P(DamagedValues, TheScriptEndsOnItsScreen) {
  const Case& c = GetParam();
  ASSERT_EQ(test::fixtureInto(folder.path(), std::string(kScenario) + " " + c.options).exitCode, 0);
  const test::ToolRun run = test::headlessInProcess("--dir '" + folder.path().string() + "'", c.keys);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const test::Report r = test::reportOf(run.out);
  EXPECT_EQ(r.end, "script") << run.out;
  test::expectScreen(r, c);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DamagedValues,
    testing::Values(
        Case{"a tactics cell below zero on the monster sheet", "--set MonsterTable,0,20=-1", kMonsterSheet,
             {{40, 0, "Q 攻撃パターン"}, {40, 19, "% 知性度　　　"}}},
        Case{"a tactics cell below zero on the attack pattern screen", "--set MonsterTable,0,20=-55555",
             kMonsterSheet + "key q\nwait 300\n", {{12, 1, "モンスターの攻撃パターンはどれにしますか ?      現在は"}}},
        Case{"an alignment rule below zero on the item sheet", "--set ItemTable,2,0=-1", kItemSheet,
             {{0, 22, "A 性格　  　"}, {0, 23, "B 性別　  　  制限なし"}}},
        Case{"an alignment rule below zero on its screen", "--set ItemTable,2,0=-5", kItemSheet + "key a\nwait 300\n",
             {{4, 21, "装備可能な性格は ?"}}},
        Case{"an HP change of three digits pushes its carry digit to the next row", "--set ItemTable,2,5=-55", kItemSheet,
             {{60, 6, "R ＨＰ回復  　 -105"}, {0, 7, "1 戦士"}}},
        Case{"a use spell below zero on the spell list", "--set ItemTable,2,11=-1", kItemSheet + "key F\nwait 300\n",
             {{13, 23, "現在は"}}},
        Case{"a level weight below zero on composition (1)", kOwnThrows + "--set SystemSettings,82=-10", kComposition,
             {{0, 18, "J 危機回避判定におけるレベルの影響度"}},
             {},
             {{40, 18, "５"}}},
        Case{"a luck weight below zero on composition (1)", kOwnThrows + "--set SystemSettings,82=-100", kComposition,
             {{0, 19, "K 危機回避判定における幸運度の影響度"}, {40, 18, "５"}}},
        Case{"a level weight below zero on its screen", kOwnThrows + "--set SystemSettings,82=-1005",
             kComposition + "key j\nwait 300\n", {{8, 23, "現在は"}, {27, 3, "0   レベルに無関係"}}},
        Case{"a luck weight below zero on its screen", kOwnThrows + "--set SystemSettings,82=-100",
             kComposition + "key k\nwait 300\n", {{8, 23, "現在は"}}},
        Case{"a trap identification weight below zero on its screen", "--set SystemSettings,83=-1",
             kComposition + "key m\nwait 300\n", {{8, 19, "現在は"}}, {}, {{16, 19, "０"}}},
        Case{"a frequency below zero on difficulty (1) item F", "--set SystemSettings,82=-5",
             kDifficulty + "key f\nwait 300\n", {{32, 21, "現在は"}, {32, 19, "能力値は変わらない"}}},
        Case{"a hit rate growth below zero on class page 3", "--set ClassTable,0,19=-1",
             kClassPageThree + "key 1\nwait 300\nkey 1\nwait 300\nkey 1\nwait 300\n",
             {{32, 21, "現在は"}, {36, 23, "どれにしますか ?"}}},
        Case{"a highest spell level of 11 on the character screen", "--set SystemSettings,44=11", kCharacterScreen,
             {{5, 0, "Character  No.  2"}, {2, 9, "0   0"}}},
        // Eleven levels fill the roster's row to column 60; with more the
        // digits would pass the row's end, where the program stops on its
        // error screen as for any such error in play.
        Case{"a highest spell level past the row on the error screen", "--set SystemSettings,44=99", kCharacterScreen,
             {{26, 10, "回復不可能なエラーが発生しました"}}},
        // What the next level still needs is a difference of two 32-bit
        // numbers, an overflow when no such number holds it.
        Case{"the lowest experience on the sheet", kLowestExperience, kTrainingSheet, kOverflowScreen},
        Case{"the highest experience on the sheet", kHighestExperience, kTrainingSheet,
             {{1, 5, "経験値 2147423647 (Level Up 可)"}}},
        Case{"the lowest experience at the castle", kLowestExperience, kCastleJudgement, kOverflowScreen},
        Case{"the highest experience at the castle", kHighestExperience, kCastleJudgement,
             {{19, 3, "アレン は  2  レベルになった"}}},
        Case{"the lowest gold at the inn refused a room", kLowestGold, kInnRooms + "key 2\nwait 500\n",
             {{23, 2, "アレン はどこで休みますか ?"}, {48, 4, "所持金   -2147483648"}}},
        Case{"the highest gold at the inn rests in the lobby", kHighestGold, kInnRooms + "key 1\nwait 3000\n",
             {{28, 5, "誰が入りますか ?"}}}),
    test::NamedByWhat{});

}  // namespace
}  // namespace tarno
