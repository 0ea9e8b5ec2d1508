// The command menu's refusal rules, and the screen's entry, member choice,
// back and sheets-only wait driven through the keys and clicks.

#include "character/command_menu.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/parameter_block.hpp"
#include "screen_rig.hpp"

namespace tarno::character {
namespace {

using platform::Script;
using test::ScreenRig;

// One row of the rule table: setUp runs on top of the loop's defaults, so a case states only what
// differs from a member with nothing to use.
struct MenuCase {
  const char* what;
  int members;
  std::function<void(ScreenRig&)> setUp;
  const char* usable;  // commands 1-8 of the member in place 1: '1' usable, '0' refused
};

// Commands count from 1 and entries from 0. The way back is the last entry and stays out of the
// string, so a test that cares checks it apart.
std::string usableOf(const std::vector<ui::MenuEntry>& entries) {
  std::string s;
  for (int k = 1; k <= kCommandCount; ++k) s += entries[k - 1].enabled ? '1' : '0';
  return s;
}

TEST(CommandMenu, RefusesEachCommandByItsRule) {
  auto points = [](ScreenRig& r) { r.t.CharacterCounters(0, 3) = 1; };
  auto carries = [](ScreenRig& r) { r.slot(0, 1, 5); };
  // Giving gold or an item needs a second member, and an item also needs to be unequipped: 1005 is
  // item 5 worn, so command 3 goes while 4 to 7 stay. 10000 is an empty slot despite its mark, so
  // it counts as room in the other's pack and does not hide an item after it. Sleep, 11, stops
  // casting and using but not giving or dropping; poison, 1001, stops nothing here.
  const std::vector<MenuCase> cases{
      {"nothing to use", 3, [](ScreenRig&) {}, "00000000"},
      {"gold", 3, [](ScreenRig& r) { r.t.CharacterCounters(0, 1) = 1; }, "01000000"},
      {"gold alone in the party", 1, [](ScreenRig& r) { r.t.CharacterCounters(0, 1) = 1; }, "00000000"},
      {"holy points", 3, points, "10000000"},
      {"magic points, poisoned", 3, [](ScreenRig& r) {
         r.t.CharacterCounters(0, 5) = 1;
         r.t.CharacterTable(0, 0) = 1001;
       }, "10000000"},
      {"an item carried", 3, carries, "00111110"},
      {"an item carried alone in the party", 1, carries, "00011110"},
      {"every item equipped", 3, [](ScreenRig& r) { r.slot(0, 1, 1005); }, "00011110"},
      {"asleep with points and items", 3, [&](ScreenRig& r) {
         points(r);
         carries(r);
         r.t.CharacterTable(0, 0) = 11;
       }, "00110010"},
      {"the other of two full", 2, [&](ScreenRig& r) {
         carries(r);
         for (int n = 1; n <= 8; ++n) r.slot(1, n, 6);
       }, "00011110"},
      {"the other of two with a hole", 2, [&](ScreenRig& r) {
         carries(r);
         for (int n = 1; n <= 8; ++n) r.slot(1, n, n == 3 ? 10000 : 6);
       }, "00111110"},
      {"a hole before the only item", 3, [](ScreenRig& r) {
         r.slot(0, 1, 10000);
         r.slot(0, 2, 5);
       }, "00111110"},
      {"both kinds of spells identify", 3, [](ScreenRig& r) { r.t.ClassTable(0, 0) = 11101; }, "00000001"},
      {"fighters may not identify", 3, [](ScreenRig& r) {
         r.t.ClassTable(0, 0) = 11101;
         r.t.SystemSettings(67) = 10000;
       }, "00000000"},
      {"only pure casters identify", 3, [](ScreenRig& r) {
         r.t.ClassTable(0, 0) = 1101;
         r.t.SystemSettings(67) = 10000;
       }, "00000001"},
      {"nobody identifies", 3, [](ScreenRig& r) {
         r.t.ClassTable(0, 0) = 1101;
         r.t.SystemSettings(67) = 20000;
       }, "00000000"},
      {"items show true names", 3, [](ScreenRig& r) {
         r.t.ClassTable(0, 0) = 1101;
         r.t.SystemSettings(54) = 1;
       }, "00000000"},
      {"paralysed caster", 3, [](ScreenRig& r) {
         r.t.ClassTable(0, 0) = 1101;
         r.t.CharacterTable(0, 0) = 101;
       }, "00000000"},
  };
  for (const MenuCase& c : cases) {
    ScreenRig r(c.members);
    // Both settings at 0 leave identifying open to classes with both kinds of spells, and class
    // value 1 below rules it out until a case changes it.
    r.t.SystemSettings(54) = 0;
    r.t.SystemSettings(67) = 0;
    r.t.ClassTable(0, 0) = 1;
    r.item(5, {});
    r.item(6, {});
    // The case must run after the defaults, or they would overwrite the class and settings it has
    // just set.
    c.setUp(r);
    EXPECT_EQ(usableOf(commandMenu(r.t, {1, 0}, false)), c.usable) << c.what;
  }
}

TEST(CommandMenu, AMemberNoLongerInThePartyMayOnlyGoBack) {
  ScreenRig r;
  r.t.ClassTable(0, 0) = 11101;
  r.t.CharacterCounters(0, 1) = 100;
  r.t.CharacterCounters(0, 3) = 1;
  r.slot(0, 1, 5);
  r.item(5, {});
  // The full string first proves that no rule of the member's own refuses anything, so the
  // refusals below come from the place alone.
  EXPECT_EQ(usableOf(commandMenu(r.t, {1, 0}, false)), "11111111");
  // Place 0 means the member is no longer in the party, though row 0 still holds the same
  // character.
  const std::vector<ui::MenuEntry> left = commandMenu(r.t, {0, 0}, false);
  EXPECT_EQ(usableOf(left), "00000000");
  EXPECT_TRUE(left.back().enabled);
}

TEST(CommandMenu, DrawsUsableEntriesAsButtonsAndLeavesIdentifyOutWhenNobodyMay) {
  struct Case {
    int identifiers;
    bool labelShown;
  };
  // Setting 67 at 20000 lets nobody identify, so the label itself goes; at 0 it stays on the
  // screen.
  for (const Case& c : std::vector<Case>{{0, true}, {20000, false}}) {
    ScreenRig r(1);
    r.t.SystemSettings(54) = 0;
    r.t.SystemSettings(67) = c.identifiers;
    r.t.CharacterCounters(0, 1) = 100;
    // Neither key may leave the menu: the gold is there, but a party of one has nobody to give it
    // to.
    r.script().key("8").key("2");
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.shows(25, 23, "8  アイテムの鑑別"), c.labelShown);
    EXPECT_TRUE(r.shows(48, 23, "0  戻る"));
    EXPECT_TRUE(r.shows(1, 21, "1  呪文を唱える"));
  }
}

TEST(CharacterScreen, AskedMemberChoiceSheetAndBack) {
  ScreenRig r;
  // Three members make 4 and 9 no choice at all. The 2 opens a sheet, the first 0 returns to the
  // choice and the second ends the screen.
  r.script().key("4").key("9").key("2").key("0").key("0");
  EXPECT_EQ(r.run(), ScreenEnd::Left);
  EXPECT_TRUE(r.shows(22, 23, "誰を見ますか ?"));
}

TEST(CharacterScreen, ShowsTheChosenMembersSheetWithTheMenu) {
  ScreenRig r;
  r.script().key("2");
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(31, 0, "Name   ベル"));
  // The label names the member choice because the sheet was reached through it; a sheet opened by
  // name offers a plain way back.
  EXPECT_TRUE(r.shows(48, 23, "0  キャラクター選択に戻る"));
  EXPECT_EQ(r.t.ParameterBlock(data::pb::kCharacter), 1);
}

TEST(CharacterScreen, ClicksOnTheMemberChoice) {
  struct Case {
    int x, y;
    bool sheet;  // false: the screen ended
  };
  // A member's line takes clicks across the width of the screen, from x 5 to 639, and the line at
  // the bottom leaves.
  for (const Case& c : std::vector<Case>{{5, 60, true}, {639, 88, true}, {5, 413, false}, {600, 420, false}}) {
    ScreenRig r;
    r.script().click(c.x, c.y);
    const std::optional<ScreenEnd> end = r.run();
    EXPECT_EQ(!end, c.sheet) << c.x << "," << c.y;
    if (c.sheet) {
      EXPECT_TRUE(r.shows(31, 0, "Name   ベル"));
    }
  }
}

TEST(CharacterScreen, ANamedMemberOpensAtOnceAndBackEnds) {
  ScreenRig r;
  r.script().key("0");
  EXPECT_EQ(r.run({ScreenMode::Full, 3}), ScreenEnd::Left);
  EXPECT_TRUE(r.shows(31, 0, "Name   カイ"));
  EXPECT_TRUE(r.shows(48, 23, "0  戻る"));
}

TEST(CharacterScreen, APartyOfOneOpensTheSheetAndIgnoresTheGifts) {
  ScreenRig r(1);
  r.t.CharacterCounters(0, 1) = 100;
  r.slot(0, 1, 5);
  r.item(5, {});
  // Both gifts are refused although the gold and the item are there. Had one opened, the 0 would
  // have closed it instead of ending the screen.
  r.script().key("2").key("3").key("0");
  EXPECT_EQ(r.run(), ScreenEnd::Left);
  EXPECT_EQ(r.gold(0), 100);
  EXPECT_TRUE(r.shows(48, 23, "0  戻る"));
}

TEST(CharacterScreen, UsingAnItemOrItsPowerOpensTheItemGrid) {
  // Commands 5 and 6 both lead to the same question over the item grid.
  for (const char* command : {"5", "6"}) {
    ScreenRig r(1);
    r.slot(0, 1, 5);
    r.item(5, {});
    r.script().key(command);
    EXPECT_FALSE(r.run());
    EXPECT_TRUE(r.shows(21, 11, "どのアイテムを使いますか ?")) << command;
  }
}

TEST(CharacterScreen, TheMenuClickAreasAtTheirEdges) {
  struct Case {
    int x, y;
    bool gold;  // the click opened giving gold
  };
  // The area runs from 212 to 372 across and 377 to 394 down, edges included; each refused click
  // lies one pixel past one edge.
  const std::vector<Case> cases{{212, 377, true}, {372, 394, true}, {211, 377, false}, {373, 394, false},
                                {212, 376, false}, {212, 395, false}};
  for (const Case& c : cases) {
    ScreenRig r;
    // Gold makes command 2 usable, so a click that opens nothing missed the area and was not
    // refused by rule.
    r.t.CharacterCounters(0, 1) = 100;
    r.script().key("1").click(c.x, c.y);
    EXPECT_FALSE(r.run());
    EXPECT_EQ(r.shows(23, 13, "誰に渡しますか ?"), c.gold) << c.x << "," << c.y;
  }
}

TEST(CharacterScreen, TheBottomRightButtonGoesBack) {
  ScreenRig r;
  // If the click did nothing, the 0 would only lead back to the member choice and the run would
  // not end as Left.
  r.script().key("1").click(636, 431).key("0");
  EXPECT_EQ(r.run(), ScreenEnd::Left);
}

TEST(CharacterScreen, SheetsOnlyAlternatesItsPromptsAndReturnsToTheChoice) {
  ScreenRig r;
  // The prompt has not changed by 600 and has by 1000 in the rig below. The commands' place is
  // blank, as this mode only shows sheets.
  r.script().key("2").wait(600);
  EXPECT_FALSE(r.run({ScreenMode::SheetsOnly, 0}));
  EXPECT_TRUE(r.shows(30, 23, "   Hit Any Key   "));
  EXPECT_TRUE(r.shows(1, 21, "                    "));

  ScreenRig later;
  later.script().key("2").wait(1000);
  EXPECT_FALSE(later.run({ScreenMode::SheetsOnly, 0}));
  EXPECT_TRUE(later.shows(30, 23, "Click Left Button"));

  ScreenRig back;
  // Any key closes the sheet here, and with several members it returns to the choice, which needs
  // its own 0.
  back.script().key("2").key("x").key("0");
  EXPECT_EQ(back.run({ScreenMode::SheetsOnly, 0}), ScreenEnd::Left);
  EXPECT_TRUE(back.shows(22, 23, "誰を見ますか ?"));

  ScreenRig alone(1);
  // A party of one has no choice to return to, so the same key ends the screen.
  alone.script().key("x");
  EXPECT_EQ(alone.run({ScreenMode::SheetsOnly, 0}), ScreenEnd::Left);
}

}  // namespace
}  // namespace tarno::character
