// The armour class, regeneration, spell evasion and resistance editors, and
// the breath, driven from the edit screen of monster 1.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/fields/monsters.hpp"
#include "editor/monster/field_editors.hpp"
#include "monster_rig.hpp"
#include "ui/typed_number.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
namespace mon = data::monsters;

using Edited = test::EditedMonster;

using test::keyedAfterPick;

// Drives the defence editors of monster 1 by typed answers and clicks, then reads back the stored
// cell and the drawn text. The T key leads to a typed armour class, whereas a click on that entry
// opens a grid that takes the mouse alone; the breath asks its kind first and then its power. A
// refused answer leaves the question open, so the cell keeps its starting value, and the case
// tables mark refusal that way. Values share cells and are often stored shifted, so the expected
// numbers cover both the shift and the digits that must stay.
TEST(MonsterArmourClass, TypedFromMinus60To20Or99) {
  struct Case {
    std::vector<const char*> lines;
    double stored;  ///< field 3; 14505 while it asks on
  };
  // The two digits above the last two hold the armour class plus 70: -60 is 10, 20 is 90, and an
  // empty line, taken as 0, is 70. 99 has the code 00 to itself. Fractions round down, so -5.5
  // becomes 64.5 and is kept as 64.
  const std::vector<Case> cases{
      {{"99"}, 10005}, {{"20"}, 19005}, {{"-60"}, 11005}, {{"21"}, 14505},
      {{"-61"}, 14505}, {{""}, 17005}, {{"-5.5"}, 16405},
  };
  for (const Case& c : cases) {
    Script s = test::pickedFirst().key("T");
    for (const char* l : c.lines) s.line(l);
    Edited e(3, 14505, s);
    EXPECT_EQ(e.at(3), c.stored) << c.lines.front();
  }
  Edited shown(3, 14505, keyedAfterPick("T", {"99"}));
  EXPECT_EQ(shown.rig.shown(56, 3, "攻撃不能"), "攻撃不能");
}

TEST(MonsterArmourClass, TheGridTestsAcrossOnlyAndReadsNoKey) {
  const ValueGrid grid = armourGrid();
  struct Case {
    int x, y;
    std::optional<int> armour;
  };
  // Columns start at x 17 and repeat every 36 pixels, of which 29 count, so 46 falls in a gap and
  // 621 is the right edge of the 17th column, -60 + 16 = -44. The fifth row starts at -60 + 4 * 17
  // = 8 and ends at 20; the next place, x 498, holds nothing. The wide box above the cells is 99.
  const std::vector<Case> cases{
      {240, 156, 99},           {384, 184, 99},          {239, 170, std::nullopt}, {385, 170, std::nullopt},
      {17, 214, -60},           {16, 214, std::nullopt}, {15, 214, std::nullopt},  {621, 214, -44},
      {622, 214, std::nullopt}, {623, 214, std::nullopt}, {30, 160, std::nullopt}, {30, 195, std::nullopt},
      {30, 196, -60},           {30, 201, -60},          {46, 214, std::nullopt},  {30, 350, -60 + 68},
      {462, 350, -60 + 80},     {498, 350, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(valueAt(grid, c.x, c.y), c.armour) << c.x << "," << c.y;

  Edited shown(3, 14505, test::pickedFirst().click(380, 63));
  EXPECT_EQ(shown.rig.shown(11, 3, "モンスターの ARMOR CLASS はいくつにしますか ?"), "モンスターの ARMOR CLASS はいくつにしますか ?");
  EXPECT_TRUE(shown.rig.hasGraphicText("340 98 1x1 13 (キーボード入力はできません)"));
  EXPECT_TRUE(shown.rig.hasGraphicText("20 205 1x1 13 -60"));
  EXPECT_TRUE(shown.rig.hasGraphicText("56 205 1x1 13 -59"));
  // -8 is the second value of the fourth row: -60 + 3 * 17 + 1.
  EXPECT_TRUE(shown.rig.hasGraphicText("60 313 1x1 13 -8"));
  EXPECT_TRUE(shown.rig.hasGraphicText("344 313 1x1 13  0"));
  EXPECT_TRUE(shown.rig.hasGraphicText("448 349 1x1 13  20"));

  // The key waits in the queue and the edit screen takes it after the click.
  Edited queued(3, 14505, test::pickedFirst().click(380, 63).key("U").click(300, 170));
  EXPECT_EQ(queued.at(3), 10005);
  EXPECT_EQ(queued.rig.shown(19, 23, "Input  0  -  99"), "Input  0  -  99");
}

TEST(MonsterRegeneration, TypedZeroOnlyAsItsOwnText) {
  struct Case {
    std::vector<const char*> lines;
    double stored;  ///< field 11; 12345 while it asks on
  };
  // The value sits above the trailing 45, so 12345 holds 23. Zero is taken only when typed as
  // exactly 0; 00 and an empty line are asked again rather than read as zero. 99.9 is cut to 99.
  const std::vector<Case> cases{
      {{"0"}, 10045}, {{"00"}, 12345}, {{""}, 12345}, {{"100"}, 12345}, {{"99.9"}, 19945},
  };
  for (const Case& c : cases) {
    Script s = test::pickedFirst().key("U");
    for (const char* l : c.lines) s.line(l);
    Edited e(11, 12345, s);
    EXPECT_EQ(e.at(11), c.stored) << c.lines.front();
  }
  // Evasion reaches 100, so it uses all the digits above the last two, and 100 becomes 10045.
  Edited evasion(16, 12945, keyedAfterPick("V", {"100"}));
  EXPECT_EQ(evasion.at(16), 10045);
  // 12945 reads as 129: a stored value above the range is shown as it is, not clamped.
  Edited clicked(16, 12945, test::pickedFirst().click(380, 99));
  EXPECT_EQ(clicked.rig.shown(11, 9, "現在は  129"), "現在は  129");
}

TEST(MonsterResistances, FireAndColdCutsAndTheOthersIncrease) {
  // Both answers are stored shifted, modulo 100: the first plus 50 in the last two digits, 30 to
  // 80, and the second plus 80 above them, 10 to 90. The switch lives apart, in the ten-thousands
  // digit of field 9.
  Edited fire(22, 12345, keyedAfterPick("X", {"30", "10"}));
  EXPECT_EQ(fire.at(22), 19080);
  EXPECT_EQ(fire.at(9) >= 10000, true);

  // A first answer of 0 means no resistance, so the 45 and field 9 stay as they were, but the
  // second question is still asked and stored.
  Edited off(22, 12345, keyedAfterPick("X", {"0", "10"}));
  EXPECT_EQ(off.at(22), 19045);
  EXPECT_EQ(off.at(9), 0);

  Edited asked(9, 0, keyedAfterPick("X"));
  EXPECT_EQ(asked.rig.shown(15, 5, "火炎攻撃のダメージをどれだけ軽減させますか ?"), "火炎攻撃のダメージをどれだけ軽減させますか ?");
  EXPECT_EQ(asked.rig.shown(27, 9, "現在は耐性なし"), "現在は耐性なし");
  EXPECT_EQ(asked.rig.shown(29, 6, "Input 0 - 100"), "Input 0 - 100");

  // 37.9 is cut to 37 both times: 37 + 50 = 87, and 37 + 80 = 117 wraps to 17. Cold keeps its
  // switch in field 10.
  Edited cold(23, 0, keyedAfterPick("Y", {"37.9", "37.9"}));
  EXPECT_EQ(cold.at(23), 1787);
  EXPECT_EQ(cold.at(10), 10000);
}

TEST(MonsterResistances, LightningAndSleepAreSwitchesThatFlipFromTwo) {
  // Switching on also asks for an amount, kept in field 21 as 40 + 50 = 90.
  Edited on(20, 1234, keyedAfterPick("W", {"40"}));
  EXPECT_EQ(on.at(20), 11234);
  EXPECT_EQ(on.at(21), 90);
  // A switch digit of 2 counts as on, so the flip writes 0 and asks nothing.
  Edited turnedOff(20, 21234, keyedAfterPick("W"));
  EXPECT_EQ(turnedOff.at(20), 1234);
  Edited refused(20, 1234, keyedAfterPick("W", {"0"}));
  EXPECT_EQ(refused.at(21), 0);
  EXPECT_EQ(refused.rig.shown(29, 6, "Input 1 - 100"), "Input 1 - 100");

  // Sleep shares field 11 with regeneration, so clearing the switch must leave the 5 that row 4
  // shows.
  Edited sleep(11, 20512, test::pickedFirst().key("Z"));
  EXPECT_EQ(sleep.at(11), 512);
  EXPECT_EQ(sleep.rig.shown(56, 9, "No"), "No");
  EXPECT_EQ(sleep.rig.shown(56, 4, "5"), "5");
  Edited sleepOn(11, 512, test::pickedFirst().key("z"));
  EXPECT_EQ(sleepOn.at(11), 10512);
}

TEST(MonsterBreath, TheKindAtOnceThenThePowerTypedOrClicked) {
  // The kind is the thousands digit of field 9, written before the power is asked. 501 is refused,
  // then 2.5 is cut to 2 and stored as 200 in field 31.
  Edited typed(9, 10591, keyedAfterPick("N").key("2").line("501").line("2.5"));
  EXPECT_EQ(typed.at(9), 12591);
  EXPECT_EQ(typed.at(31), 200);
  EXPECT_EQ(typed.rig.shown(16, 21, "COLD"), "COLD");

  Edited none(9, 12591, keyedAfterPick("N").key("0"));
  EXPECT_EQ(none.at(9), 10591);

  struct Case {
    std::vector<const char*> lines;
    std::optional<double> stored;  ///< field 31; nothing while it asks on
  };
  // 500.5 passes as 500, but 0.5 is asked again because zero has to be typed as exactly 0. A
  // full-width zero does not count as that text either.
  const std::vector<Case> cases{
      {{"0"}, 75},  {{"1"}, 175},   {{"500"}, 50075}, {{"500.5"}, 50075},       {{"00"}, std::nullopt},
      {{"0.5"}, std::nullopt}, {{"-1"}, std::nullopt}, {{"０"}, std::nullopt}, {{""}, std::nullopt},
  };
  for (const Case& c : cases) {
    Script s = keyedAfterPick("N").key("1");
    for (const char* l : c.lines) s.line(l);
    Edited e(31, 2575, s);
    EXPECT_EQ(e.at(31), c.stored.value_or(2575)) << c.lines.front();
  }

  const ValueGrid grid = breathPowerGrid();
  // The wide box gives 0, which its caption describes as the value set in the system settings. The
  // small cells step by 5 and start in the second column, so x 30 in the first row is empty.
  EXPECT_EQ(valueAt(grid, 52, 140), 0);
  EXPECT_EQ(valueAt(grid, 586, 176), 0);
  EXPECT_EQ(valueAt(grid, 30, 214), std::nullopt);
  EXPECT_EQ(valueAt(grid, 60, 214), 5);
  EXPECT_EQ(valueAt(grid, 570, 394), 500);
  EXPECT_EQ(valueAt(grid, 610, 394), std::nullopt);

  // The grid ignores the 3. The wide box then stores 0 and keeps the trailing 75.
  Edited clicked(31, 2575, test::pickedFirst().key("N").click(180, 410).key("3").click(300, 150));
  EXPECT_EQ(clicked.at(9), 1000);
  EXPECT_EQ(clicked.at(31), 75);
  Edited shown(31, 2575, test::pickedFirst().key("N").click(180, 410));
  EXPECT_TRUE(shown.rig.hasGraphicText("74 141 2x2 13 システム(難易度１)で設定した値"));
  EXPECT_TRUE(shown.rig.hasGraphicText("56 205 1x1 13  5"));
  EXPECT_TRUE(shown.rig.hasGraphicText("552 385 1x1 13  500"));
}

TEST(MonsterBreath, TheKindsBoxes) {
  struct Case {
    int x, y;
    std::optional<int> kind;
  };
  const std::vector<Case> cases{
      {50, 400, 0}, {110, 400, 0}, {49, 400, std::nullopt}, {111, 400, std::nullopt}, {145, 400, std::nullopt},
      {146, 396, 1}, {146, 395, std::nullopt}, {590, 431, 5}, {591, 420, std::nullopt},
  };
  for (const Case& c : cases) {
    Edited e(9, 13591, test::pickedFirst().key("N").click(c.x, c.y));
    // The cell starts on kind 3, which no box clicked here chooses, so a miss cannot pass for a
    // hit.
    EXPECT_EQ(e.at(9), c.kind ? 10591 + 1000 * *c.kind : 13591) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace tarno::editor::monster
