// The element resistances: each element's switch flipped from the "K" rows,
// its resistance screen with the entries it offers, and the breath and
// spell damage cuts stored for one item or for every item.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/fields/item_protections.hpp"
#include "editor/item/item_rig.hpp"
#include "editor/item/resist_menu.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::ItemRig;
namespace items = data::items;

/// Item 2 picked on the first page of the list.
Script onItem2() { return Script().click(60, 27); }

/// A click in the middle of the button of value `v` on the signed grid.
Script& clickValue(Script& s, int v) {
  // The grid has 17 buttons to a row at a pitch of 36 pixels, and rows of positive values run
  // downwards. Value 40 lies in column 6 of row 2, so the click goes to (247, 286).
  if (v >= 0) return s.click(36 * (v % 17) + 31, 36 * (v / 17) + 214);
  // The unary minus binds before % and /, so column and row come from the magnitude and the rows
  // run upwards. Value -20 gives column 3 of row 1, a click at (139, 142).
  return s.click(36 * (-v % 17) + 31, 178 - 36 * (-v / 17));
}

// Joins a script with starting values for the tables, and reads back both the stored cells and the
// screen text.
struct ResistRig : ItemRig {
  explicit ResistRig(Script script, const std::function<void(data::Tables&)>& setup = {})
      : ItemRig(std::move(script)) {
    // The change has to come before edit(), so that the editor already finds the starting values
    // when it runs.
    if (setup) setup(*tables);
    edit();
  }
  int cell(int item, int field) { return static_cast<int>(tables->ItemTable(item, field).value()); }
  // A cell packs two numbers of two digits under a leading digit. For 14370 the result is 43 with
  // `hundreds` and 70 without; the final % 100 drops the leading 1.
  int pair(int item, int field, bool hundreds) { return (cell(item, field) / (hundreds ? 100 : 1)) % 100; }
  // rfind with position 0 can match only at the start, so whatever follows the text on that row is
  // ignored.
  bool startsAt(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
};

// The first "K" key finds the element switched off on an untouched item, turns it on and so opens
// the screen. Poison and drain still print the label of entry 3 without offering it, which is why
// their third value is expected empty.
TEST(ResistMenu, EachElementOffersItsEntriesWithTheValuesOfAnUntouchedItem) {
  struct Case {
    const char* keys;
    const char* title;
    std::vector<int> offered;  ///< of entries 1-5
    const char* thirdLabel;
    const char* thirdValue;
  };
  const char* spellCut = "3   呪文のダメージ減少確率";
  const char* gaze = "3   呪文およびゲイズの無効化確率";
  const std::vector<Case> cases{
      {"K2", "火炎レジスト", {1, 2, 3, 4}, spellCut, "現在は 100 %"},
      {"K3", "吹雪レジスト", {1, 2, 3, 4}, spellCut, "現在は 100 %"},
      {"K4", "毒レジスト", {1, 2, 5}, spellCut, ""},
      {"K5", "石化レジスト", {1, 2, 3, 5}, gaze, "現在は  40 %"},
      {"K6", "ＤＲＡＩＮレジスト", {1, 2, 5}, spellCut, ""},
      {"K7", "麻痺レジスト", {3, 5}, gaze, "現在は  40 %"},
  };
  // Indexed by entry number. Places 0 and 3 are fillers, since there is no entry 0 and the value
  // of entry 3 differs between elements.
  const std::vector<std::string> untouched{"", "現在は 100 %", "現在は  50 %", "", "現在は  40 %", "現在は 100 %"};
  for (const Case& c : cases) {
    ResistRig e(onItem2().type(c.keys));
    EXPECT_EQ(e.at(4, 0), c.title);
    EXPECT_EQ(e.at(30, 1), "どれを変更しますか ?");
    EXPECT_EQ(e.at(21, 10).substr(0, std::string(c.thirdLabel).size()), c.thirdLabel) << c.keys;
    EXPECT_EQ(e.at(64, 10), c.thirdValue) << c.keys;
    for (int entry = 1; entry <= 5; ++entry) {
      // Entries stand three rows apart: entry 1 on row 4, entry 5 on row 16.
      const int row = 3 * entry + 1;
      const bool offered = std::find(c.offered.begin(), c.offered.end(), entry) != c.offered.end();
      EXPECT_EQ(e.screen().cell(21, row).colour, offered ? 6 : 2) << c.keys << " " << entry;
      if (entry != 3) {
        EXPECT_EQ(e.at(64, row), offered ? untouched[entry] : "") << c.keys << " " << entry;
      }
    }
    EXPECT_TRUE(e.startsAt(21, 19, "6   装備状況による効果の有無"));
    EXPECT_TRUE(e.startsAt(21, 22, "0              戻る"));
  }
}

// Every script ends with the element's title still showing, so none of its keys or clicks opened
// an entry or left the screen. Entry 5 is refused for fire, for instance, and entries 1, 2 and 4
// for paralysis.
TEST(ResistMenu, RefusesEntriesTheElementDoesNotOfferAndClicksBetweenButtons) {
  struct Case {
    Script script;
    const char* title;
  };
  const std::vector<Case> cases{
      {onItem2().type("K7124").click(300, 80).click(300, 130).click(300, 240).key("a"), "麻痺レジスト"},
      {onItem2().type("K434").click(300, 185).click(300, 240), "毒レジスト"},
      {onItem2().type("K634").click(300, 185), "ＤＲＡＩＮレジスト"},
      {onItem2().type("K257").click(300, 290).click(300, 101).click(300, 115).click(179, 80).click(461, 80).click(300, 61),
       "火炎レジスト"},
      {onItem2().type("K5").key("4").click(300, 240), "石化レジスト"},
  };
  for (const Case& c : cases) {
    ResistRig e(c.script);
    EXPECT_EQ(e.at(4, 0), c.title);
  }
  // The borders belong to the buttons: x 180 and 460 are taken while 179 and 461 miss, and y 100
  // is still entry 1 and y 116 already entry 2, with 101 and 115 in the gap.
  ResistRig edge(onItem2().type("K2").click(180, 100));
  EXPECT_TRUE(edge.startsAt(10, 2, "火炎属性のブレスのダメージを減少する確率はどれくらいですか ?"));
  ResistRig second(onItem2().type("K2").click(460, 116));
  EXPECT_TRUE(second.startsAt(15, 2, "ブレスのダメージをどれだけ減らしますか ?"));
}

TEST(ResistMenu, ZeroLeavesForTheEditScreenAndTheEffectConditionsComeBack) {
  // The 5 is refused for fire, so it is the 0 after it that leaves the screen.
  ResistRig fire(onItem2().type("K250"));
  EXPECT_TRUE(fire.startsAt(0, 0, "Item  No   2"));
  EXPECT_TRUE(fire.startsAt(45, 16, "100%100%( 40)0"));

  // The second K2 finds the element on and turns it off, so no screen opens and the sheet shows
  // none.
  ResistRig again(onItem2().type("K20K2"));
  EXPECT_TRUE(again.startsAt(45, 16, "     なし"));

  // The 0 closes only the effect conditions; a second one, or a click on the last button, is
  // needed to reach the edit screen.
  ResistRig effects(onItem2().type("K260"));
  EXPECT_EQ(effects.at(4, 0), "火炎レジスト");
  ResistRig clicked(onItem2().type("K2").click(300, 340).key("0").click(460, 424));
  EXPECT_TRUE(clicked.startsAt(0, 0, "Item  No   2"));
}

// Any digit other than 0 counts as on and becomes 0, and a 0 becomes 1. Field 7 serves three
// elements with its tens, hundreds and ten-thousands digits, so 1203 must turn into 1003 when
// poison is switched off. The screen opens only after switching on.
TEST(ResistSwitch, FlipsAsTheSheetShowsItKeepingTheOtherDigits) {
  struct Case {
    const char* keys;
    int field, stored, after;
    bool screenOpens;
  };
  const std::vector<Case> cases{
      {"K2", 15, 20123, 123, false}, {"K2", 15, 123, 10123, true},   {"K2", 15, 10123, 123, false},
      {"K3", 7, 1023, 1003, false},  {"K3", 7, 1003, 1013, true},    {"K4", 7, 1203, 1003, false},
      {"K4", 7, 1013, 1113, true},   {"K5", 8, 21101, 1101, false},  {"K5", 8, 1101, 11101, true},
      {"K6", 7, 21013, 1013, false}, {"K6", 7, 1013, 11013, true},   {"K7", 21, 24321, 4321, false},
      {"K7", 21, 4321, 14321, true},
  };
  for (const Case& c : cases) {
    ResistRig e(onItem2().type(c.keys), [&](data::Tables& t) { t.ItemTable(2, c.field) = c.stored; });
    EXPECT_EQ(e.cell(2, c.field), c.after) << c.keys << " " << c.stored;
    EXPECT_EQ(e.at(4, 0).find("レジスト") != std::string::npos, c.screenOpens) << c.keys << " " << c.stored;
  }
}

// The chance is stored as 100 minus the percentage, so an untouched 0 means 100 %. Answers 0 and
// 101 are refused, and 30.9 loses its fraction: 30 is stored as 70, which turns 14300 into 14370.
TEST(ResistMenu, TheBreathChanceIsTypedOnceHintedOrClickedForItemsFrom2) {
  ResistRig typed(onItem2().type("K21").line("0").line("101").line("30.9"),
                  [](data::Tables& t) { t.ItemTable(2, 17) = 14300; });
  EXPECT_EQ(typed.cell(2, 17), 14370);
  EXPECT_EQ(typed.at(64, 4), "現在は  30 %");

  ResistRig asked(onItem2().type("K21").line("0"));
  EXPECT_TRUE(asked.startsAt(10, 2, "火炎属性のブレスのダメージを減少する確率はどれくらいですか ?"));
  EXPECT_TRUE(asked.startsAt(25, 5, "現在は  100 % の確率でダメージを軽減します"));
  EXPECT_EQ(asked.at(29, 3).substr(0, 14), "Input  1 - 100");

  // The value picked is 1, stored as 99. The write for every item starts at item 2, so item 1
  // keeps its 0.
  ResistRig all(onItem2().type("K2").click(300, 80).click(170, 150).click(60, 230));
  EXPECT_EQ(all.pair(2, 17, false), 99);
  EXPECT_EQ(all.pair(360, 17, false), 99);
  EXPECT_EQ(all.pair(1, 17, false), 0);

  // Blizzard uses the upper pair of field 18. Only that pair may change: 10042 becomes 19942.
  ResistRig blizzard(onItem2().type("K3").click(300, 80).click(170, 150).click(60, 230),
                     [](data::Tables& t) { t.ItemTable(5, 18) = 10042; });
  EXPECT_EQ(blizzard.cell(5, 18), 19942);
  EXPECT_EQ(blizzard.pair(1, 18, true), 0);

  // A key typed while the grid waits is taken by the resistance screen.
  ResistRig queued(onItem2().type("K2").click(300, 80).key("0").click(60, 230));
  EXPECT_TRUE(queued.startsAt(0, 0, "Item  No   2"));
  EXPECT_EQ(queued.pair(2, 17, false), 99);
}

TEST(ResistMenu, TheBreathCutUsesTheSplit50CodingForOneOrEveryItem) {
  struct Case {
    const char* typed;
    int pair;
  };
  for (const Case& c : {Case{"50", 0}, Case{"100", 50}, Case{"49", 99}, Case{"1", 51}, Case{"75.5", 25}}) {
    ResistRig e(onItem2().type("K22").line(c.typed), [](data::Tables& t) { t.ItemTable(2, 20) = 20037; });
    EXPECT_EQ(e.cell(2, 20), 20037 + 100 * c.pair) << c.typed;
  }
  ResistRig hinted(onItem2().type("K22").line("0"));
  EXPECT_EQ(hinted.at(29, 5), "Input 1 - 100");
  EXPECT_TRUE(hinted.startsAt(20, 6, "（ダメージ減少量の設定はすべての属性のブレスに共通です）"));
  // One cut for the breath of every element.
  ResistRig shown(onItem2().type("K22").line("80").type("0K3"));
  EXPECT_EQ(shown.at(4, 0), "吹雪レジスト");
  EXPECT_EQ(shown.at(64, 7), "現在は  80 %");

  // Here item 1 is written as well, unlike with the breath chance. Field 26 of item 360 must keep
  // its value.
  ResistRig all(onItem2().type("K2").click(300, 130).click(170, 150).click(60, 230),
                [](data::Tables& t) { t.ItemTable(360, 26) = 30000; });
  EXPECT_EQ(all.pair(1, 20, true), 51);
  EXPECT_EQ(all.pair(360, 20, true), 51);
  EXPECT_EQ(all.cell(360, 26), 30000);
}

// The chance takes the lower pair of field 23 for fire and 24 for blizzard, again as 100 minus the
// percentage. The upper digits hold the spell cut, so 16500 must become 16570.
TEST(ResistMenu, TheSpellChanceGoesToTheElementsOwnField) {
  ResistRig fire(onItem2().type("K23").line("30"), [](data::Tables& t) { t.ItemTable(2, 23) = 16500; });
  EXPECT_EQ(fire.cell(2, 23), 16570);
  EXPECT_EQ(fire.at(64, 10), "現在は  30 %");

  ResistRig all(onItem2().type("K3").click(300, 185).click(170, 150).click(60, 230));
  EXPECT_EQ(all.pair(1, 24, false), 99);
  EXPECT_EQ(all.pair(360, 24, false), 99);
  EXPECT_EQ(all.pair(2, 23, false), 0);
}

// Magnitudes from 40 are stored less 40 and smaller ones plus 60, and a leading 1 marks a negative
// cut. So -20 turns 10037 into 18037, and a later 20 must clear the sign again, giving 8037.
TEST(ResistMenu, TheSpellCutUsesTheSplit40CodingWithItsSign) {
  struct Case {
    std::vector<int> chosen;
    int pair, sign;
  };
  const std::vector<Case> cases{
      {{40}, 0, 0},  {{100}, 60, 0}, {{39}, 99, 0}, {{1}, 61, 0},
      {{-1}, 61, 1}, {{-20}, 80, 1}, {{-20, 20}, 80, 0},
  };
  for (const Case& c : cases) {
    Script s = onItem2().type("K2");
    // The menu returns after each pick, so entry 4 is opened anew for every value.
    for (int v : c.chosen) clickValue(s.key("4"), v);
    ResistRig e(s, [](data::Tables& t) { t.ItemTable(2, 23) = 10037; });
    EXPECT_EQ(e.cell(2, 23), 10000 * c.sign + 100 * c.pair + 37) << c.chosen.back();
  }
  // The click falls on the button of -5, in column 5 of the first negative row; it is stored as
  // 16500.
  ResistRig shown(onItem2().type("K24").click(210, 180));
  EXPECT_EQ(shown.at(64, 13), "現在は - 5 %");
  ResistRig again(onItem2().type("K24").click(210, 180).key("4"));
  EXPECT_TRUE(again.startsAt(25, 3, "現在は  - 5% のダメージを減らします"));
  ResistRig sheet(onItem2().type("K24").click(210, 180).key("0"));
  EXPECT_TRUE(sheet.startsAt(53, 16, "(- 5)"));
  // Just above the positive rows' boxes the value is positive.
  ResistRig top(onItem2().type("K24").click(60, 197));
  EXPECT_EQ(top.cell(2, 23), 6100);

  // Item 1 takes the cut too and keeps its lower pair: 77 becomes 16577.
  ResistRig all(onItem2().type("K3").click(300, 240).click(300, 130).click(210, 180),
                [](data::Tables& t) { t.ItemTable(1, 24) = 77; });
  EXPECT_EQ(all.cell(1, 24), 16577);
  EXPECT_EQ(all.cell(360, 24), 16500);
}

}  // namespace
}  // namespace tarno::editor::item
