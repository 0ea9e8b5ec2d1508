// The party's own spells in a battle as a player meets them: ベル knows holy
// spell 1 "いのり" with one cast, カイ (where a case teaches him) magic spell
// 41, against a dragon that lets the party act first and does nothing; every
// member at 500 of 500 HP, and each message waits for a key. Each case is
// read at the wait it names, on a freshly written scenario.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_case.hpp"

namespace tarno {
namespace {

constexpr const char* kScenario =
    "--floors 1 --adventurers 3 --party 3 "
    "--set CharacterTable,0,4=500 --set CharacterTable,0,5=500 --set CharacterTable,1,4=500 "
    "--set CharacterTable,1,5=500 --set CharacterTable,2,4=500 --set CharacterTable,2,5=500 "
    "--set SystemSettings,1=0 --set SystemSettings,66=9100 --set SystemSettings,59=10100 --set SystemSettings,85=1 "
    "--set ParameterBlock,22=10000 --event 1,1,2,0,10,0 --set MonsterNames,0,0=ドラゴン --set MonsterNames,0,1=ドラゴン "
    "--set MonsterTable,0,14=10000 --set MonsterTable,0,4=5000 --set MonsterTable,0,5=0 --set MonsterTable,0,6=0 "
    "--set MonsterTable,0,7=0 --set MonsterTable,0,8=0 --set MonsterTable,0,9=100 --set MonsterTable,0,20=27 "
    "--set SpellTable,1,0=1001 --set SpellTable,1,1=1001 --set SpellNames,1=いのり "
    "--set CharacterTable,1,24=1 --set CharacterCounters,1,2=1 --set CharacterCounters,1,3=1 "
    "--set CharacterCounters,1,4=0 --set CharacterCounters,1,5=0 ";

/// カイ knows magic spell 41 with one cast, on himself with an amount of 10.
const std::string kKaisSpell =
    "--set SpellTable,41,0=1001 --set CharacterTable,2,32=1 --set CharacterCounters,2,4=1 "
    "--set CharacterCounters,2,5=1 --set CharacterCounters,2,3=0 --set SpellTable,41,3=1 --set SpellTable,41,4=10 ";

/// アレン guards, ベル casts her spell, カイ guards, the choices confirmed, the cast line passed.
const std::string kBellCasts = "key 5\nkey 2\nkey 1\nkey 5\nkey 1\nkey x\n";
/// The same while アレン sleeps and is not asked.
const std::string kBellCastsWhileAllenSleeps = "key 2\nkey 1\nkey 5\nkey 1\nkey x\n";
/// アレン and ベル guard, カイ casts his spell.
const std::string kKaiCasts = "key 5\nkey 5\nkey 2\nkey 1\nkey 1\nkey x\n";
/// The party runs away in the next round, at an escape chance of 100 %.
const std::string kRunAway = "key 6\nkey 1\n";

/// A case that also names a text shown three times, once per member's line.
struct Case : test::ScreenCase {
  std::string panelText = "";
};

class PartySpellsEndToEnd : public test::ScreenEndToEnd<Case> {
 protected:
  PartySpellsEndToEnd() : ScreenEndToEnd(kScenario, test::kOneStepIntoTheDungeon) {}
};

TEST_P(PartySpellsEndToEnd, TheScreenReadsAsItShould) {
  const Case& c = GetParam();
  const test::Report r = played();
  expectScreen(r);
  if (c.panelText.empty()) return;
  EXPECT_EQ(test::rowsWith(r, c.panelText), 3) << c.what;
}

const std::string kHealing = "--set SpellTable,1,2=1 --set SpellTable,1,3=1 --set SpellTable,1,4=99 --set SpellTable,1,5=0 ";
const std::string kDice = "--set SpellTable,1,2=1 --set SpellTable,1,3=3 --set SpellTable,1,4=1 --set SpellTable,1,5=3 "
                          "--set CharacterTable,0,4=400 --set CharacterTable,1,4=400 --set CharacterTable,2,4=400 ";
const std::string kCureEverythingAndHp =
    "--set SpellTable,1,2=2 --set SpellTable,1,3=3 --set SpellTable,1,4=7 --set CharacterTable,1,4=400 ";
const std::string kEscape = "--set SystemSettings,56=500 ";

INSTANTIATE_TEST_SUITE_P(
    Spells, PartySpellsEndToEnd,
    testing::Values(
        Case{{"full healing", kHealing + "--set CharacterTable,1,4=400", kBellCasts,
              {{24, 8, "ベル は いのり を唱えた"}, {24, 10, "ベル は HP が  100  だけ回復した"}}}},
        Case{{"three one-faced dice on everyone", kDice, kBellCasts, {{24, 10, "アレン は HP が  3  だけ回復した"}}}},
        Case{{"the dice's next line on the same row", kDice, kBellCasts + "key x\n",
              {{24, 10, "ベル は HP が  3  だけ回復した"}}}},
        Case{{"the dice in the next round's panel", kDice, kBellCasts + "key x\nkey x\nkey x\n", {}}, "403 / 500"},
        Case{{"sleep cured",
              "--set SpellTable,1,2=2 --set SpellTable,1,3=3 --set SpellTable,1,4=4 --set CharacterTable,0,0=11",
              kBellCastsWhileAllenSleeps, {{24, 10, "アレン は回復した"}}}},
        Case{{"everything and HP", kCureEverythingAndHp, kBellCasts, {{24, 10, "ベル は回復した"}}}},
        Case{{"everything and HP: the only line, and the next round's panel", kCureEverythingAndHp,
              kBellCasts + "key x\n", {{23, 6, "アレン は どうしますか ?"}}}, "500 / 500"},
        Case{{"strength on the caster",
              "--set SpellTable,1,2=4 --set SpellTable,1,3=1 --set SpellTable,1,4=3 --set SpellTable,1,5=1", kBellCasts,
              {{24, 10, "ベル は 体力度が  3  だけ増加した"}}}},
        Case{{"the hit chance of everyone", "--set SpellTable,1,2=5 --set SpellTable,1,3=3 --set SpellTable,1,4=10",
              kBellCasts, {{24, 10, "アレン は攻撃の命中率が増した"}}}},
        Case{{"the weapons", kKaisSpell + "--set SpellTable,41,2=12", kKaiCasts, {{24, 10, "カイ は攻撃ダメージが増した"}}}},
        Case{{"the ward", kKaisSpell + "--set SpellTable,41,2=13", kKaiCasts, {{24, 10, "カイ は呪文への抵抗力が増した"}}}},
        Case{{"a light without end",
              kEscape + "--set SpellTable,1,2=16 --set SpellTable,1,3=2 --set SpellTable,1,4=999 "
                        "--set SpellTable,1,5=3",
              kBellCasts + kRunAway, {{20, 0, "照明"}}}},
        Case{{"identification for the expedition",
              kEscape + "--set SpellTable,1,2=13 --set SpellTable,1,3=3 --set SpellTable,1,4=3", kBellCasts + kRunAway,
              {{38, 0, "識別"}}}}));

}  // namespace
}  // namespace tarno
