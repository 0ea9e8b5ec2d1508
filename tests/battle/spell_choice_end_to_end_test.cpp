// The spell and item commands as a player meets them: ベル, who knows holy
// spell 1 "まもり" (the whole party's armour for one battle) with one cast,
// chooses it after アレン guarded, or アレン uses a staff that casts it, in a
// fight with a dragon that lets the party act first; each run on a freshly
// written scenario.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/dragon_fight.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

// Column 2 of a spell's row is its kind and column 3 its scope. Scope 3 takes in the whole party,
// which is why choosing the spell leads straight to the next member without asking for a target.
const std::string kScenario = battle::test::kDragonFight +
                              "--set SpellTable,1,2=3 --set SpellTable,1,3=3 --set SpellTable,1,4=2 "
                              "--set SpellTable,1,5=1 --set SpellNames,1=まもり ";

/// アレン guards: to ベル's command menu.
const std::string kBell = "key 5\n";

using Case = test::ScreenCase;

class SpellChoiceEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  // The base class gets what all cases share, so each case lists just its differences. A case's
  // own setting wins over the scenario's for the same cell, as when column 2 goes from 3 to 17.
  SpellChoiceEndToEnd() : ScreenEndToEnd(kScenario, test::kOneStepIntoTheDungeon) {}
};

// The four suites below all run through this one body. A new case needs a row in a table and no
// code of its own.
TEST_P(SpellChoiceEndToEnd, TheScreenReadsAsItShould) { expectScreen(played()); }

// The message time is set long, so that a line told in the action phase is still on the screen
// when the input has been used up. The cases that must get through a whole round set the same cell
// to 0.
const std::string kWaits = "--set ParameterBlock,22=10000 ";

// Texts are read at a column and row. The last list matches drawn strings, where the number before
// a spell's name shows its state: 13 for a known spell with a cast left, even when its kind is
// refused in battle, and 3 for one not known. Ten blanks at column 69 mean that nothing was
// recorded. The class's limit is a tens digit: 50 leaves five spell levels on show, and 10 leaves
// one, too few for the spell stored with 1002. On the cost question x = 314 is still yes and 315
// already no.
INSTANTIATE_TEST_SUITE_P(
    Spells, SpellChoiceEndToEnd,
    testing::Values(
        Case{"the list", kWaits, kBell + "key 2\n",
             {{3, 6, "どの呪文を唱えますか ?"}, {29, 6, "緑字は呪文レベル"}, {48, 6, "0  戻る"}, {58, 6, "ＭＰ"},
              {63, 6, "1/0/0/0/0/0/0/0/0"}, {0, 7, "1"}, {20, 7, " 1"}},
             {"14 126 1x1 13 まもり"}},
        Case{"the class's limit shortens the points", kWaits + "--set ClassTable,1,21=50", kBell + "key 2\n",
             {{63, 6, "1/0/0/0/0   "}}},
        Case{"the point system", kWaits + "--set SystemSettings,39=2", kBell + "key 2\n",
             {{29, 6, "緑字は必要ＭＰ"}, {65, 6, " 1"}, {20, 7, " 1"}}},
        Case{"the record", kWaits, kBell + "key 2\nkey 1\n", {{69, 17, "まもり"}, {23, 6, "カイ は どうしますか ?"}}},
        Case{"back by key", kWaits, kBell + "key 2\nkey 0\n", {{23, 6, "ベル は どうしますか ?"}, {69, 17, "          "}}},
        Case{"back by the button", kWaits, kBell + "key 2\nclick 420 115\n", {{23, 6, "ベル は どうしますか ?"}}},
        Case{"not known", kWaits + "--set CharacterTable,1,24=0", kBell + "key 2\nkey 1\n",
             {{3, 6, "どの呪文を唱えますか ?"}, {69, 17, "          "}}, {"14 126 1x1 3 まもり"}},
        Case{"above the class's limit", kWaits + "--set SpellTable,1,1=1002 --set ClassTable,1,21=10", kBell + "key 2\nkey 1\n",
             {{3, 6, "どの呪文を唱えますか ?"}, {69, 17, "          "}}},
        Case{"a kind for outside battle", kWaits + "--set SpellTable,1,2=17", kBell + "key 2\nkey 1\n",
             {{3, 6, "どの呪文を唱えますか ?"}, {69, 17, "          "}}, {"14 126 1x1 13 まもり"}},
        Case{"the light is taken", kWaits + "--set SpellTable,1,2=16", kBell + "key 2\nkey 1\n", {{69, 17, "まもり"}}},
        Case{"the school question", kWaits + "--set CharacterCounters,1,5=1", kBell + "key 2\n", {},
             {"184 142 1x1 15 どちらの呪文を唱えますか ?", "158 183 1x1 13 1", "196 183 1x1 13 神聖呪文",
              "312 183 1x1 13 2", "350 183 1x1 13 魔法呪文", "466 183 1x1 13 0", "504 183 1x1 13 戻る"}},
        Case{"the holy school by click", kWaits + "--set CharacterCounters,1,5=1", kBell + "key 2\nclick 304 190\n",
             {{3, 6, "どの呪文を唱えますか ?"}}, {"14 126 1x1 13 まもり"}},
        Case{"the question's back", kWaits + "--set CharacterCounters,1,5=1", kBell + "key 2\nkey 0\n",
             {{23, 6, "ベル は どうしますか ?"}}},
        Case{"the cost question", kWaits + "--set SpellTable,1,0=11001", kBell + "key 2\nkey 1\n",
             {{27, 8, "レベルが下がってもよろしいですか ?"}}, {"190 200 2x2 13 ＹＥＳ", "360 200 2x2 13 ＮＯ"}},
        Case{"the cost question's no", kWaits + "--set SpellTable,1,0=11001", kBell + "key 2\nkey 1\nclick 315 200\n",
             {{3, 6, "どの呪文を唱えますか ?"}}},
        Case{"the cost question's yes", kWaits + "--set SpellTable,1,0=11001", kBell + "key 2\nkey 1\nclick 314 200\n",
             {{69, 17, "まもり"}}},
        Case{"forgetting", kWaits + "--set SpellTable,1,0=21001", kBell + "key 2\nkey 1\n",
             {{27, 8, "呪文を忘れてもよろしいですか ?"}}},
        Case{"no question under points", kWaits + "--set SpellTable,1,0=21001 --set SystemSettings,39=2",
             kBell + "key 2\nkey 1\n", {{69, 17, "まもり"}}},
        Case{"the cast in the action phase", kWaits, kBell + "key 2\nkey 1\nkey 5\nkey 1\nkey x\n",
             {{24, 8, "ベル は まもり を唱えた"}, {24, 10, "パーティ は ＡＣが  2  低下した"}}}));


/// Holy spells 1-20 in use, and with `rows81To85` the format-2 rows 81-85
/// counted with them; spell 9 is "せい".
std::string holySpellsInUse(bool rows81To85) {
  std::string options = kWaits + "--format 2 --set SpellNames,9=せい ";
  // Spell 1 is in use from the start, so the loop begins at 2. Column 0 reads 1001 for a spell
  // without a price; the cases above store 11001 for one that costs a level and 21001 for one that
  // is forgotten.
  for (int s = 2; s <= 20; ++s) options += "--set SpellTable," + std::to_string(s) + ",0=1001 ";
  // The flag stands in the loop's condition, so without it not one of these rows is written.
  for (int s = 81; rows81To85 && s <= 85; ++s) options += "--set SpellTable," + std::to_string(s) + ",0=1001 ";
  return options;
}

// Spell 9 heads the second column, so its place gives the width of a cell. Its name moves from x =
// 206 to 174 while the first column's names start at 14: 192 pixels become 160, or 24 text columns
// become 20.
INSTANTIATE_TEST_SUITE_P(
    Width, SpellChoiceEndToEnd,
    // Narrow cells put the first column's level " 1" right before the key "9".
    testing::Values(Case{"rows 81-85 narrow the cells", holySpellsInUse(true), kBell + "key 2\n", {{18, 7, " 19"}},
                         {"174 126 1x1 3 せい"}},
                    Case{"twenty spells keep the widest cells", holySpellsInUse(false), kBell + "key 2\n",
                         {{24, 7, "9"}}, {"206 126 1x1 3 せい"}}));

/// アレン's staff: an accessory that casts まもり.
const std::string kStaff = "--set ItemTable,2,0=5005 --set ItemTable,2,11=1 --set ItemNames,2,0=つえ ";
// The last digits of the slot name item row 2, and the thousands digit tells whether it is
// equipped: 0 here, 1 in the next line.
const std::string kStaffCarried = kWaits + kStaff + "--set CharacterTable,0,14=10002 ";
const std::string kStaffEquipped = kWaits + kStaff + "--set CharacterTable,0,14=11002 ";
// The first slot is empty and the staff lies in the second. The grid must close the gap, so the
// staff still gets key 1 and the first place.
const std::string kBehindAHole = kWaits + kStaff + "--set CharacterTable,0,14=0 --set CharacterTable,0,15=11002 ";

// An accessory has to be equipped: if it is just carried, the key is refused and the grid stays
// open. Changing the kind from 5005 to 5006 makes it a belonging, which works from the same slot
// without being equipped.
INSTANTIATE_TEST_SUITE_P(
    Items, SpellChoiceEndToEnd,
    testing::Values(
        Case{"the grid", kStaffCarried, "key 4\n",
             {{19, 6, "どのアイテムを使いますか ?"}, {50, 6, "0   戻る"}},
             {"128 140 1x1 13  1", "152 140 1x1 13 つえ"}},
        Case{"not equipped", kStaffCarried, "key 4\nkey 1\n",
             {{19, 6, "どのアイテムを使いますか ?"}, {69, 16, "          "}}},
        Case{"back", kStaffCarried, "key 4\nkey 0\n", {{23, 6, "アレン は どうしますか ?"}}},
        Case{"equipped", kStaffEquipped, "key 4\nkey 1\n", {{69, 16, "まもり"}, {23, 6, "ベル は どうしますか ?"}}},
        Case{"a belonging works carried", kStaffCarried + "--set ItemTable,2,0=5006", "key 4\nkey 1\n",
             {{69, 16, "まもり"}, {23, 6, "ベル は どうしますか ?"}}},
        Case{"behind an empty slot", kBehindAHole, "key 4\n", {}, {"128 140 1x1 13  1", "152 140 1x1 13 つえ"}},
        Case{"behind an empty slot, taken", kBehindAHole, "key 4\nkey 1\n", {{69, 16, "まもり"}}}));

/// Round 1 without message waits: アレン guards, ベル casts まもり, カイ
/// guards, the party confirms; then round 2 up to ベル's list.
const std::string kNoWaits = "--set ParameterBlock,22=0 ";
// Stopping at the list of round 2 lets one screen show both results of round 1: the casts that are
// left and the armour class of all three members.
const std::string kCastThenRound2 = kBell + "key 2\nkey 1\nkey 5\nkey 1\n" + kBell + "key 2\n";

// The spell takes 2 from an armour class of 10, so 8 stands in all three rows. On a sealed square
// the cast is spent just the same, but the 10 stays. An item that breaks still does its work in
// that round, and its name has changed when the grid opens again.
INSTANTIATE_TEST_SUITE_P(
    Actions, SpellChoiceEndToEnd,
    testing::Values(
        Case{"round 2 after the cast", kNoWaits, kCastThenRound2,
             {{63, 6, "0/0/0/0/0/0/0/0/0"}, {49, 16, " 8"}, {49, 17, " 8"}, {49, 18, " 8"}},
             {"14 126 1x1 5 まもり"}},
        Case{"a sealed square", kNoWaits + "--event 1,1,2,1,5,0", kCastThenRound2,
             {{63, 6, "0/0/0/0/0/0/0/0/0"}, {49, 16, " 10"}, {49, 17, " 10"}, {49, 18, " 10"}}},
        Case{"an item that always breaks",
             kNoWaits + kStaff + "--set ItemTable,2,11=10001 --set CharacterTable,0,14=11002",
             "key 4\nkey 1\nkey 5\nkey 5\nkey 1\nkey 4\n", {{49, 16, " 8"}}, {"152 140 1x1 13 Broken Item"}}));

}  // namespace
}  // namespace tarno
