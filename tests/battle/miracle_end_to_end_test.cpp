// A miracle as a player meets it: ベル knows holy spell 1 "きせき", a
// miracle with a menu of effects 1-3, with one cast, and casts it after
// アレン guarded, in a fight with a dragon worth 300 that lets the party act
// first; カイ guards too. Each run on a freshly written scenario.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/dragon_fight.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

// Plays whole fights in which a miracle is cast, and compares the resulting screen with the texts
// and drawings each case expects. A case adds its own settings to this shared scenario, and its
// keys follow the commands given for the party. The fixture hands the scenario and the walk into
// the dungeon to ScreenEndToEnd, and the one parameterised test plays and checks every row. Cases
// that set SpellTable 1,3 to 1,5 again rely on their values winning over those given here.
const std::string kScenario = battle::test::kDragonFight +
                              "--set MonsterTable,0,0=-29700 --set SpellTable,1,2=15 --set SpellTable,1,3=3 "
                              "--set SpellTable,1,4=3 --set SpellTable,1,5=3 --set SpellNames,1=きせき ";

/// アレン guards, ベル casts spell 1, カイ guards.
constexpr const char* kBellCasts = "key 5\nkey 2\nkey 1\nkey 5\nkey 1\n";
/// アレン uses his first item, ベル and カイ guard.
constexpr const char* kAllenUsesHisStaff = "key 4\nkey 1\nkey 5\nkey 5\nkey 1\n";

/// A case whose party commands differ from ベル's cast.
struct Case : test::ScreenCase {
  // Rows that leave this out get ベル's cast. The inner braces of a row fill the ScreenCase base,
  // and this member follows them, as in the two rows where アレン uses his staff.
  std::string commands = kBellCasts;  ///< the party's, before the case's keys
};

class MiracleEndToEnd : public test::ScreenEndToEnd<Case> {
 protected:
  MiracleEndToEnd() : ScreenEndToEnd(kScenario, test::kOneStepIntoTheDungeon) {}
};

// The commands must come first: the case's keys are meant for what appears once the round is under
// way.
TEST_P(MiracleEndToEnd, TheScreenReadsAsItShould) { expectScreen(play(GetParam().commands + GetParam().keys)); }

// Keeps the announcement up until a key is pressed, which is why cases built on this need "key x"
// before the menu takes any choice.
const std::string kWaits = "--set ParameterBlock,22=10000 ";
// With 1 in field 3 and 0 in field 5 no menu appears and field 4 names the effect: 20 asks whose
// class to change, and the cases below use 9, 10 and 11 in the same way.
const std::string kClassChange = "--set SpellTable,1,3=1 --set SpellTable,1,4=20 --set SpellTable,1,5=0 ";
// Puts item 2, identified but not equipped, in アレン's first item slot, where "key 4" and "key 1"
// find it.
const std::string kStaff =
    "--set ItemTable,2,0=5006 --set ItemTable,2,11=1 --set ItemNames,2,0=つえ --set CharacterTable,0,14=10002 ";
// The dragon's 300 points are shared by the three members, 100 each.
const std::vector<test::PlacedText> kVictory{{28, 9, "パーティのメンバーは"}, {26, 11, "それぞれ  100  の経験値を得た"}};

// Menu entries are 23 apart, at 166, 189 and 212. The first entry's box runs from 184,163 to
// 440,184 with its edges included, so the ignored clicks at x 183, y 162 and y 185 each fall one
// pixel outside it.
INSTANTIATE_TEST_SUITE_P(
    Miracles, MiracleEndToEnd,
    testing::Values(
        Case{{"the announcement", kWaits, "", {{24, 8, "ベル は きせき を唱えた"}}}},
        Case{{"the menu", kWaits, "key x\n",
              {{21, 7, "呪文の効果はどれにしますか ?"}},
              {"164 166 1x1 13  1", "200 166 1x1 13 モンスターをすべて消滅させる",
               "200 189 1x1 13 全員のＡＣを２０低下させる", "200 212 1x1 13 全員の状態を正常に戻す"}}},
        Case{{"ignored keys and clicks", kWaits,
              "key x\nkey 4\nkey 0\nkey a\nclick 300 185\nclick 183 170\nclick 300 162\n",
              {{21, 7, "呪文の効果はどれにしますか ?"}}}},
        Case{{"the first entry's key", kWaits, "key x\nkey 1\n", kVictory}},
        Case{{"the first box's corner", kWaits, "key x\nclick 184 163\n", kVictory}},
        Case{{"the first box's other corner", kWaits, "key x\nclick 440 184\n", kVictory}},
        Case{{"the scenario's word", kWaits + "--set TermTable,19=まもの", "key x\n", {},
              {"200 166 1x1 13 まものをすべて消滅させる"}}},
        Case{{"three drawn entries", kWaits + "--set SpellTable,1,4=10", "key x\n", {}, {"164 212 1x1 13  3"},
              {}, {"164 235 1x1 13  4"}}},
        Case{{"fewer effects than entries", kWaits + "--set SpellTable,1,5=5", "key x\n", {},
              {"200 166 1x1 13 モンスターをすべて消滅させる", "200 212 1x1 13 全員の状態を正常に戻す"},
              {}, {"164 235 1x1 13  4"}}},
        Case{{"the return to the town", kWaits + "--set SpellTable,1,3=1 --set SpellTable,1,4=9 --set SpellTable,1,5=0",
              "key x\n", {{31, 2, "どこへ行きますか ?"}}}},
        Case{{"the class change's question", "--set SpellTable,1,3=1 --set SpellTable,1,4=20 --set SpellTable,1,5=0",
              "", {{23, 7, "だれのクラスを変更しますか ?"}, {55, 7, "0    中止"}},
              {"216 166 1x1 13 アレン", "216 196 1x1 13 ベル", "216 226 1x1 13 カイ"}}},
        Case{{"the HP question", "--set SpellTable,1,3=1 --set SpellTable,1,4=10 --set SpellTable,1,5=0", "",
              {{23, 7, "だれのＨＰの上限を増しますか ?"}}}},
        Case{{"the ability question", "--set SpellTable,1,3=1 --set SpellTable,1,4=11 --set SpellTable,1,5=0", "",
              {{23, 7, "だれの体力度の上限を増しますか ?"}}}},
        Case{{"nothing available", "--set SpellTable,1,3=2 --set SpellTable,1,4=19 --set SpellTable,1,5=33 "
              "--set SystemSettings,72=1", "key 5\nkey 2\n",
              {{63, 6, "0/0/0/0/0/0/0/0/0"}}, {"14 126 1x1 5 きせき"}}},
        Case{{"a sealed square: chosen and paid, nothing more", "--event 1,1,2,1,5,0", "key 1\nkey 5\nkey 2\n",
              {{24, 1, "ドラゴン"}, {63, 6, "0/0/0/0/0/0/0/0/0"}}}},
        Case{{"a class change teaches the new class's spells", kClassChange + "--set SpellTable,2,0=1001 "
              "--set SpellTable,2,1=1001 --set SpellNames,2=いのり", "key 1\nkey 2\n",
              {{63, 6, "3/0/0/0/0/0/0/0/0"}}, {"14 144 1x1 13 いのり"}}},
        Case{{"no class changes in this scenario", kClassChange + "--set SystemSettings,36=1", "",
              {{23, 6, "アレン は どうしますか ?"}}}},
        Case{{"an item's miracle", kWaits + kStaff, "", {{69, 16, "きせき"}, {24, 8, "アレン は きせき を唱えた"}}},
             kAllenUsesHisStaff},
        Case{{"an item's menu", kWaits + kStaff, "key x\n", {{21, 7, "呪文の効果はどれにしますか ?"}},
              {"200 166 1x1 13 モンスターをすべて消滅させる"}}, kAllenUsesHisStaff}));

}  // namespace
}  // namespace tarno
