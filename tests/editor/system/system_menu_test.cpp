// The system editor's menu driven from the editor's main menu entry: its
// drawing, its keys and click edges, the dispatch's state and the spell
// editor's hand-over.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../editor_rig.hpp"
#include "editor/system/system_menu.hpp"
#include "platform/headless/script.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::EditorRig;
namespace pb = data::pb;

// The whole string must be equal, including the numbers in front of the text, so a label drawn
// elsewhere or in another size does not count as found.
bool hasGraphicText(EditorRig& e, const std::string& text) {
  const std::vector<std::string> texts = e.graphicTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Other menus ask the same question at other places, so the position, column 29 of row 5, is what
// identifies this one.
bool onMenu(EditorRig& e) { return e.at(29, 5) == "どれを変更しますか ?"; }

TEST(SystemMenu, DrawsTitleQuestionButtonsAndLegend) {
  EditorRig e;
  e.run(EditorStep::SystemEditor);
  EXPECT_TRUE(onMenu(e));
  EXPECT_TRUE(hasGraphicText(e, "102 20 2x2 13 ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"));
  EXPECT_TRUE(hasGraphicText(e, "48 144 1x1 13 1   シナリオ構成（１）  7   種族　　　　        D   宝箱の罠"));
  EXPECT_TRUE(hasGraphicText(e, "48 384 1x1 13 0                               戻る"));
  EXPECT_EQ(e.screen().colour(), 6);
}

/// Entry 1 opens the composition (1) screen, the others their own screens.
const std::string kComposition = "composition (1)";
// The wording is the same as in `onMenu`; column 59 of row 23 makes the difference.
bool onComposition(EditorRig& e) { return e.at(59, 23) == "どれを変更しますか ?"; }

TEST(SystemMenu, ClicksChooseByTheColumnsBandsAndNotInTheGaps) {
  struct Case {
    int x, y;
    std::string shown;  // what the entry's screen shows, or "" when the menu stays
  };
  // The columns meet without a gap: x 64 to 238, 239 to 430 and 431 to 604. The rows do not: y 171
  // still belongs to the first row, 172 and 173 to none, and 174 to the second. Likewise 371 is in
  // the last row and 372 is not.
  const Case cases[] = {
      {63, 150, ""},          {64, 150, kComposition},
      {238, 150, kComposition}, {239, 150, "種族"},
      {430, 150, "種族"},     {431, 150, "罠の解除を試みた者が麻痺する"},  // the chest traps' table
      {604, 150, "罠の解除を試みた者が麻痺する"}, {605, 150, ""},
      {300, 171, "種族"},     {300, 172, ""},
      {300, 173, ""},         {300, 174, "善悪の性格を使用しますか"},
      {100, 371, "魅力度"}, {300, 372, ""},
      {239, 230, "性別を使用しますか"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh rig, since a click that hits an entry leaves the menu for another
    // screen.
    EditorRig e(Script().click(c.x, c.y));
    e.run(EditorStep::SystemEditor);
    if (c.shown.empty()) {
      EXPECT_TRUE(onMenu(e)) << c.x << "," << c.y;
    } else if (c.shown == kComposition) {
      EXPECT_TRUE(onComposition(e)) << c.x << "," << c.y;
    } else if (c.shown == "種族" || c.shown == "性格") {
      // Entries 7 and 8 open their screens, each with its question on row 6.
      EXPECT_NE(e.at(27, 6).find(c.shown), std::string::npos) << c.x << "," << c.y << ": " << e.row(6);
    } else {
      // A screen shows its title on row 10, a use question asks on row 6.
      EXPECT_EQ((e.at(0, 6) + e.at(0, 10)).find(c.shown) != std::string::npos, true) << c.x << "," << c.y << ": " << e.row(10);
    }
  }
}

TEST(SystemMenu, KeysChooseDigitsAndLettersAToIInEitherCase) {
  struct Case {
    std::string key;
    std::string shown;
  };
  // The letters stop at I, so J is ignored in both cases. O is ignored here too, although it
  // leaves the spell editor.
  const Case cases[] = {{"o", ""},  {"O", ""},  {"J", ""},  {"j", ""}, {"#", ""},
                        {"1", kComposition}, {"9", "性別を使用しますか"},
                        {"a", "敵の呪文能力を無くす(戦闘中)"}, {"A", "敵の呪文能力を無くす(戦闘中)"}};
  for (const Case& c : cases) {
    EditorRig e(Script().key(c.key));
    e.run(EditorStep::SystemEditor);
    if (c.shown.empty()) {
      EXPECT_TRUE(onMenu(e)) << c.key;
    } else if (c.shown == kComposition) {
      EXPECT_TRUE(onComposition(e)) << c.key;
    } else {
      // Some entries open with a question on row 6 and others with a title on row 10, so both rows
      // are searched together.
      EXPECT_NE((e.row(6) + e.row(10)).find(c.shown), std::string::npos) << c.key << ": " << e.row(10);
    }
  }
}

TEST(SystemMenu, ZeroOrTheBackButtonLeavesForTheMainMenu) {
  // The clicks test the back button's edges: y 374 is its first row, after the gap at 372, and
  // (64, 411) lies at its lower left.
  for (const Script& leave : {Script().key("0"), Script().click(300, 374), Script().click(64, 411)}) {
    EditorRig e(leave);
    e.run(EditorStep::SystemEditor);
    // The main menu asks the same question at column 27 of row 8, so reaching it is told by
    // position.
    EXPECT_EQ(e.at(27, 8), "どれを変更しますか ?");
  }
}

TEST(SystemMenu, TheSpellEditorsListFollowsEntryAOrB) {
  struct Case {
    Script script;
    float before;
    float after;
    std::string shown;
  };
  // Entries A and B open the same editor, and this parameter says which list it shows: 0 for A, 1
  // for B. The menu must write it on each choice, so every case starts from a different value than
  // the one expected.
  const Case cases[] = {
      {Script().key("a"), 2, 0, "ＨＰの回復"},
      {Script().key("A"), 1, 0, "ＨＰの回復"},
      {Script().key("b"), 0, 1, "火炎でダメージ与える(戦闘中)"},
      {Script().click(300, 310), 2, 1, "火炎でダメージ与える(戦闘中)"},
  };
  for (const Case& c : cases) {
    EditorRig e(c.script);
    e.tables->ParameterBlock(pb::kSpellEditorList) = c.before;
    e.run(EditorStep::SystemEditor);
    EXPECT_EQ(e.tables->ParameterBlock(pb::kSpellEditorList).value(), c.after) << c.shown;
    // Only the start of the text is compared. `size()` counts bytes, so the cut falls exactly at
    // the end of the expected string.
    EXPECT_EQ(e.at(50, 1).substr(0, c.shown.size()), c.shown);
  }
}

TEST(SystemMenu, TheSpellEditorsWayOutShowsTheMenuAgain) {
  // Leaving goes one level up, to the system menu and not to the main menu, by 0 or by the letter
  // O in either case.
  for (const char* leave : {"0", "o", "O"}) {
    EditorRig e(Script().key("a").key(leave));
    e.run(EditorStep::SystemEditor);
    EXPECT_TRUE(onMenu(e)) << leave;
  }
}

TEST(SystemMenu, EntriesAreTheButtonsThenTheBackButton) {
  const auto entries = menuEntries();
  // A fatal check, because the indexing below would read past the end of a shorter list.
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kMenuEntries) + 1);
  EXPECT_EQ(entries[0].area.key, "1");
  EXPECT_EQ(entries[9].area.key, "A");
  EXPECT_EQ(entries[17].area.key, "I");
  EXPECT_EQ(entries[kMenuEntries].area.key, "0");
  // Indices count from 0, so index 2 is the entry with key 3. Indices 9 and 10, keys A and B,
  // share one step and differ in the list parameter set on the way.
  EXPECT_EQ(entryStep(2), SystemStep::Difficulty1);
  EXPECT_EQ(entryStep(9), SystemStep::SpellEditor);
  EXPECT_EQ(entryStep(10), SystemStep::SpellEditor);
}

}  // namespace
}  // namespace tarno::editor::system
