// The travel spells in battle as a player meets them: a dragon of 50 HP that
// does nothing stands north of floor 1's entry, the party acts first, ベル
// knows the return to town "きかん" and カイ the teleport "てんい"; each run on
// a freshly written scenario, read at the wait its keys end on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

constexpr const char* kScenario =
    "--floors 2 --adventurers 3 --party 3 "
    "--set CharacterTable,0,4=500 --set CharacterTable,0,5=500 --set CharacterTable,1,4=500 "
    "--set CharacterTable,1,5=500 --set CharacterTable,2,4=500 --set CharacterTable,2,5=500 "
    "--set SystemSettings,1=0 --set SystemSettings,66=9100 --set SystemSettings,59=10100 --set SystemSettings,85=1 "
    "--set ParameterBlock,22=10000 --set ShopStockInitial,0=5 "
    "--set MonsterNames,0,0=ドラゴン --set MonsterNames,0,1=ドラゴン --set MonsterTable,0,14=10000 "
    "--set MonsterTable,0,4=5000 --set MonsterTable,0,5=0 --set MonsterTable,0,6=0 --set MonsterTable,0,7=0 "
    "--set MonsterTable,0,8=0 --set MonsterTable,0,9=100 --set MonsterTable,0,20=27 "
    "--set SpellTable,1,0=1001 --set SpellTable,1,1=1001 --set SpellTable,1,2=14 --set SpellNames,1=きかん "
    "--set CharacterTable,1,24=1 --set CharacterCounters,1,2=1 --set CharacterCounters,1,3=1 "
    "--set CharacterCounters,1,4=0 --set CharacterCounters,1,5=0 "
    "--set SpellTable,41,0=1001 --set SpellTable,41,1=1001 --set SpellTable,41,2=14 --set SpellNames,41=てんい "
    "--set CharacterTable,2,32=1 --set CharacterCounters,2,4=1 --set CharacterCounters,2,5=1 "
    "--set CharacterCounters,2,2=0 --set CharacterCounters,2,3=0 ";

/// The dragon north of floor 1's entry.
constexpr const char* kOnFloor1 = "--event 1,1,2,0,10,0 ";
/// The dragon where floor 1's down stairs land on floor 2, floor 2 refusing teleports.
constexpr const char* kOnFloor2 = "--event 2,1,2,0,10,0 --set FloorEntryRules,1,0=1 ";

/// From floor 1's entry down the stairs at (3, 3), where the battle starts.
constexpr const char* kDownToFloor2 = "key 6\nkey 8\nkey 8\nkey 4\nkey 8\nkey y\n";
constexpr const char* kBellCasts = "key 5\nkey 2\nkey 1\nkey 5\nkey 1\n";
constexpr const char* kKaiCasts = "key 5\nkey 5\nkey 2\nkey 1\nkey 1\n";
constexpr const char* kAKey = "key x\n";

using Case = test::ScreenCase;

class TravelEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  TravelEndToEnd() : ScreenEndToEnd(kScenario, test::kOneStepIntoTheDungeon) {}
};

TEST_P(TravelEndToEnd, TheScreenReadsAsItShould) { expectScreen(played()); }

const std::string kBellsCastLine = "ベル は きかん を唱えた";
const std::string kKaisCastLine = "カイ は てんい を唱えた";

INSTANTIATE_TEST_SUITE_P(
    Spells, TravelEndToEnd,
    testing::Values(
        Case{"the return to town's cast line", kOnFloor1, kBellCasts, {{24, 8, kBellsCastLine}}},
        Case{"then the town", kOnFloor1, std::string(kBellCasts) + kAKey,
             {{31, 2, "どこへ行きますか ?"}}},
        Case{"without the dead member", std::string(kOnFloor1) + "--set CharacterTable,2,0=20000",
             std::string("key 5\nkey 2\nkey 1\nkey 1\n") + kAKey, {{31, 2, "どこへ行きますか ?"}, {13, 16, "アレン"}, {13, 17, "ベル"}, {13, 18, "            "}}},
        Case{"the teleport's cast line", std::string(kOnFloor1) + "--set FloorEntryRules,0,0=1", kKaiCasts,
             {{24, 8, kKaisCastLine}}},
        Case{"its failure", std::string(kOnFloor1) + "--set FloorEntryRules,0,0=1", std::string(kKaiCasts) + kAKey,
             {{24, 12, "移動に失敗した"}}},
        Case{"and round 2", std::string(kOnFloor1) + "--set FloorEntryRules,0,0=1",
             std::string(kKaiCasts) + kAKey + kAKey, {{23, 6, "アレン は どうしますか ?"}}},
        Case{"a landing on floor 1", kOnFloor1, std::string(kKaiCasts) + kAKey, {{61, 0, " 1階 北"}}},
        Case{"a landing on the floor above", kOnFloor2, std::string(kDownToFloor2) + kKaiCasts + kAKey,
             {{61, 0, " 1階"}}}),
    test::NamedByWhat{});

}  // namespace
}  // namespace tarno
