// A monster's casts as a player meets them: a dragon of 10 HP north of floor
// 1's entry whose alarm lets it act first and that only casts, its spell set
// up as each case names, read from the final screen of the headless tool at
// the message wait the case names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

/// One step into the fight, and past the notice that the monsters struck first.
const std::string kIntoTheFight = std::string(test::kOneStepIntoTheDungeon) + "key x\n";

constexpr const char* kCastingDragon =
    "--floors 1 --adventurers 3 --party 3 "
    "--set CharacterTable,0,4=500 --set CharacterTable,0,5=500 --set CharacterTable,1,4=500 "
    "--set CharacterTable,1,5=500 --set CharacterTable,2,4=500 --set CharacterTable,2,5=500 "
    "--set SystemSettings,1=0 --set ParameterBlock,22=10000 --set SystemSettings,25=0 "
    "--event 1,1,2,0,10,5 --event 1,1,2,1,36,0 --set FloorEncounterTable,0,0=3111 "
    "--set MonsterNames,5,0=ドラゴン --set MonsterNames,5,1=ドラゴン --set MonsterTable,5,14=10000 "
    "--set MonsterTable,5,3=0 --set MonsterTable,5,4=1000 --set MonsterTable,5,5=0 --set MonsterTable,5,6=0 "
    "--set MonsterTable,5,7=0 --set MonsterTable,5,9=100 --set MonsterTable,5,20=26 ";

/// Magic spell 41, level 1, cast by a monster of magic level 1.
constexpr const char* kFire =
    "--set SpellTable,41,0=1001 --set SpellNames,41=ほのお --set MonsterTable,5,8=1000 "
    "--set SpellTable,41,2=1 --set SpellTable,41,3=3 --set SpellTable,41,4=1 --set SpellTable,41,5=6 ";

/// Holy spell 1, level 1, cast by a monster of holy level 1.
constexpr const char* kHoly =
    "--set SpellTable,1,0=1001 --set SpellNames,1=まもり --set MonsterTable,5,7=1000 --set MonsterTable,5,8=0 ";

/// Every member of luck 10, whose danger-avoidance modifier makes every hold test land.
constexpr const char* kUnlucky =
    "--set CharacterTable,0,13=1000 --set CharacterTable,1,13=1000 --set CharacterTable,2,13=1000 "
    "--set ItemTable,89,30=-100 ";

/// アレン carrying a belonging that always guards against a spell's paralysis.
constexpr const char* kParalysisGuard =
    "--set ItemTable,3,0=5006 --set ItemTable,3,21=10000 --set ItemTable,3,25=60 --set CharacterTable,0,14=10003 ";

/// Magic spell 41 as a change of condition on everyone.
constexpr const char* kCondition =
    "--set SpellTable,41,0=1001 --set SpellNames,41=ほのお --set MonsterTable,5,8=1000 "
    "--set SpellTable,41,2=7 --set SpellTable,41,3=3 --set SpellTable,41,5=50 ";

using Case = test::ScreenCase;
using test::pastWaits;

class MonsterCastsEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  MonsterCastsEndToEnd() : ScreenEndToEnd(kCastingDragon, kIntoTheFight) {}
};

/// Each case's keys pass the message waits after the cast line's.
TEST_P(MonsterCastsEndToEnd, TheWaitShowsTheCastsLines) { expectScreen(played()); }

const std::string kCastLine = "ドラゴン は ほのお を唱えた";

INSTANTIATE_TEST_SUITE_P(
    Casts, MonsterCastsEndToEnd,
    testing::Values(
        Case{"the fire's announcement", kFire, pastWaits(0), {{24, 8, kCastLine}}},
        Case{"fire on the first member", kFire, pastWaits(1),
             {{24, 8, kCastLine}, {24, 10, "アレン は  6  のダメージ"}}},
        Case{"fire on the second member", kFire, pastWaits(2),
             {{24, 8, kCastLine}, {24, 10, "ベル は  6  のダメージ"}}},
        Case{"fire on the third member", kFire, pastWaits(3),
             {{24, 8, kCastLine}, {24, 10, "カイ は  6  のダメージ"}}},
        Case{"round 2 after the fire", kFire, pastWaits(4),
             {{23, 6, "アレン は どうしますか ?"}, {56, 16, "494 / 500"}, {56, 17, "494 / 500"}, {56, 18, "494 / 500"}}},
        Case{"fire kills a member of 3 HP", std::string(kFire) + "--set CharacterTable,2,4=3", pastWaits(3),
             {{24, 10, "カイ は  6  のダメージ"}}},
        Case{"then its death", std::string(kFire) + "--set CharacterTable,2,4=3", pastWaits(4),
             {{24, 12, "カイ は死んだ"}}},
        Case{"an item nullifying the fire",
             std::string(kFire) + "--set CharacterTable,0,14=10001 --set MonsterTable,0,21=4100", pastWaits(1),
             {{24, 10, "アレン は呪文に抵抗した"}}},
        Case{"an item's general chance of 100 %",
             std::string(kFire) + "--set CharacterTable,1,14=10002 --set ItemTable,2,7=1000 --set ItemTable,2,17=5000",
             pastWaits(2), {{24, 10, "ベル は  4  のダメージ"}}},
        Case{"sleep", std::string(kCondition) + kUnlucky + "--set SpellTable,41,4=1", pastWaits(1),
             {{24, 10, "アレン は眠ってしまった"}}},
        Case{"paralysis, guarded silently",
             std::string(kCondition) + kUnlucky + kParalysisGuard + "--set SpellTable,41,4=2", pastWaits(1),
             {{24, 10, "ベル は麻痺してしまった"}}},
        Case{"holy paralysis against the guard",
             std::string(kHoly) + kUnlucky + kParalysisGuard + "--set SpellTable,1,2=8 --set SpellTable,1,3=3",
             pastWaits(1), {{24, 10, "アレン は呪文に抵抗した"}}},
        Case{"holy paralysis", std::string(kHoly) + kUnlucky + "--set SpellTable,1,2=8 --set SpellTable,1,3=3",
             pastWaits(1), {{24, 10, "アレン は麻痺してしまった"}}},
        Case{"holy death", std::string(kHoly) + kUnlucky + "--set SpellTable,1,2=9 --set SpellTable,1,3=3",
             pastWaits(1), {{24, 10, "アレン は倒れた"}}},
        Case{"holy death waits twice", std::string(kHoly) + kUnlucky + "--set SpellTable,1,2=9 --set SpellTable,1,3=3",
             pastWaits(2), {{24, 10, "アレン は倒れた"}}},
        Case{"armour",
             std::string(kHoly) +
                 "--set SpellTable,1,2=3 --set SpellTable,1,3=2 --set SpellTable,1,4=2 --set SpellTable,1,5=1",
             pastWaits(1), {{24, 8, "ドラゴン は まもり を唱えた"}, {24, 10, "ドラゴン はＡＣが  2  低下した"}}},
        Case{"drain",
             std::string(kHoly) +
                 "--set SpellTable,1,2=7 --set SpellTable,1,3=3 --set SpellTable,1,4=1 --set SpellTable,1,5=5",
             pastWaits(1), {{24, 10, "アレン は  5  のダメージ"}, {24, 12, "ドラゴン はＨＰを回復した"}}}),
    test::NamedByWhat{});

}  // namespace
}  // namespace tarno
