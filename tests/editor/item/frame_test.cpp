// The item editor's frame driven as an author drives it: the picker, the
// edit screen's clicks and keys, the choosers and the guard.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fields/rule_settings.hpp"
#include "editor/item/guard.hpp"
#include "editor/item/item_rig.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::ItemRig;
using Change = std::function<void(data::Tables&)>;

/// The picker's click on item n (1-20) of page 0.
Script pickOnFirstPage(int n) { return Script().click(60, 18 * (n - 1) + 9); }

using test::joined;

/// Expects `text` (UTF-8) from (column, row).
void expectAt(ItemRig& e, int column, int row, const std::string& text) {
  // Compares as many bytes as `text` has, so whatever follows on the row does not matter.
  EXPECT_EQ(e.at(column, row).substr(0, text.size()), text) << column << "," << row;
}

/// Whether the first `text.size()` bytes of `s` are `text`.
bool startsWith(const std::string& s, const std::string& text) { return s.rfind(text, 0) == 0; }

// What a run left behind, copied out of the rig because the rig is gone once runItemEditor
// returns. Each text is read where one of the screens puts its question, and expectScreen looks at
// the one that belongs to the screen it was given.
struct Outcome {
  // True when the editor came back by itself, false when the script ran out while it was still
  // waiting.
  bool returned;
  std::string header;  ///< row 0 from column 0
  // The picker's question, row 22 from column 19.
  std::string question;
  std::string namePrompt;  ///< row 21 from column 11
  std::string pricePrompt;  ///< row 21 from column 19
  std::string effectsTitle;  ///< row 0 from column 24
  std::string copyQuestion;  ///< row 21 from column 31
  std::string diceQuestion;  ///< the typed one (row 21 from column 11) or the grid's (row 5 from column 15)
  std::string rarityQuestion;  ///< row 21 from column 13
  std::string gridQuestion;  ///< row 2 from column 11
  std::string miracleQuestion;  ///< row 22 from column 11
  std::string followOnQuestion;  ///< row 22 from column 13
};

Outcome runItemEditor(const Script& script, const Change& setup = {}) {
  ItemRig e(script);
  // The tables are changed after the rig has filled them and before the editor reads them.
  if (setup) setup(*e.tables);
  const bool returned = e.edit();
  // The values follow the order of the fields in Outcome, so a new field needs its value at the
  // same place. The dice question has two homes: the sheet shows the item's type at column 15 of
  // row 5, so that text counts only when it begins with 攻撃, and otherwise row 21 is taken.
  Outcome r{returned, e.at(0, 0), e.at(19, 22), e.at(11, 21), e.at(19, 21), e.at(24, 0), e.at(31, 21),
            e.at(15, 5).rfind("攻撃", 0) == 0 ? e.at(15, 5) : e.at(11, 21), e.at(13, 21), e.at(11, 2),
            e.at(11, 22), e.at(13, 22)};
  return r;
}

// --- the picker ---

TEST(ItemPicker, AtEntryOffersTheClickPageAndItsWayBack) {
  // Key 5 is ignored on the click page, so the script runs out with the page still shown.
  ItemRig e(Script().key("5"));
  EXPECT_FALSE(e.edit());
  expectAt(e, 6, 22, "戻る");
  expectAt(e, 19, 22, "何番のアイテムを選択しますか ?");
  expectAt(e, 56, 22, "次のページを見る");
  EXPECT_EQ(e.at(19, 23), "（キーボード入力はできません）");
  // No item has been picked yet, so there must be no header.
  EXPECT_EQ(e.at(0, 0).find("Item"), std::string::npos);

  // The way back on this first page leaves the editor altogether.
  EXPECT_TRUE(runItemEditor(Script().click(50, 400)).returned);
}

TEST(ItemPicker, ClicksPickTheCellOfThePageShown) {
  struct Case {
    int pagesTurned, x, y;
    const char* header;  ///< empty: nothing picked
  };
  // Cells are 18 pixels high and 20 to a column: y 17 is item 1 and y 18 item 2. A page holds 120
  // items, so the last cell gives 120, 240 and 360, and a third page turn wraps round to the first
  // page. Points beside or below the cells pick nothing.
  const std::vector<Case> cases{
      {0, 26, 0, "Item  No   1"},   {0, 109, 17, "Item  No   1"}, {0, 110, 17, ""},
      {0, 60, 18, "Item  No   2"},  {0, 25, 5, ""},                {0, 600, 350, "Item  No 120"},
      {1, 600, 350, "Item  No 240"}, {2, 600, 359, "Item  No 360"}, {2, 600, 360, ""},
      {3, 600, 350, "Item  No 120"},
  };
  for (const Case& c : cases) {
    Script s;
    for (int k = 0; k < c.pagesTurned; ++k) s.click(500, 400);
    s.click(c.x, c.y);
    const Outcome r = runItemEditor(s);
    EXPECT_FALSE(r.returned);
    // The header with its padded number is 12 bytes long. An unpicked page has nothing there,
    // which matches the empty expectation.
    EXPECT_EQ(r.header.substr(0, 12), c.header) << c.pagesTurned << ": " << c.x << "," << c.y;
  }
}

// --- the edit screen ---

TEST(ItemEditScreen, ShowsTheSheetUnderItsNavigation) {
  ItemRig e(pickOnFirstPage(2));
  EXPECT_FALSE(e.edit());
  expectAt(e, 0, 0, "Item  No   2");
  expectAt(e, 16, 0, "0  MENUに戻る");
  expectAt(e, 0, 1, "1  次のITEMへ   3  ITEMの選択");
  expectAt(e, 0, 2, "2  前のITEMへ");
  expectAt(e, 16, 2, "4  DataCopy等");
  expectAt(e, 15, 5, "武器(大型)");
  expectAt(e, 31, 0, "C 人間        装備可");
}

/// Checks that the screen `r` ended on is the one `expect` names: a field
/// editor's question, or else the edit screen's header.
void expectScreen(const Outcome& r, const std::string& expect, const std::string& what) {
  // Screens are told apart by their question. A name not listed here falls through to the last
  // branch and is compared with the header, so "Item  No   3" works as its own expectation and a
  // misspelt name fails.
  if (expect == "picker") {
    EXPECT_TRUE(startsWith(r.question, "何番のアイテムを選択しますか ?")) << what;
  } else if (expect == "name") {
    EXPECT_TRUE(startsWith(r.namePrompt, "新しい名称は ?")) << what;
  } else if (expect == "price") {
    EXPECT_TRUE(startsWith(r.pricePrompt, "販売価格はいくらですか ?")) << what;
  } else if (expect == "effects") {
    EXPECT_TRUE(startsWith(r.effectsTitle, "どれを変更しますか ?")) << what;
  } else if (expect == "copy") {
    EXPECT_TRUE(startsWith(r.copyQuestion, "どれにしますか ?")) << what;
  } else if (expect == "dice") {
    EXPECT_TRUE(startsWith(r.diceQuestion, "攻撃によるダメージ判定には何面ダイスを用いますか ?")) << what;
  } else if (expect == "rarity") {
    EXPECT_TRUE(startsWith(r.rarityQuestion, "入手難易度はどのくらいですか ?")) << what;
  } else if (expect == "hp") {
    EXPECT_TRUE(startsWith(r.gridQuestion, "ＨＰは１歩ごとにいくつ変化しますか ?")) << what;
  } else if (expect == "miracle") {
    EXPECT_TRUE(startsWith(r.miracleQuestion, "特殊能力を使うとどの奇跡が行えますか ?")) << what;
  } else if (expect == "follow-on") {
    EXPECT_TRUE(startsWith(r.followOnQuestion, "破壊後にはどのアイテムになりますか ?")) << what;
  } else {
    EXPECT_EQ(r.header.substr(0, 12), expect) << what;
  }
}

TEST(ItemEditScreen, ClicksAreTestedOnTheirEdges) {
  struct Case {
    int item, x, y;
    const char* expect;  ///< "left", "ignored", a header, "picker", "effects", "copy", "dice" or "miracle"
  };
  // Most cases come in pairs, one on the last pixel of an area and one just beyond it. The rows of
  // the navigation touch: y 35 leads to the next item and y 36 to the previous one. Item 1 gets
  // its own cases because it refuses much of what item 2 allows: copying and dice are ignored,
  // while the name and the effect conditions still open.
  const std::vector<Case> cases{
      {2, 0, 17, "left"},
      {2, 244, 17, "left"},
      {2, 245, 10, "ignored"},
      {2, 9, 115, "ignored"},
      {2, 10, 115, "price"},
      {2, 102, 115, "price"},
      {2, 103, 115, "ignored"},
      {2, 109, 115, "ignored"},
      {2, 118, 27, "Item  No   3"},
      {2, 119, 27, "ignored"},
      {2, 10, 35, "Item  No   3"},
      {2, 10, 36, "Item  No   1"},
      {2, 60, 53, "Item  No   1"},
      {2, 60, 54, "name"},
      {2, 139, 27, "ignored"},
      {2, 140, 27, "picker"},
      {2, 244, 45, "copy"},
      {2, 245, 45, "ignored"},
      {2, 257, 150, "ignored"},
      {2, 258, 150, "dice"},
      {2, 350, 150, "dice"},
      {2, 351, 150, "ignored"},
      {2, 426, 115, "ignored"},
      {2, 489, 115, "ignored"},
      {2, 490, 115, "hp"},
      {2, 591, 115, "hp"},
      {2, 592, 115, "ignored"},
      {2, 607, 161, "ignored"},
      {2, 608, 160, "ignored"},
      {2, 608, 161, "effects"},
      {2, 300, 221, "miracle"},
      {2, 300, 36, "ignored"},  // race 3 is not in use: the guard waits on
      {1, 60, 54, "name"},
      {1, 60, 100, "ignored"},
      {1, 150, 45, "ignored"},
      {1, 300, 150, "ignored"},
      {1, 620, 200, "effects"},
  };
  for (const Case& c : cases) {
    Script s = pickOnFirstPage(c.item);
    s.click(c.x, c.y);
    const Outcome r = runItemEditor(s);
    const std::string what = std::to_string(c.item) + ": " + std::to_string(c.x) + "," + std::to_string(c.y);
    const std::string expect = c.expect;
    // An ignored click has to leave the same item on display, so the header of the item picked at
    // the start is needed.
    const std::string itemHeader = c.item == 1 ? "Item  No   1" : "Item  No   2";
    if (expect == "left") {
      EXPECT_TRUE(r.returned) << what;
    } else if (expect == "ignored") {
      // Both checks are needed: the editor must still be running, and it must not have moved to
      // another item.
      EXPECT_FALSE(r.returned) << what;
      EXPECT_TRUE(startsWith(r.header, itemHeader)) << what;
    } else {
      expectScreen(r, expect, what);
    }
  }
}

TEST(ItemEditScreen, KeysLeadWhereTheirButtonsDo) {
  struct Case {
    int item;
    const char* keys;
    const char* expect;  ///< a header, "ignored", "name", "effects", "copy", "dice", "rarity",
                         ///< "miracle" or "follow-on"
  };
  // Items form a ring: 2 on item 1 leads to 360, and "21" goes there and back to 1. Letters work
  // in either case. Item 1 ignores v although a click opens its effect conditions, so keys and
  // clicks are not interchangeable there.
  const std::vector<Case> cases{
      {2, "h", "miracle"},    {1, "7", "ignored"},
      {2, "d", "dice"},       {2, "V", "effects"},
      {1, "v", "ignored"},          {2, "4", "copy"},
      {1, "4", "ignored"},          {1, "6", "name"},
      {1, "2", "Item  No 360"},     {2, "1", "Item  No   3"},
      {1, "21", "Item  No   1"},    {2, "x", "ignored"},
      {2, "l", "ignored"},          {2, "m", "ignored"},
      {2, "b", "ignored"},          {2, "j", "follow-on"},
      {2, "t", "rarity"},
  };
  for (const Case& c : cases) {
    const Outcome r = runItemEditor(joined(pickOnFirstPage(c.item), Script().type(c.keys)));
    const std::string expect = c.expect;
    const std::string what = std::to_string(c.item) + " " + c.keys;
    EXPECT_FALSE(r.returned) << what;
    if (expect == "ignored") {
      // Checks that an item header is up, but not which item it names.
      EXPECT_EQ(r.header.substr(0, 8), "Item  No") << what;
    } else {
      expectScreen(r, expect, what);
    }
  }
  EXPECT_TRUE(runItemEditor(joined(pickOnFirstPage(2), Script().key("0"))).returned);
}

TEST(ItemEditScreen, TheTypedPickerTakesAWholeItemInRange) {
  // 0 and 361 are outside 1-360 and "abc" is no number, so each is asked again. 12.9 loses its
  // fraction and picks item 12.
  ItemRig e(joined(pickOnFirstPage(2), Script().key("3").line("0").line("361").line("abc").line("12.9")));
  EXPECT_FALSE(e.edit());
  expectAt(e, 0, 0, "Item  No  12");
}

// --- the choosers ---

TEST(ItemChoosers, TakeOnlyTheKeysOfEntriesInUse) {
  struct Case {
    const char* keys;
    const char* expect;  ///< at (column, row); empty: the question still waiting there
    int column = 0, row = 0;
  };
  // Class 5 and race 2 are not in use, so "95" and "c2" leave the question up, and 0 does not
  // close a chooser either. In "9A4" the stray A is skipped and 4 still counts. Results land on
  // the entry's own row: class 2 on row 8 and class 4 on row 10, A on row 18 and F five further
  // down on row 23.
  const std::vector<Case> cases{
      {"92", "装備不可", 14, 8},
      {"95", "", 21, 20},
      {"90", "", 21, 20},
      {"9a", "", 21, 20},
      {"9A4", "装備不可", 14, 10},
      {"ua", "Yes", 76, 18},
      {"UF", "Yes", 76, 23},
      {"u0", "", 21, 20},
      {"k2", "どれを変更しますか ?", 30, 1},
      {"K0", "", 26, 21},
      {"c2", "", 21, 21},
      {"C1", "装備可能でない種族のキャラクターが装備した場合は ?", 4, 21},
  };
  for (const Case& c : cases) {
    ItemRig e(joined(pickOnFirstPage(2), Script().type(c.keys)));
    EXPECT_FALSE(e.edit());
    if (*c.expect != '\0') {
      EXPECT_TRUE(startsWith(e.at(c.column, c.row), c.expect)) << c.keys;
    } else {
      // The same question, still in its place, proves that the key was not taken.
      EXPECT_TRUE(startsWith(e.at(c.column, c.row), "どれを変更しますか ?")) << c.keys;
    }
  }
}

TEST(ItemChoosers, ListTheirEntriesInTheirColours) {
  ItemRig e(joined(pickOnFirstPage(2), Script().key("9")));
  e.edit();
  expectAt(e, 21, 20, "どれを変更しますか ?");
  expectAt(e, 0, 21, "1 戦士");
  expectAt(e, 48, 21, "4 盗賊");
  EXPECT_EQ(e.screen().cell(0, 21).colour, 6);
  // Entries are 16 columns apart, 1 at column 0 and 4 at column 48, so column 64 is class 5. It is
  // listed although it is not in use, but in another colour.
  EXPECT_EQ(e.screen().cell(64, 21).colour, 2);

  ItemRig race(joined(pickOnFirstPage(2), Script().key("C")));
  race.edit();
  expectAt(race, 6, 22, "1 人間");
  // Race 1 starts at column 6, so column 22 is the entry after it, race 2, which is not in use.
  EXPECT_EQ(race.screen().cell(22, 22).colour, 2);
}

TEST(ItemChoosers, AChooserWithNothingInUseIsNotOpened) {
  struct Case {
    const char* key;
    Change setup;
  };
  const std::vector<Case> cases{
      {"9", [](data::Tables& t) {
         // The values 10, 20 and so on are not zero but end in 0, and such a value does not count
         // as in use.
         for (int c = 0; c < data::kClassCount; ++c) t.ClassTable(c, 0) = 10 * (c + 1);
       }},
      {"C", [](data::Tables& t) { t.RaceTable(0, 0) = 0; }},
      {"C", [](data::Tables& t) { t.SystemSettings(2) = 1; }},
  };
  for (const Case& c : cases) {
    ItemRig e(joined(pickOnFirstPage(2), Script().type(c.key)));
    c.setup(*e.tables);
    EXPECT_FALSE(e.edit());
    // The class chooser asks on row 20 and the race chooser on row 21, so both rows are checked
    // for every case.
    EXPECT_FALSE(startsWith(e.at(21, 20), "どれ")) << c.key;
    EXPECT_FALSE(startsWith(e.at(21, 21), "どれ")) << c.key;
    EXPECT_TRUE(startsWith(e.at(0, 0), "Item  No   2")) << c.key;
  }
}

// --- the guard ---

TEST(ItemGuard, RefusesTheFieldsThatDoNotApply) {
  struct Case {
    const char* what;
    Change setup;
    int item, field;
    // The step expected for the same field reached by a click and by a key. For a refused field
    // they can differ: a click just waits on, while a key may call for the edit screen to be drawn
    // again.
    ItemStep byClick, byKey;
  };
  const auto f = ItemStep::Field;
  const auto wait = ItemStep::EditWait;
  const auto redraw = ItemStep::EditScreen;
  // Class fields start at 5, so field 9 is class index 4, and race fields start at 22. Some
  // refusals wait in both ways, such as the type of item 1, and others redraw after a key, such as
  // an unused class. Settings are not all read alike: 10 switches weights on, but a race flag of
  // 10 means not in use.
  const std::vector<Case> cases{
      {"a name of item 1", {}, 1, 1, f, f},
      {"the type of item 1", {}, 1, 3, wait, wait},
      {"unidentified names off", [](data::Tables& t) { t.SystemSettings(54) = 1; }, 2, 2, wait, wait},
      {"a class in use", {}, 2, 5, f, f},
      {"a class not in use", {}, 2, 9, wait, redraw},
      {"a class in use by a digit of 2", [](data::Tables& t) { t.ClassTable(4, 0) = 2; }, 2, 9, f, f},
      {"alignments off", [](data::Tables& t) { t.SystemSettings(3) = 0; }, 2, 20, wait, wait},
      {"sexes off", {}, 2, 21, wait, wait},
      {"sexes on", [](data::Tables& t) { t.SystemSettings(34) = 1; }, 2, 21, f, f},
      {"a race in use", {}, 2, 22, f, f},
      {"a race not in use", {}, 2, 23, wait, redraw},
      {"a race flag of 10", [](data::Tables& t) { t.RaceTable(0, 0) = 10; }, 2, 22, wait, redraw},
      {"races off", [](data::Tables& t) { t.SystemSettings(2) = 1; }, 2, 22, wait, redraw},
      {"damage of a weapon", {}, 2, 30, f, f},
      {"damage of armour", [](data::Tables& t) { t.ItemTable(2, 0) = 5001; }, 2, 30, wait, wait},
      {"corrosion on an accessory", [](data::Tables& t) { t.ItemTable(2, 0) = 5005; }, 2, 45, wait, redraw},
      {"corrosion on armour", [](data::Tables& t) { t.ItemTable(2, 0) = 5001; }, 2, 45, f, f},
      {"range off", {}, 2, 46, wait, wait},
      {"range on for armour reaches its editor", [](data::Tables& t) {
         t.SystemSettings(40) = 1;
         t.ItemTable(2, 0) = 5001;
       }, 2, 46, f, f},
      {"weights off", {}, 2, 47, wait, wait},
      {"weight setting 10 passes", [](data::Tables& t) { t.SystemSettings(55) = 10; }, 2, 47, f, f},
      {"a monster type", {}, 2, 69, f, f},
  };
  for (const Case& c : cases) {
    // No script is needed, since the guard is called directly with the tables and a state.
    ItemRig e;
    if (c.setup) c.setup(*e.tables);
    for (const bool byKey : {false, true}) {
      // A new state for each way of input keeps the first call from influencing the second.
      ItemState state;
      state.currentItem = c.item;
      state.fieldNumber = c.field;
      state.byKey = byKey;
      EXPECT_EQ(guardField(*e.tables, state), byKey ? c.byKey : c.byClick) << c.what << (byKey ? " by key" : " by click");
    }
  }
}

TEST(ItemGuard, EveryFieldHasOneLineAndItsSheetLabel) {
  // Fields run from 1 to 69. The numbers next to both ends must give a null pointer, so a lookup
  // outside the range is recognisable.
  for (int f = 1; f <= 69; ++f) EXPECT_NE(fieldLine(f), nullptr) << f;
  EXPECT_EQ(fieldLine(0), nullptr);
  EXPECT_EQ(fieldLine(70), nullptr);
  EXPECT_EQ(fieldOfKey("e"), 31);
  // K and 9 open choosers with several entries, so neither stands for one field and both give 0.
  EXPECT_EQ(fieldOfKey("K"), 0);
  EXPECT_EQ(fieldOfKey("9"), 0);
}

}  // namespace
}  // namespace tarno::editor::item
