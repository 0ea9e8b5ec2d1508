// Equipping and identifying as a player meets them on the character screen
// from the camp, on scenarios written by the fixture tool and played by the
// headless tool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_case.hpp"

namespace tarno {
namespace {

using test::Report;
using test::textAt;

/// The party of three, messages waiting for a key.
constexpr const char* kParty =
    "--adventurers 3 --party 3 --floors 2 --set SystemSettings,1=0 --set ParameterBlock,22=10000 ";
/// アレン's sheet from the camp.
constexpr const char* kAllensSheet = "key 7\nkey 0\nkey 1\nkey 1\n";
/// Items 5 (a sword), 6 (a cursed sword), 7 (a large sword), 9 (a large
/// shield) and 10 (a shield).
constexpr const char* kItems =
    "--set ItemTable,5,0=5000 --set ItemNames,5,0=ロングソード --set ItemTable,6,0=15000 "
    "--set ItemNames,6,0=ショートソード --set ItemTable,7,0=5008 --set ItemNames,7,0=グレートソード "
    "--set ItemTable,9,0=5009 --set ItemNames,9,0=おおたて --set ItemTable,10,0=5003 --set ItemNames,10,0=たて ";
// Columns 14 and 15 are slots 1 and 2: the sword and the large sword, both identified and carried.
// A case that fills column 16 adds slot 3.
constexpr const char* kSwords = "--set CharacterTable,0,14=10005 --set CharacterTable,0,15=10007 ";

using Case = test::ScreenCase;
using test::PlacedText;

class EquippingEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  // The base takes the options and the opening keys that the cases share. A case's own options and
  // keys come on top, so its keys start on アレン's sheet, where "4" begins the equipping.
  EquippingEndToEnd() : ScreenEndToEnd(std::string(kParty) + kItems, kAllensSheet) {}
};

TEST_P(EquippingEndToEnd, ShowsWhatThePlayerDid) { expectScreen(played()); }

// Column, row and text. Seeing this prompt means that the weapon step is still waiting for a
// choice; its absence after "key 4" means that the step never got that far.
const PlacedText kWeaponPrompt{17, 11, "武器 はどれを使用しますか ?"};
// Seeing this line means that the command has ended and the member's menu is back.
const PlacedText kMenuBack{48, 23, "0  キャラクター選択に戻る"};

// Holding power starts at 2. The sword leaves 1, enough for a shield; the large sword leaves 0,
// where the large shield is still listed but choosing it puts nothing on. Refused items do not
// keep a number, so when the sword is barred the large sword moves from row 16 up to row 14. A
// case's last list names text that must not be on the screen. The clicks at y 277 and x 318 fall
// between entries, and "a" needs a tenth entry, so none of them equips anything.
INSTANTIATE_TEST_SUITE_P(
    Steps, EquippingEndToEnd,
    testing::Values(
        Case{"the weapon step", kSwords, "key 4\n",
             {{30, 12, "保持力 2 "}, kWeaponPrompt, {54, 11, "0    何も使用しない"}, {16, 14, "1"},
              {19, 14, "ロングソード"}, {16, 16, "2"}, {19, 16, "グレートソード"}, {39, 16, "(大型)"}}},
        Case{"a large weapon put on", kSwords, "key 4\nkey 2\n",
             {{6, 7, " ロングソード"}, {24, 7, "*グレートソード"}, kMenuBack}},
        Case{"no power left for a large shield", std::string(kSwords) + "--set CharacterTable,0,16=10009",
             "key 4\nkey 2\n", {{30, 12, "保持力 0 "}, {19, 14, "おおたて"}, {17, 11, "楯 はどれを使用しますか ?"}}},
        Case{"a large shield offered at 0 is not put on", std::string(kSwords) + "--set CharacterTable,0,16=10009",
             "key 4\nkey 2\nkey 1\n", {{42, 7, " おおたて"}, kMenuBack}},
        Case{"one unit left for a shield", std::string(kSwords) + "--set CharacterTable,0,16=10010", "key 4\nkey 1\n",
             {{30, 12, "保持力 1 "}, {19, 14, "たて"}}},
        Case{"clicks between the entries and A with two entries",
             kSwords, "key 4\nclick 200 277\nclick 318 250\nkey a\nkey A\n", {kWeaponPrompt}, {},
             {{6, 7, "*"}, {24, 7, "*"}}},
        Case{"a click on an entry", kSwords, "key 4\nclick 200 290\n", {{24, 7, "*グレートソード"}}},
        Case{"holding power 0", std::string(kSwords) + "--set RaceTable,0,10=30080", "key 4\n",
             {{30, 12, "保持力 0 "}, {19, 14, "グレートソード"}}, {}, {{19, 16, "グレートソード"}}},
        Case{"holding power 0 takes nothing", std::string(kSwords) + "--set RaceTable,0,10=30080", "key 4\nkey 1\n",
             {{6, 7, " ロングソード"}, {24, 7, " グレートソード"}, kMenuBack}},
        Case{"no races", std::string(kSwords) + "--set RaceTable,0,10=30080 --set SystemSettings,2=1", "key 4\n",
             {{30, 12, "保持力 2 "}}},
        Case{"a bar by alignment hides the sword",
             std::string(kSwords) + "--set ItemTable,5,0=5010 --set ItemTable,5,16=10", "key 4\n",
             {{19, 14, "グレートソード"}}, {}, {{19, 16, "グレートソード"}}},
        Case{"an alignment that curses", std::string(kSwords) + "--set ItemTable,5,0=5010 --set ItemTable,5,16=0",
             "key 4\nkey 1\n", {{19, 11, "アイテム (ロングソード) は呪われている !"}}},
        Case{"a class bar hides the sword", std::string(kSwords) + "--set ItemTable,5,1=10000", "key 4\n",
             {{19, 14, "グレートソード"}}},
        Case{"choosing a cursed sword",
             "--set CharacterTable,0,14=10005 --set CharacterTable,0,15=10006", "key 4\nkey 2\n",
             {{19, 11, "アイテム (ショートソード) は呪われている !"}}},
        Case{"the curse holds at the next equipping",
             "--set CharacterTable,0,14=10005 --set CharacterTable,0,15=10006", "key 4\nkey 2\nkey x\nkey 4\n",
             {{19, 11, "アイテム (ショートソード) は呪われている !"}, {24, 7, "*ショートソード"}}, {},
             {kWeaponPrompt}},
        Case{"an unidentified cursed sword",
             "--set CharacterTable,0,14=6 --set ItemNames,6,1=けん", "key 4\n", {{19, 14, "けん?"}}},
        Case{"its curse by its unidentified name",
             "--set CharacterTable,0,14=6 --set ItemNames,6,1=けん", "key 4\nkey 1\n",
             {{19, 11, "アイテム (けん) は呪われている !"}}}));

/// The weight rule on: equipped items count, factor 5, アレン's first ability
/// 8: a limit of 40.
constexpr const char* kWeightRule =
    "--set SystemSettings,55=1 --set SystemSettings,70=5 --set CharacterTable,0,10=809 ";

// The limit is 5 x 8 = 40. A column 13 value of 140 counts as 40 and passes, since equal is
// allowed; 141 is one too many, and after a key the steps begin again with the power back at 2. In
// the last case the 45 of item 8 is held by its curse and cannot be taken off, so repeating the
// steps could not help and the command ends. It sets ParameterBlock,22 to 0 and waits instead of
// pressing a key, so its messages must pass by themselves.
INSTANTIATE_TEST_SUITE_P(
    Weight, EquippingEndToEnd,
    testing::Values(
        Case{"at the limit", std::string(kWeightRule) + "--set ItemTable,5,13=140 --set CharacterTable,0,14=10005",
             "key 4\nkey 1\n", {{6, 7, "*ロングソード"}, kMenuBack}},
        Case{"one above", std::string(kWeightRule) + "--set ItemTable,5,13=141 --set CharacterTable,0,14=10005",
             "key 4\nkey 1\n", {{29, 12, "装備が重すぎます"}}},
        Case{"one above, then the steps again",
             std::string(kWeightRule) + "--set ItemTable,5,13=141 --set CharacterTable,0,14=10005",
             "key 4\nkey 1\nkey x\n", {{30, 12, "保持力 2 "}, kWeaponPrompt}},
        Case{"a cursed load too heavy to shed ends the command",
             std::string(kWeightRule) +
                 "--set ParameterBlock,22=0 --set ItemTable,8,0=15001 --set ItemTable,8,13=145 "
                 "--set CharacterTable,0,14=12008",
             "key 4\nwait 3000\n", {kMenuBack}}));

/// カイ, holy and magic and level 1, with both identification modifiers 0
/// and an unidentified cursed armour "よろい" in slot 1.
constexpr const char* kIdentifier =
    "--set ClassTable,2,0=1101 --set CharacterTable,2,2=1 --set CharacterTable,2,11=1315 "
    "--set CharacterTable,2,13=1211 --set MonsterTable,332,30=0 --set ItemTable,91,30=0 "
    "--set ItemTable,8,0=15001 --set ItemNames,8,0=のろいのよろい --set ItemNames,8,1=よろい "
    "--set CharacterTable,2,14=8 ";

// Each call writes the scenario again before playing it, so several calls in one test do not see
// each other's results.
class IdentifyingEndToEnd : public testing::Test {
 protected:
  /// カイ's "8" and then `keys`, every draw `draw` when one is given.
  Report identify(const std::string& options, const std::string& keys, const std::string& draw = "") {
    // write returns an error text, and an empty one means that the scenario was written. The
    // caller's options follow kIdentifier, so they can replace a value that it sets.
    EXPECT_EQ(scenario.write(std::string(kIdentifier) + options), "");
    std::string draws;
    // The same draw is repeated 200 times so that it also reaches the identification if other
    // draws come before it, and so that both of its own draws get it. Without a draw the option is
    // left out altogether.
    for (int i = 0; !draw.empty() && i < 200; ++i) draws += draw + "\n";
    const std::string extra = draws.empty() ? "" : scenario.drawsOption(draws);
    // The same way as to アレン's sheet, but "3" opens the third member's, and "8" then asks for
    // identifying.
    return scenario.play("key 7\nkey 0\nkey 1\nkey 3\nkey 8\n" + keys, extra);
  }
  test::PlayedScenario scenario{kParty};
};

TEST_F(IdentifyingEndToEnd, TheListOfUnidentifiedItems) {
  const Report r = identify("", "");
  EXPECT_TRUE(textAt(r, 21, 11, "どのアイテムを鑑別しますか ?"));
  EXPECT_TRUE(textAt(r, 15, 14, "1"));
  // An unidentified item goes by its second name followed by a question mark, so the list does not
  // give away the name のろいのよろい.
  EXPECT_TRUE(textAt(r, 19, 14, "よろい?"));
  EXPECT_TRUE(textAt(r, 54, 11, "0    戻る"));
}

// At level 1 with both modifiers 0 the chances are 12 to identify and 32 to be cursed. 0.05 is
// within the first; 0.3 misses the first but falls within the second; 0.5 misses both.
TEST_F(IdentifyingEndToEnd, TheDrawDecides) {
  const Report identified = identify("", "key 1\n", "0.05");
  // Column 7 holds the name and column 6 the equipped mark. The real name now shows without any
  // message to dismiss.
  EXPECT_TRUE(textAt(identified, 7, 7, "のろいのよろい"));
  EXPECT_TRUE(textAt(identified, 48, 23, "0  キャラクター選択に戻る"));

  const Report cursed = identify("", "key 1\n", "0.3");
  EXPECT_TRUE(textAt(cursed, 21, 11, "  アイテムの呪いにかかった  "));
  // A second run with one more key, because the curse message must be dismissed before the sheet
  // can be read. The star shows that the curse also put the armour on.
  EXPECT_TRUE(textAt(identify("", "key 1\nkey x\n", "0.3"), 6, 7, "*のろいのよろい"));

  const Report failed = identify("", "key 1\n", "0.5");
  EXPECT_TRUE(textAt(failed, 21, 11, "    鑑別の試みは失敗した    "));
}

// Slots 1 and 2 hold identified items and are passed over, so the unidentified ones in slots 3 and
// 4 get the keys 1 and 2, and no third line is drawn.
TEST_F(IdentifyingEndToEnd, ItemsAreKeyedByTheirPlaceInTheList) {
  const Report r = identify(
      "--set CharacterTable,2,14=10005 --set CharacterTable,2,15=10005 --set CharacterTable,2,16=8 "
      "--set CharacterTable,2,17=8",
      "");
  EXPECT_TRUE(textAt(r, 15, 14, "1"));
  EXPECT_TRUE(textAt(r, 15, 16, "2"));
  EXPECT_FALSE(textAt(r, 15, 18, "3"));
}

// The value 4515 makes the third ability 45, for which there is no modifier. The three draws reach
// the three outcomes in turn, so each path is taken with that ability.
TEST_F(IdentifyingEndToEnd, AThirdAbilityPastTheModifierTableIsNoError) {
  for (const char* draw : {"0.05", "0.3", "0.5"}) {
    // The "x" dismisses the message of the curse or the failure. After 0.05 there is no message,
    // and the menu ignores the key.
    const Report r = identify("--set CharacterTable,2,11=4515", "key 1\nkey x\n", draw);
    // The run ended because the keys ran out, not because of an error.
    EXPECT_EQ(r.end, "script") << draw;
    EXPECT_TRUE(textAt(r, 48, 23, "0  キャラクター選択に戻る")) << draw;
  }
}

TEST_F(IdentifyingEndToEnd, WhoMayIdentify) {
  // With this setting the menu does not offer the "8" at all.
  EXPECT_FALSE(textAt(identify("--set SystemSettings,67=20000", ""), 25, 23, "8"));
  // Here the class value 1111 replaces the 1101 of kIdentifier. The "8" is pressed, but it leads
  // back to the menu without opening the list.
  const Report refused = identify("--set SystemSettings,67=10000 --set ClassTable,2,0=1111", "");
  EXPECT_TRUE(textAt(refused, 48, 23, "0  キャラクター選択に戻る"));
  EXPECT_FALSE(textAt(refused, 21, 11, "どのアイテムを鑑別しますか ?"));
}

}  // namespace
}  // namespace tarno
