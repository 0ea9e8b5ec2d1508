// The class editor driven as an author drives it: the class choice and its
// pages, the item menus, and the items of page 1.

#include <gtest/gtest.h>

#include "class_rig.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/class_menus.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_table.hpp"

namespace tarno::editor::classes_races {
namespace {

using test::ClassRig;
using test::keys;
namespace cls = data::classes;
namespace settings = data::settings;

// --- the class choice and its pages ---

TEST(ClassChoice, ShowsPageOneWithItsKeyLine) {
  // With no input the run stops at the first wait, which leaves page 1 on the screen as it is
  // first drawn. The class in table row n stands on screen row n + 4, so 僧侶, table row 1 with key
  // 2, is on row 5.
  ClassRig r(keys({}));
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.at(20, 20), "どのクラスを変更しますか ?");
  EXPECT_EQ(r.at(21, 22), "G  クラス(2)へ    H  クラス(3)へ    0     戻る");
  EXPECT_TRUE(r.shows(0, 0, "戦  神　魔　盗"));
  EXPECT_TRUE(r.shows(4, 5, "Ｏ"));
  EXPECT_TRUE(r.shows(15, 5, "2"));
  EXPECT_TRUE(r.shows(17, 5, "僧侶"));
  EXPECT_TRUE(r.shows(57, 5, "1000"));
  EXPECT_TRUE(r.shows(63, 5, "2"));
  EXPECT_EQ(r.at(77, 4), " X");  // no holy spells: no dispel
  EXPECT_EQ(r.at(77, 5), " 0");
  EXPECT_EQ(r.at(77, 8), "-4");
  EXPECT_TRUE(r.shows(15, 8, "5"));  // a class not in use keeps its key on page 1
  EXPECT_TRUE(r.shows(15, 18, "F"));
  EXPECT_EQ(r.colourAt(63, 8), 2);           // its values in the colour of classes not in use
}

TEST(ClassChoice, PagesChangeByKeyAndButton) {
  struct Case {
    const char* what;
    platform::Script script;
    const char* keyLine;
  };
  // G and H name the two pages other than the current one, in ascending order, so their meaning
  // depends on the page: from page 3, H leads to page 2. The key line tells which page is shown,
  // because it offers just the other two.
  const Case cases[] = {
      {"G from page 1", keys({"g"}), "G  クラス(1)へ    H  クラス(3)へ    0     戻る"},
      {"H from page 1", keys({"h"}), "G  クラス(1)へ    H  クラス(2)へ    0     戻る"},
      {"G from page 2", keys({"g", "G"}), "G  クラス(2)へ    H  クラス(3)へ    0     戻る"},
      {"H from page 3", keys({"h", "H"}), "G  クラス(1)へ    H  クラス(3)へ    0     戻る"},
      {"the G button", keys({"click 184 390"}), "G  クラス(1)へ    H  クラス(3)へ    0     戻る"},
      {"the H button", keys({"click 430 420"}), "G  クラス(1)へ    H  クラス(2)へ    0     戻る"},
  };
  for (const Case& c : cases) {
    ClassRig r(c.script);
    EXPECT_FALSE(r.run()) << c.what;
    EXPECT_EQ(r.at(21, 22), c.keyLine) << c.what;
  }
}

TEST(ClassChoice, PageTwoShowsTheSpellsAndRefusesClassesNotInUse) {
  // Table row 4, key 5, is a class not in use. Page 2 leaves its key blank and ignores the key,
  // whereas page 1 accepts it, since that is where a class is put into use.
  ClassRig r(keys({"g", "5"}));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(32, 4, "D 1 +  0  D 1"));
  EXPECT_TRUE(r.shows(56, 5, "9"));  // the scenario's highest holy level
  EXPECT_TRUE(r.shows(70, 4, "Ｏ"));
  EXPECT_EQ(r.at(78, 4), "Ｏ");
  EXPECT_TRUE(r.shows(15, 8, " "));
  EXPECT_EQ(r.at(20, 20), "どのクラスを変更しますか ?");  // "5" did nothing
}

TEST(ClassChoice, PageThreeWritesItsNotesDownwards) {
  // The notes are written one character per row, so checking the characters at the top and bottom
  // of a column shows that the text runs down and where it ends.
  ClassRig r(keys({"h"}));
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(35, 4, "1.7%/LV"));
  EXPECT_TRUE(r.shows(48, 4, "設"));
  EXPECT_TRUE(r.shows(48, 18, "更"));
  EXPECT_TRUE(r.shows(71, 3, "設"));
  EXPECT_TRUE(r.shows(71, 20, "更"));
}

TEST(ClassChoice, BackToTheSystemEditorByKeyOrButton) {
  // The letter o counts as 0 here, in either case; the menu of page 2 does not accept it that way.
  for (const char* back : {"0", "o", "O", "click 500 400"}) {
    ClassRig r(keys({back}));
    EXPECT_TRUE(r.run()) << back;
  }
  ClassRig afterPage(keys({"h", "0", "0"}));
  EXPECT_TRUE(afterPage.run());
}

TEST(ClassChoice, ClickBandsChooseTheRows) {
  struct Case {
    int x, y;
    const char* name;  // the edited class named on row 20, or "" when nothing was chosen
  };
  // A class row is 18 pixels high from y 72, within x 130 to 238. The row is (y - 72) / 18: 89
  // still gives 0, 90 gives 1, and 342 gives 15, one past the last of the fifteen rows.
  const Case cases[] = {
      {130, 72, "戦士"}, {238, 89, "戦士"}, {130, 90, "僧侶"}, {238, 342, ""}, {129, 80, ""}, {239, 80, ""},
      {200, 71, ""},
  };
  for (const Case& c : cases) {
    ClassRig r(keys({("click " + std::to_string(c.x) + " " + std::to_string(c.y)).c_str()}));
    r.run();
    const std::string name = c.name;
    if (name.empty()) {
      // If nothing was chosen the question of the class choice still stands; otherwise row 20
      // names the class being edited.
      EXPECT_EQ(r.at(20, 20), "どのクラスを変更しますか ?") << c.x << "," << c.y;
    } else {
      EXPECT_EQ(r.at(40, 20), "(現在 " + name + " を変更中)") << c.x << "," << c.y;
    }
  }
}

// --- the page menus ---

TEST(MenuOne, OffersItemsByTheClassAndTheRules) {
  // The number before a drawn label is 13 for an item that can be chosen and 5 for one that is
  // refused. Sex is refused while the rules do not use sexes.
  ClassRig r(keys({"2"}));
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.at(40, 20), "(現在 僧侶 を変更中)");
  EXPECT_TRUE(r.drawn("18 383 1x1 13 使用不使用"));
  EXPECT_TRUE(r.drawn("354 410 1x1 5 性別"));
  EXPECT_TRUE(r.drawn("498 410 1x1 13 解呪成功率修正"));
  // The fighter has no holy spells, so the dispel item that 僧侶 is offered is refused here.
  ClassRig fighter(keys({"1"}));
  fighter.run();
  EXPECT_TRUE(fighter.drawn("498 410 1x1 5 解呪成功率修正"));
}

TEST(MenuOne, RefusedItemsAndGapsChooseNothing) {
  // The inputs are a refused item by key and by click, the gap between the two rows of buttons, a
  // point above them, and the gap between items 1 and 2. After each the menu must still be waiting
  // with the same class.
  for (const char* step : {"6", "click 400 420", "click 300 405", "click 300 378", "click 180 390"}) {
    ClassRig r(keys({"2", step}));
    r.run();
    EXPECT_EQ(r.at(40, 20), "(現在 僧侶 を変更中)") << step;
    EXPECT_TRUE(r.shows(10, 20, "どれを変更しますか ?")) << step;
  }
  // Refusal depends on the class as well as the rules: key 7 works for 僧侶 but not for 戦士.
  ClassRig fighter(keys({"1", "7"}));
  fighter.run();
  EXPECT_TRUE(fighter.shows(10, 20, "どれを変更しますか ?"));
}

TEST(MenuOne, AClassNotInUseOffersOnlyItsUse) {
  // Item 1 has to stay open for a class not in use, or it could never be put into use.
  ClassRig r(keys({"5"}));
  r.run();
  EXPECT_TRUE(r.drawn("194 383 1x1 5 名称"));
  EXPECT_TRUE(r.drawn("18 383 1x1 13 使用不使用"));
}

TEST(MenuOne, ClickAreasOfItsItems) {
  // No rig is needed, because the entries and itemAt work on the tables alone. Sexes and
  // dispelling by holy spell points are turned on so that items 6 and 7 are offered; a refused
  // item would give an empty answer even inside its area.
  data::Tables t;
  test::fourClasses(t);
  settings::setSexesUsed(t, true);
  settings::setUndeadDispellers(t, settings::kDispelHolySpellPoints);
  const std::vector<ui::MenuEntry> entries = menuOneEntries(t, 1);
  struct Case {
    int x, y;
    const char* item;
  };
  // The buttons stand in two rows, y 379 to 404 and 406 to 431, with 405 belonging to neither. An
  // empty string means that no item was hit.
  const Case cases[] = {
      {12, 379, "1"},  {172, 404, "1"}, {11, 390, ""},   {173, 390, ""},  {188, 379, "2"}, {476, 404, "3"},
      {12, 406, "4"},  {332, 431, "5"}, {348, 406, "6"}, {492, 406, "7"}, {639, 431, "7"}, {636, 404, "0"},
      {639, 379, "0"}, {500, 405, ""},  {100, 378, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(itemAt(entries, c.x, c.y), c.item) << c.x << "," << c.y;
}

TEST(MenuTwo, SpellsRefusedForClassesWithoutThemAndOGoesNowhere) {
  // The fighter has no spells, so 2 is refused, and o and O do nothing here although they leave
  // the class choice. The class is still named afterwards, which shows that none of the three
  // inputs ended the menu.
  ClassRig r(keys({"g", "1", "o", "2", "O"}));
  EXPECT_FALSE(r.run());
  EXPECT_EQ(r.at(34, 20), "(現在 戦士 を変更中)");
  EXPECT_EQ(r.colourAt(25, 22), 2);
  // The first 0 closes the menu and the second leaves the class choice.
  ClassRig back(keys({"g", "1", "0", "0"}));
  EXPECT_TRUE(back.run());
}

TEST(MenuTwo, AlignmentsHiddenWhileNotUsed) {
  // With alignments off, item 3 is missing altogether, so neither its key nor a click where it
  // would stand may do anything.
  ClassRig r(keys({"g", "2", "3", "click 400 400"}), [](data::Tables& t) { settings::setAlignmentUsed(t, false); });
  r.run();
  EXPECT_EQ(r.at(34, 20), "(現在 僧侶 を変更中)");
  EXPECT_FALSE(r.shows(41, 22, "3"));
}

TEST(MenuThree, ClickAreasOfItsItems) {
  data::Tables t;
  test::fourClasses(t);
  settings::setOwnAvoidanceFactors(t, true);
  const std::vector<ui::MenuEntry> entries = menuThreeEntries(t);
  struct Case {
    int x, y;
    const char* item;
  };
  // Items 1 and 2 share the upper row and meet without a gap at x 243 and 244. Back runs through
  // both rows, so 405 hits it at x 492 but hits nothing at x 100.
  const Case cases[] = {
      {0, 379, "1"},   {243, 404, "1"}, {244, 379, "2"}, {491, 404, "2"}, {0, 431, "3"},  {491, 406, "4"},
      {492, 405, "0"}, {636, 431, "0"}, {637, 400, ""},  {100, 405, ""},  {100, 378, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(itemAt(entries, c.x, c.y), c.item) << c.x << "," << c.y;
  // The same points that hit items before give an empty answer once the rules refuse those items,
  // so the entries have to be built anew after a rule changes.
  settings::setPartyLevelHitRule(t, 3);
  settings::setOwnAvoidanceFactors(t, false);
  EXPECT_EQ(itemAt(menuThreeEntries(t), 100, 390), "");
  EXPECT_EQ(itemAt(menuThreeEntries(t), 300, 420), "");
}

// --- item 1, use ---

TEST(UseItem, AClassHeldByTheRosterStaysInUse) {
  // The first 1 picks the class and the second its item 1. An adventurer holds the class, so a
  // message with a pause of 1000 appears and the table keeps its use digit.
  ClassRig r(keys({"1", "1"}));
  r.run();
  EXPECT_EQ(r.messagePauses(), std::vector<int>{1000});
  EXPECT_EQ(static_cast<double>(r.t().ClassTable(0, cls::kUseAndSkillsField)), 10001);
}

TEST(UseItem, SwitchesByWhatTheTableShows) {
  struct Case {
    const char* what;
    int cls;
    double before, after;
  };
  // The last digit is the use and the higher digits are the skills, which must survive. Any digit
  // but 0 counts as in use, so the damaged 1002 switches to 1000, not to 1001.
  const Case cases[] = {
      {"thief off", 3, 11, 10},
      {"fighting and holy on", 4, 11000, 11001},
      {"a damaged use digit off, skills kept", 1, 1002, 1000},
  };
  for (const Case& c : cases) {
    // classKey turns the table row into the key that picks it. The level of the second adventurer
    // is cleared because a held class would refuse the switch.
    ClassRig r(keys({classKey(c.cls), "1"}), [&](data::Tables& t) {
      t.ClassTable(c.cls, cls::kUseAndSkillsField) = c.before;
      data::adventurers::setLevel(t, 1, 0);  // ベル no longer holds class 1
    });
    r.run();
    EXPECT_EQ(static_cast<double>(r.t().ClassTable(c.cls, cls::kUseAndSkillsField)), c.after) << c.what;
    EXPECT_TRUE(r.messagePauses().empty()) << c.what;
  }
}

TEST(UseItem, TheMenuFollowsTheSwitch) {
  // Both directions are tried within one visit: the menu must be redrawn from the new state, with
  // the name item refused after switching off and offered after switching on.
  ClassRig off(keys({"4", "1"}));
  off.run();
  EXPECT_TRUE(off.drawn("194 383 1x1 5 名称"));
  ClassRig on(keys({"5", "1"}));
  on.run();
  EXPECT_TRUE(on.drawn("194 383 1x1 13 名称"));
}

TEST(RosterHold, OnlyAnAdventurerOfTheClassWithALevelHolds) {
  data::Tables t;
  test::fourClasses(t);
  // Table row 0 is held by the first adventurer until his level is cleared, which makes his roster
  // row a free one whatever class it still names.
  EXPECT_TRUE(heldByRoster(t, 0));
  EXPECT_FALSE(heldByRoster(t, 2));
  data::adventurers::setLevel(t, 0, 0);
  EXPECT_FALSE(heldByRoster(t, 0));
  // An adventurer in row 19 makes the check search to the end of the roster, and his condition
  // shows that a dead adventurer holds his class too.
  data::adventurers::setClassRow(t, 19, 2);
  data::adventurers::setLevel(t, 19, 3);
  t.CharacterTable(19, data::adventurers::field::kCondition) = data::adventurers::condition::kDead;
  EXPECT_TRUE(heldByRoster(t, 2));
}

// --- item 2, name ---

TEST(NameItem, TakesTwelveBytesWithoutSplittingACharacter) {
  struct Case {
    const char* typed;
    const char* name;
  };
  // The limit is counted in Shift_JIS bytes, where a kana takes two. A and six kana make 13 bytes,
  // so the last kana is dropped whole and 11 bytes remain; six kana alone are exactly 12. An empty
  // line keeps the old name.
  const Case cases[] = {
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
      {"Aあいうえおか", "Aあいうえお"},
      {"あいうえおか", "あいうえおか"},
      {"", "僧侶"},
  };
  for (const Case& c : cases) {
    ClassRig r(keys({"2", "2", std::string("line ") + c.typed}));
    r.run();
    // The table keeps names in Shift_JIS, so they are converted before they are compared with the
    // UTF-8 literals of this file.
    EXPECT_EQ(sjis::toUtf8(r.t().ClassNames(1)), c.name) << c.typed;
    EXPECT_TRUE(r.shows(40, 20, std::string("(現在 ") + c.name + " を変更中)")) << c.typed;
  }
}

TEST(NameItem, AsksAgainForWhatTheFileCannotHoldOrAnEmptyName) {
  // A comma is refused, the prompt asks again, and the old name must not have been overwritten in
  // the meantime.
  ClassRig comma(keys({"2", "2", "line A,B"}));
  comma.run();
  EXPECT_TRUE(comma.shows(0, 22, "もう一度入力してください"));
  EXPECT_EQ(sjis::toUtf8(comma.t().ClassNames(1)), "僧侶");
  // The class is put into use first, because the name item is refused otherwise. It has no name to
  // fall back on, so an empty line cannot end the prompt as it does for 僧侶.
  ClassRig unnamed(keys({"5", "2", "line "}), [](data::Tables& t) { t.ClassTable(4, cls::kUseAndSkillsField) = 11001; });
  unnamed.run();
  EXPECT_TRUE(unnamed.shows(11, 21, "新しい名称は ?"));
}

// --- item 3, required abilities ---

TEST(RequiredAbilities, TypedAfterAKey) {
  // Class 2, item 3, ability 3: 41 is out of range and asked again, then 12 is stored in column 3.
  // The choice of abilities stays open afterwards, so several can be changed in one visit.
  ClassRig r(keys({"2", "3", "3", "line 41", "line 12"}));
  r.run();
  EXPECT_EQ(r.t().ClassTable(1, 3), 12);
  EXPECT_TRUE(r.shows(37, 5, "12"));
  EXPECT_TRUE(r.shows(17, 20, "どの能力値を変更しますか ?"));
  EXPECT_TRUE(r.drawn("144 383 1x1 13 体力度"));
  EXPECT_TRUE(r.drawn("568 383 1x1 13 戻る"));
}

TEST(RequiredAbilities, AFractionIsKeptAsTheFileKeepsIt) {
  // Unlike the degrees of the alignment settings, a fraction typed here is not rounded down.
  ClassRig r(keys({"2", "3", "1", "line 2.5"}));
  r.run();
  EXPECT_EQ(static_cast<double>(r.t().ClassTable(1, 1)), 2.5);
  EXPECT_TRUE(r.shows(30, 5, "2.5"));
}

TEST(RequiredAbilities, ClickedOnTheGridAfterAClick) {
  // Clicking the ability switches from typed input to the grid, although the menus before were
  // used by key. The click at 31 400 falls between boxes and the key 7 is ignored, so the grid is
  // still up when the click at 10 420 hits the box for 21.
  ClassRig r(keys({"2", "3", "click 250 390", "click 31 400", "7", "click 10 420"}));
  r.run();
  EXPECT_EQ(r.t().ClassTable(1, 2), 21);
  EXPECT_TRUE(r.shows(34, 5, "21"));
  EXPECT_EQ(r.state.chosenByKey, 0);
}

TEST(RequiredAbilities, TheGridsBoxesAndGaps) {
  // The script ends with the grid open. The numbers are padded on the left, so the spaces before
  // them belong to the expected text.
  ClassRig r(keys({"2", "3", "click 250 390"}));
  r.run();
  EXPECT_TRUE(r.drawn("-1 414 1x1 13  21"));
  EXPECT_TRUE(r.drawn("3 396 1x1 13  1"));
}

TEST(RequiredAbilities, AnAbilityNotInUseIsIgnored) {
  // Ability 2 is turned off in the rules, so neither its key nor a click on its place may open the
  // prompt.
  ClassRig r(keys({"2", "3", "2", "click 250 390"}), [](data::Tables& t) { settings::setAbilityUsed(t, 2, false); });
  r.run();
  EXPECT_TRUE(r.shows(17, 20, "どの能力値を変更しますか ?"));
}

// --- item 6, sex ---

TEST(SexItem, ClicksAndKeysWriteTheRuleAndKeepTheAlignmentDigit) {
  struct Case {
    const char* step;
    double after;
  };
  // The rule is the hundreds digit: item 1 writes 0, item 2 writes 2 and item 3 writes 1, while
  // the last digit of 111 stays. The click bands meet at x 251 and 252 and at 372 and 373.
  const Case cases[] = {
      {"1", 1},          {"2", 201},        {"3", 101},        {"click 144 390", 1},   {"click 251 420", 1},
      {"click 252 400", 201}, {"click 372 400", 201}, {"click 373 400", 101}, {"click 480 420", 101},
  };
  for (const Case& c : cases) {
    ClassRig r(keys({"2", "6", c.step}), [](data::Tables& t) {
      settings::setSexesUsed(t, true);
      t.ClassTable(1, cls::kSexRuleField) = 111;
    });
    r.run();
    EXPECT_EQ(static_cast<double>(r.t().ClassTable(1, cls::kSexRuleField)), c.after) << c.step;
  }
}

// --- items 4 and 5, the level-up rule ---

TEST(LevelBase, PreviewsTheTableAndStoresAnAcceptedBase) {
  // After an accepted base the preview stays up until a key is pressed; the x is that key, and the
  // class table must be back in its place afterwards.
  ClassRig r(keys({"2", "4", "line 9", "line 2000", "x"}));
  r.run();
  EXPECT_EQ(r.t().ClassTable(1, cls::kExperienceField), 2000);
  EXPECT_TRUE(r.shows(57, 5, "2000"));
  EXPECT_TRUE(r.shows(70, 1, " "));  // the preview gone
}

TEST(LevelBase, ShowsTheCapAfterAChange) {
  // No key follows the answer, so the run stops while the preview is still on the screen and its
  // figures can be read.
  ClassRig r(keys({"2", "4", "line 2000"}));
  r.run();
  EXPECT_TRUE(r.shows(21, 21, "レベル上限"));
  EXPECT_TRUE(r.shows(35, 21, "136"));
  EXPECT_TRUE(r.shows(76, 1, "1000"));
  EXPECT_TRUE(r.shows(72, 19, "49152000"));
  EXPECT_TRUE(r.shows(64, 20, "レベル上限  258"));
}

TEST(LevelBase, RefusesTooSmallAndLeavesOnAnEmptyLine) {
  // The base was 1000 before as well, so the cell alone would not prove the refusal; the message's
  // pause of 500 does. The empty line then returns to the menu without storing anything.
  ClassRig r(keys({"2", "4", "line 1000", "line "}), [](data::Tables& t) { cls::setLevelCoefficient(t, 1, 1); });
  r.run();
  EXPECT_EQ(r.messagePauses(), std::vector<int>{500});
  EXPECT_EQ(r.t().ClassTable(1, cls::kExperienceField), 1000);
  EXPECT_TRUE(r.shows(40, 20, "(現在 僧侶 を変更中)"));
}

TEST(LevelCoefficient, RecommendsByRowAndKeepsAFraction) {
  // 3 is answered with a message and asked again, while 1.5 is accepted and stored with its
  // fraction.
  ClassRig r(keys({"2", "5", "line 3", "line 1.5"}), [](data::Tables& t) { cls::setLevelCoefficient(t, 1, 1); });
  r.run();
  EXPECT_EQ(r.messagePauses(), std::vector<int>{500});
  EXPECT_EQ(static_cast<double>(r.t().ClassLevelCoefficients(1)), 1.5);
  EXPECT_TRUE(r.shows(63, 5, "1.5"));
  EXPECT_TRUE(r.shows(40, 20, "(現在 僧侶 を変更中)"));  // the count reached 999: no wait
}

// --- item 7, dispel ---

TEST(DispelItem, StoresTheStepAndKeepsTheSpellLevels) {
  // The last digit of 1230 is the dispel step and the others are the spell levels. 0 and a are
  // ignored and leave the item open; 3 stores the digit 2, shown as -2, so the cell becomes 1232.
  ClassRig r(keys({"2", "7", "0", "a", "3"}), [](data::Tables& t) { t.ClassTable(1, cls::kDispelAndSpellLevelsField) = 1230; });
  r.run();
  EXPECT_EQ(static_cast<double>(r.t().ClassTable(1, cls::kDispelAndSpellLevelsField)), 1232);
  EXPECT_TRUE(r.shows(0, 0, "戦  神　魔　盗"));
  EXPECT_TRUE(r.shows(77, 5, "-2"));
}

}  // namespace
}  // namespace tarno::editor::classes_races

namespace tarno::editor::classes_races {
namespace {

TEST(ClassEditorEntry, TheSystemEditorsEntryFiveOpensItAndZeroComesBack) {
  test::EditorRig opened(platform::Script().key("5"));
  test::fourClasses(*opened.tables);
  opened.run(EditorStep::SystemEditor);
  EXPECT_EQ(opened.at(20, 20), "どのクラスを変更しますか ?");
  // One 0 is enough even from page 3: it leaves the class editor directly and the system editor's
  // own question appears again.
  test::EditorRig back(platform::Script().key("5").key("h").key("0"));
  test::fourClasses(*back.tables);
  back.run(EditorStep::SystemEditor);
  EXPECT_EQ(back.at(29, 5), "どれを変更しますか ?");
}

}  // namespace
}  // namespace tarno::editor::classes_races
