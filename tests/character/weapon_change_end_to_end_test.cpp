// The battle's change of weapon as a player meets it: a monster that does
// nothing one step north of the entry, the party acting first, written by
// the fixture tool and played by the headless tool.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/played_scenario.hpp"

namespace tarno {
namespace {

using test::Report;
using test::textAt;

/// Three members of 999 HP against ドラゴン, which never negotiates and does
/// nothing; the party acts first; messages wait for a key. Items 5 (a sword)
/// and 6 (a cursed sword).
constexpr const char* kBattleScenario =
    "--adventurers 3 --party 3 --floors 2 --set SystemSettings,1=0 --set SystemSettings,66=9100"
    " --event 1,1,2,0,10,0 --set MonsterNames,0,0=ドラゴン --set MonsterNames,0,1=ドラゴン"
    " --set MonsterTable,0,9=200 --set ParameterBlock,22=10000 --set MonsterTable,0,14=10000"
    " --set MonsterTable,0,20=27 --set SystemSettings,59=10100 --set SystemSettings,85=1"
    " --set CharacterTable,0,4=999 --set CharacterTable,0,5=999 --set CharacterTable,1,4=999"
    " --set CharacterTable,1,5=999 --set CharacterTable,2,4=999 --set CharacterTable,2,5=999"
    " --set ItemTable,5,0=5000 --set ItemNames,5,0=ロングソード --set ItemTable,6,0=15000"
    " --set ItemNames,6,0=ショートソード ";
/// アレン holds the sword and carries the cursed one.
constexpr const char* kAllensSwords = "--set CharacterTable,0,14=11005 --set CharacterTable,0,15=10006 ";
/// From the town into the fight, to its first command.
const std::string kToTheFight = std::string(test::kOneStepIntoTheDungeon) + "wait 3000\n";
/// アレン changes his weapon, the others guard, confirmed.
constexpr const char* kChangeRound = "key 7\nkey 5\nkey 5\nkey 1\nwait 2000\n";

class WeaponChangeEndToEnd : public testing::Test {
 protected:
  Report fight(const std::string& options, const std::string& keys, const std::string& extra = "") {
    EXPECT_EQ(scenario.write(options), "");
    return scenario.play(kToTheFight + keys, extra);
  }
  test::PlayedScenario scenario{kBattleScenario};
};

TEST_F(WeaponChangeEndToEnd, TheCommandIsRecorded) {
  const Report r = fight(kAllensSwords, "key 7\n");
  EXPECT_TRUE(textAt(r, 69, 16, "Change"));
  EXPECT_TRUE(textAt(r, 23, 6, "ベル は どうしますか ?"));
}

TEST_F(WeaponChangeEndToEnd, TheWeaponsAtTheMembersTurn) {
  const Report r = fight(kAllensSwords, kChangeRound);
  EXPECT_TRUE(textAt(r, 40, 6, "保持力 2 "));
  EXPECT_TRUE(textAt(r, 17, 6, "どれを使用しますか ?"));
  EXPECT_TRUE(textAt(r, 54, 6, "0    何も使用しない"));
  EXPECT_TRUE(textAt(r, 16, 7, "1"));
  EXPECT_TRUE(textAt(r, 19, 7, "ロングソード"));
  EXPECT_TRUE(textAt(r, 19, 9, "ショートソード"));
}

TEST_F(WeaponChangeEndToEnd, ClicksBetweenAndOnTheEntries) {
  const Report missed = fight(kAllensSwords, std::string(kChangeRound) + "click 310 130\nclick 200 145\n");
  EXPECT_TRUE(textAt(missed, 17, 6, "どれを使用しますか ?"));
  const Report taken = fight(kAllensSwords, std::string(kChangeRound) + "click 200 144\nwait 2000\n");
  EXPECT_FALSE(textAt(taken, 17, 6, "どれを使用しますか ?"));
  EXPECT_FALSE(textAt(taken, 19, 11, "アイテム (ロングソード) は呪われている !"));
  EXPECT_TRUE(textAt(taken, 23, 6, "アレン は どうしますか ?"));
}

TEST_F(WeaponChangeEndToEnd, ACursedWeaponTakenHoldsTheNextChange) {
  const Report chosen = fight(kAllensSwords, std::string(kChangeRound) + "key 2\n");
  EXPECT_TRUE(textAt(chosen, 19, 11, "アイテム (ショートソード) は呪われている !"));
  const Report next = fight(kAllensSwords, std::string(kChangeRound) + "key 2\nkey x\nwait 2000\n" + kChangeRound);
  EXPECT_TRUE(textAt(next, 19, 11, "アイテム (ショートソード) は呪われている !"));
  EXPECT_FALSE(textAt(next, 17, 6, "どれを使用しますか ?"));
  EXPECT_FALSE(textAt(next, 19, 7, "ロングソード"));
}

TEST_F(WeaponChangeEndToEnd, NoHoldingPowerListsNothing) {
  const Report r = fight(std::string(kAllensSwords) + "--set RaceTable,0,10=30080", kChangeRound);
  EXPECT_FALSE(textAt(r, 17, 6, "どれを使用しますか ?"));
  EXPECT_FALSE(textAt(r, 19, 7, "ロングソード"));
  EXPECT_TRUE(textAt(r, 23, 6, "アレン は どうしますか ?"));
}

TEST_F(WeaponChangeEndToEnd, FailedEscapesUnderTheWeightRuleKeepTheClassRulesArmourClass) {
  // アレン a thief-fighter of level 7 wearing nothing, one AC per 2 levels:
  // AC 5. Every draw 0.999 makes each escape fail.
  {
    std::ofstream draws(scenario.dir() / "draws.txt");
    for (int i = 0; i < 300; ++i) draws << "0.999\n";
  }
  const std::string options =
      "--set ClassTable,0,0=10011 --set CharacterTable,0,2=7 --set SystemSettings,73=2010 "
      "--set SystemSettings,55=1 --set SystemSettings,56=2 --set ParameterBlock,22=0";
  const std::string random = "--random '" + (scenario.dir() / "draws.txt").string() + "'";
  const std::string escape = "key 6\nkey 1\nwait 3000\n";
  EXPECT_TRUE(textAt(fight(options, "wait 1000\n", random), 49, 16, " 5 "));
  EXPECT_TRUE(textAt(fight(options, "wait 1000\n" + escape, random), 49, 16, " 5 "));
  EXPECT_TRUE(textAt(fight(options, "wait 1000\n" + escape + escape, random), 49, 16, " 5 "));
}

}  // namespace
}  // namespace tarno
