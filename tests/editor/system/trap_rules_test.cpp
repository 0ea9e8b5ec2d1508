// Item C of the difficulty (1) list: the chest-trap rules' menu, its six
// rule screens, their stores on worked values and their click bands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/rule_settings_extended.hpp"
#include "list_rig.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::ListRun;
namespace settings = data::settings;

// Chooses the ability named in the rule's texts: 0 gives agility, 1 dexterity.
constexpr int kDexterityCell = 9;

/// "c", then `then`.
Script trapsThen(Script then) { return test::joined(Script().key("c"), std::move(then)); }

// True while the trap menu's question stands at column 29 of row 1. The rule screens do not show
// it there, so it also proves that a rule screen was left.
bool onTrapMenu(ListRun& r) { return r.e.at(29, 1) == "どれにしますか ?"; }

TEST(TrapRules, TheMenuShowsEachRuleWithItsValue) {
  ListRun r(Script().key("c"), {{kDexterityCell, 1}, {settings::kTargetsPoisonCell, 2}});
  EXPECT_TRUE(onTrapMenu(r));
  EXPECT_EQ(r.e.at(20, 4), "1    罠の判別の難易度　　　　　　　      現在は 50");
  EXPECT_EQ(r.e.at(67, 10), "影響しない");
  EXPECT_EQ(r.e.at(67, 16), "器用度で判定");
  EXPECT_EQ(r.e.at(67, 19), " 0 ％");
  EXPECT_EQ(r.e.at(20, 22), "0    戻る");

  ListRun agility(Script().key("c"), {{kDexterityCell, 0}});
  EXPECT_EQ(agility.e.at(67, 16), "敏捷度で判定");
  // A spares digit other than 0 and 1 reads as the check.
  ListRun damaged(Script().key("c"), {{kDexterityCell, 1}, {settings::kTargetsPoisonCell, 20000}});
  EXPECT_EQ(damaged.e.at(67, 16), "器用度で判定");
  // Digit 4 of the first cell is 1, so the trap is spared. Digit 2 of the second is 1, and drops
  // count in halves of a percent, hence .5.
  ListRun spared(Script().key("c"), {{settings::kTargetsPoisonCell, 10000}, {settings::kChestTrapSkillCell, 100}});
  EXPECT_EQ(spared.e.at(67, 16), "作動しない");
  EXPECT_EQ(spared.e.at(67, 10), " .5 ％");
}

TEST(TrapRules, MenuClicksAndKeys) {
  struct Case {
    const char* what;
    Script script;
    bool stays;
  };
  std::vector<Case> cases;
  // The misses lie around the boxes; each must leave the menu standing, while the back box and key
  // 0 return to the list.
  cases.push_back({"between the first two boxes", Script().click(300, 100), true});
  cases.push_back({"left of the boxes", Script().click(173, 80), true});
  cases.push_back({"right of the boxes", Script().click(459, 80), true});
  cases.push_back({"below the back box", Script().click(300, 421), true});
  cases.push_back({"key 7", Script().key("7"), true});
  cases.push_back({"key o", Script().key("o"), true});
  cases.push_back({"the back box's top", Script().click(300, 390), false});
  cases.push_back({"key 0", Script().key("0"), false});
  for (Case& c : cases) {
    ListRun r(trapsThen(std::move(c.script)));
    EXPECT_EQ(onTrapMenu(r), c.stays) << c.what;
    // The two checks are opposites, so a click that opened a rule screen by mistake would fail one
    // of them.
    EXPECT_EQ(r.onList(), !c.stays) << c.what;
  }
}

TEST(TrapRules, EachRuleStoresItsDigitsAndComesBack) {
  struct Case {
    const char* what;
    Script script;
    int cell;
    int before;
    int after;
  };
  // Identify and disarm store (value + 50) % 100 above the two low digits: 50 gives 0 and 34, 49
  // gives 99 and 9934, 10 gives 60 and 6034. The drops share a cell, identify in digit 2 and
  // disarm in digit 3, in halves of a percent, so 4 % is 8. Sparing puts 1 in digit 4; checking
  // clears everything from digit 4 up, so 512345 becomes 2345. Avoidance puts its degree, 0 to 6,
  // in digit 4.
  const Case cases[] = {
      {"identify 50", Script().key("1").line("50"), settings::kWeaponReachCell, 1234, 34},
      {"identify 49", Script().key("1").line("49"), settings::kWeaponReachCell, 1234, 9934},
      {"identify 0", Script().key("1").line("0"), settings::kWeaponReachCell, 1234, 5034},
      {"identify 99", Script().key("1").line("99"), settings::kWeaponReachCell, 1234, 4934},
      {"disarm 10 over 62", Script().key("2").line("10"), settings::kClassChangeDispelDisarmCell, 1234, 6034},
      {"identify drop .5", Script().key("3").click(300, 110), settings::kChestTrapSkillCell, 12345, 12145},
      {"identify drop none", Script().key("3").click(72, 64), settings::kChestTrapSkillCell, 12345, 12045},
      {"disarm drop 4", Script().key("4").click(609, 384), settings::kChestTrapSkillCell, 12345, 18345},
      {"spares at y 224", Script().key("5").click(300, 224), settings::kTargetsPoisonCell, 2, 10002},
      {"checks at y 225", Script().key("5").click(300, 225), settings::kTargetsPoisonCell, 512345, 2345},
      {"avoidance 6", Script().key("6").key("6"), settings::kMonsterHitAlignmentCell, 1234, 61234},
      {"avoidance 0", Script().key("6").key("0"), settings::kMonsterHitAlignmentCell, 51234, 1234},
      {"avoidance box 3", Script().key("6").click(378, 240), settings::kMonsterHitAlignmentCell, 1234, 31234},
  };
  for (const Case& c : cases) {
    // The starting values have other digits around the stored ones, so a store that touched a
    // neighbour would show in the result.
    ListRun r(trapsThen(c.script), {{c.cell, c.before}});
    EXPECT_EQ(r.cell(c.cell), c.after) << c.what;
    EXPECT_TRUE(onTrapMenu(r)) << c.what;
  }
}

TEST(TrapRules, TheMenuShowsTheNewValues) {
  ListRun chance(trapsThen(Script().key("6").key("6")));
  // The stored degree is not the percentage: degree 6 stands for 32 %, degree 5 for 16 % and
  // degree 1 for 1 %.
  EXPECT_EQ(chance.e.at(67, 19), " 32 ％");
  ListRun drop(trapsThen(Script().key("3").click(300, 110)));
  EXPECT_EQ(drop.e.at(67, 10), " .5 ％");
  ListRun disarm(trapsThen(Script().key("2")), {{settings::kClassChangeDispelDisarmCell, 1234}});
  // Reading turns the code back: 1234 holds code 12, and 12 + 50 = 62.
  EXPECT_EQ(disarm.e.at(21, 9), "現在は  62");
}

TEST(TrapRules, ClicksAndKeysThatChooseNothing) {
  struct Case {
    const char* what;
    Script script;
    int cell;
  };
  // Several scripts add a key after the missed click, since rules 3, 4 and 5 must ignore digits as
  // well. Rule 6 does take keys, but none past 6.
  const Case cases[] = {
      {"rule 3 at x 50", Script().key("3").click(50, 110).key("1"), settings::kChestTrapSkillCell},
      {"rule 4 at x 620", Script().key("4").click(620, 110).key("0"), settings::kChestTrapSkillCell},
      {"rule 3 between boxes", Script().key("3").click(300, 98), settings::kChestTrapSkillCell},
      {"rule 5 above", Script().key("5").click(300, 151).key("1"), settings::kTargetsPoisonCell},
      {"rule 5 left", Script().key("5").click(71, 200), settings::kTargetsPoisonCell},
      {"rule 6 key 7", Script().key("6").key("7").key("a"), settings::kMonsterHitAlignmentCell},
      {"rule 6 between boxes", Script().key("6").click(340, 177).click(309, 160), settings::kMonsterHitAlignmentCell},
  };
  for (const Case& c : cases) {
    ListRun r(trapsThen(c.script), {{c.cell, 1234}});
    EXPECT_EQ(r.cell(c.cell), 1234) << c.what;
    // The unchanged cell alone would prove little: choosing avoidance 0 also leaves 1234 as it is,
    // but goes back to the menu. Still being off the menu shows that nothing was chosen.
    EXPECT_FALSE(onTrapMenu(r)) << c.what;
  }
}

TEST(TrapRules, TheDifficultyIsTypedByKeyAndClickedByClick) {
  // Opened by a key, the rule asks for a typed number; opened by a click, it shows the grid.
  ListRun typed(trapsThen(Script().key("1")));
  EXPECT_EQ(typed.e.at(19, 5), "罠の判別の難易度は ?");
  EXPECT_EQ(typed.e.at(29, 6), "Input 0 - 99");
  EXPECT_EQ(typed.e.at(21, 9), "現在は  50");

  // A click on rule 1: the grid; the value 5 stands in column 5.
  ListRun clicked(trapsThen(Script().click(300, 80).click(16 + 36 * 5 + 10, 214)), {{settings::kWeaponReachCell, 1234}});
  // The value 5 has code 55, stored above the 34 that stays.
  EXPECT_EQ(clicked.cell(settings::kWeaponReachCell), 5534);
}

TEST(TrapRules, TheRuleScreensShowTheirTexts) {
  ListRun agility(trapsThen(Script().key("5")), {{kDexterityCell, 0}});
  EXPECT_EQ(agility.e.at(30, 14), "敏捷度判定に失敗すると作動する");
  EXPECT_EQ(agility.e.at(32, 19), "現在は作動する");
  // The click stores the sparing and returns to the menu, so the second key 5 opens the screen
  // anew and the text must come from the stored value. The ability is still named from its own
  // cell.
  ListRun spared(trapsThen(Script().key("5").click(300, 224).key("5")), {{kDexterityCell, 1}});
  EXPECT_EQ(spared.e.at(30, 14), "器用度判定に失敗すると作動する");
  EXPECT_EQ(spared.e.at(32, 19), "現在は作動しない");

  // Digit 3 of 1000 is 1, half a percent for each floor.
  ListRun drop(trapsThen(Script().key("4")), {{settings::kChestTrapSkillCell, 1000}});
  EXPECT_EQ(drop.e.at(24, 22), "現在は１階層深くなるごとに .5 ％減");  // the value from column 30 covers the blank
  EXPECT_EQ(drop.e.at(24, 23), "「１階層深くなるごとに１．５％減」を推奨");
  EXPECT_EQ(drop.e.at(25, 4), "影響しない");

  ListRun chance(trapsThen(Script().key("6")));
  EXPECT_EQ(chance.e.at(33, 22), "現在は　0　％");
  EXPECT_TRUE(chance.hasGraphicText("296 152 1x1 13 0     0    ％"));
  EXPECT_TRUE(chance.hasGraphicText("328 182 1x1 13   1"));
  EXPECT_TRUE(chance.hasGraphicText("328 332 1x1 13  32"));
  EXPECT_TRUE(chance.hasGraphicText("288 332 1x1 13  6"));
  // Key 5 is the degree and goes back to the menu; the last key 6 opens the rule again, which now
  // reads 16 %.
  ListRun set(trapsThen(Script().key("6").key("5").key("6")));
  EXPECT_EQ(set.e.at(33, 22), "現在は  16  ％");
}

}  // namespace
}  // namespace tarno::editor::system
