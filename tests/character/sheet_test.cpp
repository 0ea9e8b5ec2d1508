// The character sheet drawn for members and others, one case per rule that
// decides a piece of it.

#include "character/sheet.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/parameter_block.hpp"
#include "screen_rig.hpp"

namespace tarno::character {
namespace {

using test::ScreenRig;

// `column` counts Shift-JIS bytes, as shows() does, so a kana or kanji takes up two columns.
struct Text {
  int column, row;
  std::string utf8;
};

// `setUp` alters a party that the test has already laid out. An `absent` text is looked for only
// at its exact place, so the same words elsewhere do not fail the case.
struct Case {
  const char* what;
  std::function<void(ScreenRig&)> setUp;
  std::vector<Text> shown;
  std::vector<Text> absent = {};
  // Row 1 is ベル, the party's second member; row 5 belongs to someone outside the party.
  int row = 1;  // the roster row whose sheet is drawn
};

/// Holy spells 1-n of level 1 in use and known by roster row 1, named "Sp1" on.
void knowHolySpells(ScreenRig& r, int n) {
  // The list runs nine names to a column from screen row 12, so Sp10 heads the second column and
  // its position gives the column width: 10 for up to 27 spells, 8 for up to 36, and 6 from 37.
  for (int s = 1; s <= n; ++s) {
    r.t.SpellTable(s, 0) = 1001;
    r.t.SpellTable(s, 1) = 1001;
    // The padding makes a name longer than the widest column, so the point where it is cut shows
    // the width as well: Sp10 keeps 10, 8 or 6 bytes.
    r.t.SpellNames(s) = "Sp" + std::to_string(s) + "xxxxxxxxxx";
    data::adventurers::setKnowsSpell(r.t, 1, s, true);
  }
}

TEST(Sheet, DrawsEachPieceByItsRule) {
  // Column 0 of a character is the condition: 1000 adds poison and 100 paralysis. With 1101 both
  // marks appear at 59 and 63, but the single word at 73 is poison. The kill count is still
  // printed at 30000 and gives way to GREAT at 30001.
  const std::vector<Case> cases{
      {"a fit member below", [](ScreenRig&) {},
       {{5, 0, "Character  No.  2 "}, {31, 0, "Name   ベル"}, {57, 0, "迷宮内"}, {73, 0, "正常"}, {1, 2, "レベル     1"},
        {27, 2, "   10 / 10 "}, {65, 2, "ＡＣ   10 "}, {2, 3, "体力"}, {7, 3, "10"}, {6, 4, "("}}},
      {"a member in the town", [](ScreenRig& r) { r.t.PartyState(9) = 0; }, {{57, 0, "街にいる"}}},
      {"someone waiting in the town", [](ScreenRig&) {}, {{57, 0, "街にいる"}}, {{6, 4, "("}}, 5},
      {"someone left on a floor", [](ScreenRig& r) { r.t.CharacterTable(5, 2) = 2001; }, {}, {{57, 0, "街"}, {57, 0, "迷宮"}},
       5},
      {"poisoned and paralysed", [](ScreenRig& r) { r.t.CharacterTable(1, 0) = 1101; },
       {{59, 0, "毒"}, {63, 0, "麻痺"}, {73, 0, "毒"}}},
      {"poisoned", [](ScreenRig& r) { r.t.CharacterTable(1, 0) = 1001; }, {{73, 0, "毒"}}, {{63, 0, "麻痺"}}},
      {"asleep", [](ScreenRig& r) { r.t.CharacterTable(1, 0) = 11; }, {{73, 0, "   "}}},
      {"dead", [](ScreenRig& r) { r.t.CharacterTable(1, 0) = 20000; }, {{73, 0, "死亡"}, {57, 0, "迷宮内"}},
       {{65, 2, "ＡＣ"}}},
      {"lost", [](ScreenRig& r) { r.t.CharacterTable(1, 0) = 30000; }, {{73, 0, "消失"}, {57, 0, "      "}}},
      {"holy spells only, a school", [](ScreenRig& r) {
         // Setting 72 turns the school piece on; without it even a class with both kinds of spell
         // shows no heading. In the class value the thousands digit gives holy spells and the
         // hundreds digit magic spells, so 1001 has the first, 101 the second and 1101 both.
         r.t.SystemSettings(72) = 1;
         r.t.ClassTable(0, 0) = 1001;
         r.t.CharacterTable(1, 9) = 1000;
       }, {{24, 1, "系統"}, {31, 1, "2"}}},
      {"magic spells only, common", [](ScreenRig& r) {
         r.t.SystemSettings(72) = 1;
         r.t.ClassTable(0, 0) = 101;
         r.t.CharacterTable(1, 9) = 4000;
       }, {{31, 1, "魔 共"}}},
      {"both kinds", [](ScreenRig& r) {
         r.t.SystemSettings(72) = 1;
         r.t.ClassTable(0, 0) = 1101;
         r.t.CharacterTable(1, 9) = 23000;
       }, {{29, 1, "共"}, {35, 1, "魔 3"}}},
      {"schools not used", [](ScreenRig& r) { r.t.ClassTable(0, 0) = 1101; }, {}, {{24, 1, "系統"}}},
      {"an ability switched off", [](ScreenRig& r) { r.t.SystemSettings(5) = 0; },
       {{11, 3, "知識"}}},
      {"experience enough", [](ScreenRig& r) { r.t.CharacterCounters(1, 0) = 1000; },
       {{1, 5, "経験値 1000 (Level Up 可)"}}},
      {"level 999", [](ScreenRig& r) { r.t.CharacterTable(1, 2) = 999; }, {{1, 5, "経験値 0   "}}},
      {"kills past the count", [](ScreenRig& r) { r.t.CharacterTable(1, 7) = 30001; },
       {{55, 5, "倒したモンスターGREAT"}}},
      {"kills at the count", [](ScreenRig& r) { r.t.CharacterTable(1, 7) = 30000; },
       {{55, 5, "倒したモンスター 30000 "}}},
      {"points as totals", [](ScreenRig& r) {
         // With setting 39 at 2 the sheet prints one total for each kind of spell, counter 2
         // before counter 3.
         r.t.SystemSettings(39) = 2;
         r.t.CharacterCounters(1, 2) = 5;
         r.t.CharacterCounters(1, 3) = 9;
       }, {{9, 10, "ＭＰ"}, {17, 10, " 5  /  9 "}}},
      {"seven holy levels", [](ScreenRig& r) {
         // With setting 39 at 1 the points are shown level by level, one decimal digit each and
         // the lowest digit first. For 1234567 the 7 stands at column 8 and, four columns a level,
         // the 1 of the seventh level at 8 + 6 * 4 = 32. The second kind follows from column 37.
         r.t.SystemSettings(39) = 1;
         r.t.SystemSettings(44) = 7;
         r.t.SystemSettings(45) = 9;
         r.t.CharacterCounters(1, 2) = 1234567;
       }, {{37, 10, "ＭＰ"}, {8, 9, "7"}, {8, 10, "/"}, {32, 9, "1"}, {43, 9, "0"}}},
      {"the overflow form", [](ScreenRig& r) { r.t.CharacterTable(1, 4) = 100000; }, {{27, 2, "%100000"}}},
      {"an unarmoured thief-fighter", [](ScreenRig& r) {
         // This class improves its armour class by level while unarmoured: at level 7 under this
         // setting it shows 6 in place of the plain 10.
         r.t.ClassTable(0, 0) = 10011;
         r.t.SystemSettings(73) = 3000;
         r.t.CharacterTable(1, 2) = 7;
       }, {{65, 2, "ＡＣ   6 "}}},
      {"a thief-fighter wearing something", [](ScreenRig& r) {
         r.t.ClassTable(0, 0) = 10011;
         r.t.SystemSettings(73) = 3000;
         r.t.CharacterTable(1, 2) = 7;
         r.item(5, {.kind = 1});
         // An item in state 1 is enough to end the unarmoured bonus, even without an armour class
         // of its own.
         r.carry(1, 1, 5, 1);
       }, {{65, 2, "ＡＣ   10 "}}},
      {"a thief-fighter with a cursed item on", [](ScreenRig& r) {
         r.t.ClassTable(0, 0) = 10011;
         r.t.SystemSettings(73) = 3000;
         r.t.CharacterTable(1, 2) = 7;
         r.item(5, {.kind = 1});
         // State 2, held by a curse, does not count as wearing something under this rule, so the
         // bonus stays.
         r.carry(1, 1, 5, 2);
       }, {{65, 2, "ＡＣ   6 "}}},
      {"an item that heals", [](ScreenRig& r) {
         r.item(5, {.hpPerStep = 5});
         // State 0 is enough: the healing item earns its plus sign while merely carried.
         r.carry(1, 1, 5, 0);
       }, {{27, 2, "+"}}},
      {"the known spells", [](ScreenRig& r) { knowHolySpells(r, 1); }, {{0, 12, "Sp1xxxxxxx"}}},
      {"27 known spells", [](ScreenRig& r) { knowHolySpells(r, 27); }, {{10, 12, "Sp10xxxxxx"}}},
      {"28 known spells", [](ScreenRig& r) { knowHolySpells(r, 28); }, {{8, 12, "Sp10xxxx"}}},
      {"36 known spells", [](ScreenRig& r) { knowHolySpells(r, 36); }, {{8, 12, "Sp10xxxx"}}},
      {"37 known spells", [](ScreenRig& r) { knowHolySpells(r, 37); }, {{6, 12, "Sp10xx"}}},
  };
  for (const Case& c : cases) {
    ScreenRig r;
    // Class 0 for all three members lets a case change ベル's class rules through ClassTable(0, 0)
    // alone.
    for (int row = 0; row < 3; ++row) r.t.CharacterTable(row, 1) = 200;  // neutral, class 0
    r.t.CharacterNames(5) = sjis::fromUtf8("エド");
    r.t.CharacterTable(5, 0) = 1;
    r.t.CharacterTable(5, 2) = 1;
    // This must follow the common values, since some cases overwrite them, such as the 2001 that
    // puts row 5 on a floor.
    c.setUp(r);
    drawSheet(r.ctx, c.row);
    for (const Text& x : c.shown) EXPECT_TRUE(r.shows(x.column, x.row, x.utf8)) << c.what << ": " << x.utf8 << "\n" << r.row(x.row);
    for (const Text& x : c.absent) EXPECT_FALSE(r.shows(x.column, x.row, x.utf8)) << c.what << ": " << x.utf8;
  }
}

TEST(Sheet, StoresItsOwnArmourClassInTheMembersSlot) {
  ScreenRig r;
  r.item(5, {.kind = 6, .armourClass = -3});  // a belonging worn by an editor's hand
  r.carry(1, 1, 5, 1);
  drawSheet(r.ctx, 1);
  // Members are counted from 1 here, so roster row 1 is member 2. The armour of -3 on a base of 10
  // gives 7, and the stored value must agree with the drawn one.
  EXPECT_EQ(r.stat(2, data::battle::slot::kArmourClass), 7);
  EXPECT_TRUE(r.shows(65, 2, "ＡＣ   7 "));
}

TEST(Sheet, LeavesTheCallersCharacterAndColour) {
  ScreenRig r;
  // The value differs from the row being drawn, so a drawing that left its own character behind
  // would be noticed.
  r.t.ParameterBlock(data::pb::kCharacter) = 2;
  drawSheet(r.ctx, 1);
  EXPECT_EQ(r.t.ParameterBlock(data::pb::kCharacter), 2);
  EXPECT_EQ(r.screen().colour(), 6);
}

}  // namespace
}  // namespace tarno::character
