// The monsters' turns as a player meets them: a monster square north of
// floor 1's entry whose alarm lets the monsters act first, a monster row of
// the kind each case names, and the message waits of that first round read
// from the final screen of the headless tool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

/// One step into the fight, and past the notice that the monsters struck first.
const std::string kIntoTheFight = std::string(test::kOneStepIntoTheDungeon) + "key x\n";

constexpr const char* kMonsterSquare =
    "--floors 1 --adventurers 2 --set CharacterTable,0,4=500 --set CharacterTable,0,5=500 "
    "--set CharacterTable,1,4=500 --set CharacterTable,1,5=500 --set SystemSettings,1=0 "
    "--set ParameterBlock,22=10000 --event 1,1,2,0,10,5 --event 1,1,2,1,36,0 "
    "--set MonsterNames,5,0=ドラゴン --set MonsterNames,5,1=ドラゴン --set MonsterTable,5,14=10000 "
    "--set MonsterTable,5,3=0 ";

constexpr const char* kMelee =
    "--set MonsterTable,5,20=25 --set MonsterTable,5,1=101 --set MonsterTable,5,2=1003 "
    "--set MonsterTable,5,3=4 --set SystemSettings,74=0 ";

/// The option that forms a party of `members`.
std::string partyOf(int members) { return "--party " + std::to_string(members) + " "; }

/// Options that empty the item slots of roster row `row` from slot `first` on.
std::string withoutItems(int row, int first = 1) {
  std::string options;
  for (int field = 13 + first; field <= 23; ++field)
    options += "--set CharacterTable," + std::to_string(row) + "," + std::to_string(field) + "=0 ";
  return options;
}

using Case = test::ScreenCase;
using test::pastWaits;

class MonsterTurnsEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  MonsterTurnsEndToEnd() : ScreenEndToEnd(kMonsterSquare, kIntoTheFight) {}
};

/// Each case's options form its party; its keys pass the message waits after the first monster message.
TEST_P(MonsterTurnsEndToEnd, TheFirstRoundShowsTheMonstersAction) { expectScreen(played()); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, MonsterTurnsEndToEnd,
    testing::Values(
        Case{"breath",
             partyOf(1) +
                 "--set MonsterTable,5,20=27 --set MonsterTable,5,9=1000 --set MonsterTable,5,4=4000 "
                 "--set MonsterTable,5,5=0 --set MonsterTable,5,6=0 --set MonsterTable,5,31=5000 "
                 "--set CharacterTable,0,13=0",
             pastWaits(0), {{24, 8, "ドラゴン はブレスを吐いた"}, {24, 10, "アレン は "}}},
        Case{"melee with corrosion",
             partyOf(1) + kMelee +
                 "--set MonsterTable,5,24=10000 --set ItemTable,2,0=5001 --set ItemTable,2,19=0 "
                 "--set CharacterTable,0,14=11002",
             pastWaits(0), {{24, 8, "ドラゴン は アレン を"}, {26, 10, " 1  回攻撃して"}}},
        Case{"poison",
             partyOf(1) + kMelee +
                 "--set MonsterTable,5,5=10000 --set CharacterTable,0,10=0 --set CharacterTable,0,13=0 " +
                 withoutItems(0),
             pastWaits(0), {{24, 14, "アレン は毒に侵された"}}},
        Case{"drain",
             partyOf(1) + kMelee +
                 "--set MonsterTable,5,10=500 --set CharacterTable,0,2=1003 --set CharacterTable,0,13=0",
             pastWaits(1), {{24, 14, "アレン は消失した !"}, {55, 16, "   0 /"}}},
        Case{"gaze",
             partyOf(2) +
                 "--set MonsterTable,5,20=27 --set MonsterTable,5,4=14000 --set SystemSettings,31=1 "
                 "--set SystemSettings,66=60 --set CharacterTable,0,13=0 --set CharacterTable,1,13=0",
             pastWaits(0), {{24, 10, "睨みつけた"}, {24, 12, "ベル は動けなくなった"}}},
        Case{"flight and theft",
             partyOf(1) +
                 "--set MonsterTable,5,1=3000 --set MonsterTable,5,12=51100 --set MonsterTable,5,20=25 "
                 "--set SystemSettings,35=1 --set CharacterTable,0,12=101 --set CharacterTable,0,14=11002 "
                 "--set CharacterTable,0,15=10003 " + withoutItems(0, 3),
             pastWaits(1),
             {{24, 8, "ドラゴン は逃げだした"}, {24, 12, "アレン の"}, {24, 14, "アイテムを盗んでいった"}}}),
    test::NamedByWhat{});

}  // namespace
}  // namespace tarno
