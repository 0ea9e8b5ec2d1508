// The field editors of the type, the spell levels, the attack count, the
// poison switch and the drain, driven from the edit screen of monster 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/monster/field_editors.hpp"
#include "monster_rig.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;
namespace mon = data::monsters;

using Edited = test::EditedMonster;

// Answers the field editors opened from monster 1's edit screen and compares the packed cell with
// what it held before, so both the chosen value and the digits around it are checked. picked()
// presses keys after monster 1 is chosen, and more lines can be chained to its result. Inputs that
// do not count are often sent ahead of one that does: the editor waits on, and the final cell
// shows which one took effect. The attack count reaches beyond its own cell and clears the dice of
// the attacks that fall away.
Script picked(std::initializer_list<const char*> keys) {
  Script s = test::pickedFirst();
  for (const char* k : keys) s.key(k);
  return s;
}

TEST(MonsterType, KeysAndBoxesChooseTheTypeAndKeepTheOtherDigits) {
  // 2305 is type 2 with three attacks and five-sided dice. Keys count from 1 and types from 0, so
  // B, the eleventh, stores 10. The 0 and the G before it choose nothing.
  Edited byKey(1, 2305, picked({"7", "0", "G", "B"}));
  EXPECT_EQ(byKey.at(1), 10305);
  EXPECT_EQ(byKey.rig.shown(16, 5, "悪魔"), "悪魔");
  EXPECT_EQ(byKey.rig.shown(16, 10, "5 面ダイス"), "5 面ダイス");

  struct Case {
    int x, y;
    double stored;  ///< field 1 after the click; 2305 when it waits on
  };
  // A row holds eight types, so x 10 changes from type 0 to type 8 between y 413 and 414. The
  // first box spans x 10 to 70, and 71 to 89 is a gap. The second row ends with type 14, so x 570
  // and 600 choose nothing there.
  const std::vector<Case> cases{
      {10, 396, 305},   {70, 413, 305},  {71, 400, 2305},  {89, 400, 2305}, {90, 400, 1305},
      {10, 395, 2305},  {10, 414, 8305}, {630, 413, 7305}, {570, 420, 2305}, {550, 431, 14305},
      {9, 420, 2305},   {600, 420, 2305},
  };
  for (const Case& c : cases) {
    Edited byClick(1, 2305, test::pickedFirst().key("7").click(c.x, c.y));
    EXPECT_EQ(byClick.at(1), c.stored) << c.x << "," << c.y;
  }
}

TEST(MonsterType, ThePromptShowsItsOwnWords) {
  Edited e(1, 2305, picked({"7"}));
  EXPECT_EQ(e.rig.at(0, 22), "1 戦士    2 魔術師  3 聖職者  4 盗賊    5 巨人    6 神仏    7 DRAGON  8 動物");
  EXPECT_EQ(e.rig.shown(11, 21, "モンスターのＴＹＰＥはどれにしますか ?"), "モンスターのＴＹＰＥはどれにしますか ?");
}

TEST(MonsterSpellLevels, TheChoicesEndAtTheScenariosHighestLevel) {
  const auto edited = [](const Script& script, int highest, double cell) {
    auto e = std::make_unique<MonsterRig>(script);
    // The limit has to be in the table before edit(), because the choices drawn and the answers
    // taken both depend on it.
    e->t().SystemSettings(44) = highest;
    e->t().MonsterTable(0, 7) = cell;
    e->edit();
    return e;
  };
  auto shown = edited(picked({"9"}), 5, 0);
  EXPECT_TRUE(shown->hasGraphicText("344 414 2x1 13  5"));
  EXPECT_FALSE(shown->hasGraphicText("384 414 2x1 13  6"));

  // 6 is above the limit of 5, so the editor waits on and 4 then replaces the thousands digit.
  EXPECT_EQ(edited(picked({"9", "6", "4"}), 5, 12345)->t().MonsterTable(0, 7), 14345);
  EXPECT_EQ(edited(picked({"9", "0"}), 5, 12345)->t().MonsterTable(0, 7), 10345);
  // x 390 is where a 6 would stand and is ignored; x 384 still belongs to the 5.
  EXPECT_EQ(edited(test::pickedFirst().key("9").click(390, 420).click(384, 420), 5, 12345)->t().MonsterTable(0, 7),
            15345);
  // With a limit of 0, the 1 is refused and the 0 is still accepted.
  EXPECT_EQ(edited(picked({"9", "1"}), 0, 12345)->t().MonsterTable(0, 7), 12345);
  EXPECT_EQ(edited(picked({"9", "0"}), 0, 12345)->t().MonsterTable(0, 7), 10345);
  EXPECT_EQ(edited(picked({"9", "9"}), 12, 345)->t().MonsterTable(0, 7), 9345);

  MonsterRig magic(picked({"a", "3"}));
  // Magic has a limit of its own, setting 45, separate from setting 44.
  magic.t().SystemSettings(45) = 9;
  magic.edit();
  EXPECT_EQ(mon::magicSpellLevel(magic.t(), 0), 3);
}

TEST(MonsterAttackCount, TheDroppedAttacksLoseTheirDice) {
  Edited shown(1, 0, picked({"B"}));
  EXPECT_TRUE(shown.rig.hasGraphicText("184 414 2x1 13  0"));
  EXPECT_TRUE(shown.rig.hasGraphicText("424 414 2x1 13  6"));
  EXPECT_EQ(shown.rig.shown(11, 22, "モンスターの攻撃回数はいくつにしますか ?"), "モンスターの攻撃回数はいくつにしますか ?");

  const auto withDice = [](const Script& script) {
    auto e = std::make_unique<MonsterRig>(script);
    e->t().MonsterTable(0, 1) = 4601;
    // The fields end in 01 and the odd ones also carry a ten-thousands digit, so clearing too much
    // would show: field 7 holds 10701 and must become 10700, not 0.
    for (int f = 2; f <= 18; ++f) e->t().MonsterTable(0, f) = 10000 * (f % 2) + 100 * f + 1;
    e->edit();
    return e;
  };
  auto two = withDice(picked({"B", "2"}));
  EXPECT_EQ(two->t().MonsterTable(0, 1), 4201);
  // An attack takes three fields, 1 to 3 for the first and 4 to 6 for the second, so with two
  // attacks the loss starts at field 7.
  for (int f = 2; f <= 6; ++f) EXPECT_EQ(two->t().MonsterTable(0, f), 10000 * (f % 2) + 100 * f + 1) << f;
  for (int f = 7; f <= 18; ++f) EXPECT_EQ(two->t().MonsterTable(0, f), 10000 * (f % 2) + 100 * f) << f;

  auto none = withDice(picked({"B", "0"}));
  // With no attacks, field 1 loses its own last two digits as well, and only type 4 is left in it.
  EXPECT_EQ(none->t().MonsterTable(0, 1), 4000);
  EXPECT_EQ(none->t().MonsterTable(0, 2), 200);

  // 228 lies between two boxes, 585 is past the last and y 413 is just above them, so the click at
  // 232, 414 is the first to count and chooses 1.
  auto gap = withDice(test::pickedFirst().key("B").click(228, 420).click(585, 420).click(232, 413).click(232, 414));
  EXPECT_EQ(gap->t().MonsterTable(0, 1), 4101);

  auto shownRows = withDice(picked({"B", "3"}));
  EXPECT_EQ(shownRows->shown(16, 9, "3 回"), "3 回");
  // The attacks kept show what their fields hold; the dropped ones have no row.
  EXPECT_EQ(shownRows->shown(16, 12, "1 面ダイス 1 個 ＋ 1 "), "1 面ダイス 1 個 ＋ 1 ");
  EXPECT_EQ(shownRows->text(0, 13, 40), std::string(40, ' '));
}

TEST(MonsterPoison, TheSwitchFlipsByWhatTheSheetShows) {
  struct Case {
    double before, after;
  };
  // Any ten-thousands digit above 0 counts as on, so 20100 drops to 100, while 9999 is still off
  // and gains 10000 with its digits intact.
  for (const Case& c : std::vector<Case>{{0, 10000}, {10000, 0}, {20100, 100}, {9999, 19999}}) {
    Edited e(5, c.before, picked({"I"}));
    EXPECT_EQ(e.at(5), c.after) << c.before;
  }
  Edited shown(5, 0, picked({"I"}));
  EXPECT_EQ(shown.rig.shown(25, 16, "Yes"), "Yes");
}

TEST(MonsterDrain, ClicksOnTheBoxesAndDigitKeys) {
  struct Case {
    Script script;
    double stored;
  };
  // The drain is the hundreds digit, so 7 turns 12345 into 12745. x 191, 225 and 585 miss the
  // boxes, y 413 is above them, and a is not a digit; all of these leave the question open.
  const std::vector<Case> cases{
      {picked({"M", "7"}), 12745},
      {test::pickedFirst().key("M").click(225, 420).click(232, 420), 12145},
      {test::pickedFirst().key("M").click(584, 431), 12945},
      {test::pickedFirst().key("M").click(191, 420).click(585, 420).click(300, 413).key("a").key("0"), 12045},
  };
  for (const Case& c : cases) {
    Edited e(10, 12345, c.script);
    EXPECT_EQ(e.at(10), c.stored);
  }
}

TEST(MonsterLevel, TypedFromOneTo200RoundedDown) {
  struct Case {
    std::vector<const char*> lines;
    double stored;
  };
  // Level 12.9 is cut to 12 and stored above the trailing 06. 0, 201, an empty line and letters
  // are asked again until 200 is typed, which is still allowed.
  const std::vector<Case> cases{
      {{"99"}, 9906}, {{"12.9"}, 1206}, {{"0", "201", "", "abc", "200"}, 20006}, {{"1"}, 106},
  };
  for (const Case& c : cases) {
    Script script = picked({"8"});
    for (const char* line : c.lines) script.line(line);
    Edited e(2, 1506, script);
    EXPECT_EQ(e.at(2), c.stored) << c.lines.front();
  }
  Edited asked(2, 1506, picked({"8"}).line("201"));
  EXPECT_EQ(asked.rig.shown(19, 23, "Input  1 - 200"), "Input  1 - 200");
  EXPECT_EQ(asked.at(2), 1506);
}

TEST(MonsterSpecials, TheChoiceSetsTheAttackAndTheResistance) {
  EXPECT_EQ(specialChoice(1), (SpecialChoice{true, true}));
  EXPECT_EQ(specialChoice(2), (SpecialChoice{true, false}));
  EXPECT_EQ(specialChoice(3), (SpecialChoice{false, true}));
  EXPECT_EQ(specialChoice(4), (SpecialChoice{false, false}));
}

TEST(MonsterSpecials, TheHalvesOfTheBandAndTheFourKeys) {
  struct Case {
    Script script;
    bool attack, resistance;
  };
  const auto click = [](int x, int y) { return test::pickedFirst().key("J").click(x, y); };
  // The band splits between x 300 and 301 and between y 413 and 414 with no gap, giving choices 1
  // and 2 above 3 and 4. In the key case, 5 and 0 are passed over before the 3.
  const std::vector<Case> cases{
      {click(92, 396), true, true},    {click(300, 413), true, true},  {click(301, 413), true, false},
      {click(516, 396), true, false},  {click(92, 414), false, true},  {click(300, 431), false, true},
      {click(301, 414), false, false}, {click(290, 400), true, true},  {picked({"J", "5", "0", "3"}), false, true},
  };
  for (const Case& c : cases) {
    MonsterRig e(c.script);
    // The attack is the thousands digit of field 10, so the 234 below it and the 2 above it are
    // checked separately. Field 21 starts with a 2, which yes turns into 1 and no into 0.
    e.t().MonsterTable(0, 10) = 21234;
    e.t().MonsterTable(0, 21) = 20099;
    e.edit();
    EXPECT_EQ(mon::paralyses(e.t(), 0), c.attack);
    EXPECT_EQ(e.t().MonsterTable(0, 21), c.resistance ? 10099 : 99);
    EXPECT_EQ(static_cast<int>(e.t().MonsterTable(0, 10)) % 1000, 234);
    EXPECT_EQ(static_cast<int>(e.t().MonsterTable(0, 10)) / 10000, 2);
  }
  // These points lie one pixel outside the band on the left, the right and the top, tried here in
  // the L editor.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{91, 400}, {517, 400}, {300, 395}}) {
    Edited e(8, 20000, test::pickedFirst().key("L").click(x, y));
    EXPECT_EQ(e.at(8), 20000) << x << "," << y;
  }
  Edited shown(7, 0, picked({"k"}));
  EXPECT_EQ(shown.rig.shown(11, 21, "モンスターの石化属性はどれにしますか ?"), "モンスターの石化属性はどれにしますか ?");
  EXPECT_EQ(shown.rig.shown(10, 22, "1 特殊攻撃 YES  耐性 Yes      2 特殊攻撃 YES  耐性 No"),
            "1 特殊攻撃 YES  耐性 Yes      2 特殊攻撃 YES  耐性 No");
  // Choice 2 is the attack without the resistance, so field 7 gains its switch and field 22 stays
  // 0.
  Edited petrified(7, 0, picked({"K", "2"}));
  EXPECT_EQ(petrified.at(7), 10000);
  EXPECT_EQ(petrified.at(22), 0);
}

}  // namespace
}  // namespace tarno::editor::monster
