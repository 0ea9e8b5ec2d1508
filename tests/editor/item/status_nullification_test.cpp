// The status nullifications of item 2: the chances against stoning and
// paralysing spells and gazes with the kinds they cover, against the
// monsters' special attacks, and against corrosion with its switch.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/fields/item_protections.hpp"
#include "editor/item/nullify_rig.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::NullifyRig;
using test::onItem2;
namespace items = data::items;

/// Where value v of the picker's grid is clicked.
Script clickValue(Script s, int v) { return std::move(s.click(36 * (v % 17) + 31, 36 * (v / 17) + 214)); }

/// The stone ("5") or paralysis ("7") resistance switched on and its entry 3 clicked.
Script gazeGrid(const char* element) { return onItem2().key("K").key(element).click(300, 170); }

// Reads one cell of whichever item is named, so a test can look past item 2 and see whether the
// other items were written or left alone.
int cellOf(const NullifyRig& e, int item, int field) { return static_cast<int>(e.tables->ItemTable(item, field).value()); }

// The chance is kept as a pair equal to (chance + 60) mod 100, so that a pair of 0 reads as 40 %.
// Traced from 11234: 39 for stone gives 99 and the cell becomes 19934, 100 gives 60 and 16034, 1
// gives 61 and 16134. Paralysis uses the lowest pair in the same way, 39 giving 11299.
TEST(GazeNullification, ATypedChanceIsStoredInItsPairAndLeavesTheKind) {
  // Field 25: paralysis kind 1, stone pair 12, paralysis pair 34.
  struct Case {
    const char* element;
    // Typed one after another. All but the last are refused and asked again: 0, 101, an empty line
    // and -3 are out of 1 to 100, while 50.9 counts as 50 and is stored as 10.
    std::vector<const char*> answers;
    int field25;
  };
  const std::vector<Case> cases{
      {"5", {"40"}, 10034},  {"5", {"39"}, 19934},  {"5", {"100"}, 16034},
      {"5", {"1"}, 16134},   {"7", {"39"}, 11299},  {"7", {"0", "101", "", "-3", "50.9"}, 11210},
  };
  for (const Case& c : cases) {
    Script s = onItem2().key("K").key(c.element).key("3");
    for (const char* a : c.answers) s.line(a);
    NullifyRig e(s, [](data::Tables& t) {
      t.ItemTable(2, 25) = 11234;
      // Stone's kind lives in field 20, so a value is put there to show that typing a chance
      // doesn't touch it.
      t.ItemTable(2, 20) = 4567;
    });
    const std::string what = std::string(c.element) + " " + c.answers.back();
    EXPECT_EQ(e.cell(25), c.field25) << what;
    EXPECT_EQ(e.cell(20), 4567) << what;
    EXPECT_TRUE(e.startsAt(30, 1, "どれを変更しますか ?")) << what;
  }
  // The script ends at the question, which leaves it on the screen to be read.
  NullifyRig asked(onItem2().key("K").key("5").key("3"));
  EXPECT_TRUE(asked.startsAt(10, 1, "モンスターの石化の呪文およびゲイズを無効化する確率はいくつですか ?"));
  EXPECT_TRUE(asked.startsAt(15, 3, "現在は 40 % の"));
  EXPECT_TRUE(asked.startsAt(29, 3, "Input  1 - 100"));
  // The line naming the present kind belongs to the clicked grid, so the typed question leaves its
  // place empty.
  EXPECT_EQ(asked.at(68, 9), "");
  NullifyRig shown(onItem2().key("K").key("5").key("3").line("39").key("0"));
  EXPECT_TRUE(shown.startsAt(49, 19, " 39%"));
}

// The bands run from y 152 to 190: x 70 to 223 is kind 1 (spells), 224 to 384 is kind 2 (gazes)
// and 385 to 538 is kind 0 (both). Stone's kind is the ten-thousands digit of field 20, so kind 2
// over 4567 gives 24567.
TEST(GazeNullification, AKindIsTakenByItsBandAndStoredAtOnce) {
  struct Case {
    int x, y;
    // A -1 marks a click that lands outside the bands.
    int kind;  ///< stone's kind afterwards (it starts at 0)
  };
  const std::vector<Case> cases{
      {70, 170, 1},  {218, 170, 1}, {223, 170, 1}, {224, 170, 2}, {230, 170, 2},  {378, 170, 2},
      {384, 152, 2}, {385, 190, 0}, {390, 170, 0}, {538, 170, 0}, {69, 170, -1},  {539, 170, -1},
      {300, 151, -1}, {300, 191, -1},
  };
  const char* kWords[] = {"両方", "呪文", "ゲイズ"};
  for (const Case& c : cases) {
    NullifyRig e(gazeGrid("5").click(c.x, c.y), [](data::Tables& t) { t.ItemTable(2, 20) = 4567; });
    const std::string what = std::to_string(c.x) + "," + std::to_string(c.y);
    // A click outside the bands leaves the starting kind, so the cell stays 4567 and the word
    // stays 両方.
    const int kind = c.kind < 0 ? 0 : c.kind;
    EXPECT_EQ(e.cell(20), kind * 10000 + 4567) << what;
    EXPECT_EQ(e.at(68, 9), std::string("現在は") + kWords[kind]) << what;
    // Taking a kind doesn't close the grid; its title still stands, waiting for a chance.
    EXPECT_TRUE(e.startsAt(10, 1, "モンスターの石化の")) << what;
  }
  // Paralysis keeps its kind above its pairs in field 25; any other value reads as gazes.
  NullifyRig paralysis(gazeGrid("7").click(100, 170), [](data::Tables& t) { t.ItemTable(2, 25) = 1234; });
  EXPECT_EQ(paralysis.cell(25), 11234);
  // A leading digit of 3 is no kind the bands can store, yet it must still be read without going
  // past the three words.
  NullifyRig damaged(gazeGrid("7"), [](data::Tables& t) { t.ItemTable(2, 25) = 31234; });
  EXPECT_EQ(damaged.at(68, 9), "現在はゲイズ");
}

TEST(GazeNullification, TheGridsChanceGoesToOneItemOrWithTheKindToEveryItem) {
  // Items 2 and 3 start with different digits, so a write to every item can be told from one that
  // copies item 2's whole cell.
  const auto setup = [](data::Tables& t) {
    t.ItemTable(2, 25) = 11234;
    t.ItemTable(3, 25) = 5678;
    t.ItemTable(3, 20) = 4567;
  };
  NullifyRig one(clickValue(gazeGrid("5"), 39), setup);
  EXPECT_EQ(one.cell(25), 19934);
  EXPECT_EQ(cellOf(one, 3, 25), 5678);
  EXPECT_TRUE(one.startsAt(30, 1, "どれを変更しますか ?"));

  // Toggled twice: the current item only.
  NullifyRig twice(clickValue(gazeGrid("5").click(170, 100).click(314, 112), 39), setup);
  EXPECT_EQ(cellOf(twice, 3, 25), 5678);

  // While the toggle is on, its caption offers to cancel it. Switching it leaves the kind as it
  // was.
  NullifyRig toggled(gazeGrid("5").click(150, 85), setup);
  EXPECT_TRUE(toggled.startsAt(20, 5, "一括設定キャンセル"));
  EXPECT_EQ(toggled.at(68, 9), "現在は両方");

  // Stone: the chance and the kind just clicked go to every item, their
  // other digits kept.
  NullifyRig stone(clickValue(gazeGrid("5").click(100, 170).click(170, 100), 39), setup);
  // Item 1 starts at zero, so it shows just what was written: stone pair 99 in field 25 and kind 1
  // in field 20. Item 3 goes from 5678 to 9978, its paralysis pair 78 kept.
  EXPECT_EQ(cellOf(stone, 1, 25), 9900);
  EXPECT_EQ(cellOf(stone, 1, 20), 10000);
  EXPECT_EQ(cellOf(stone, 2, 25), 19934);
  EXPECT_EQ(cellOf(stone, 3, 25), 9978);
  EXPECT_EQ(cellOf(stone, 3, 20), 14567);
  EXPECT_EQ(cellOf(stone, 360, 20), 10000);

  // Paralysis: its pair and its kind in field 25; the stone pair stays.
  NullifyRig paralysis(clickValue(gazeGrid("7").click(300, 170).click(170, 100), 39), setup);
  EXPECT_EQ(cellOf(paralysis, 1, 25), 20099);
  EXPECT_EQ(cellOf(paralysis, 2, 25), 21299);
  // 5678 becomes 25699: kind 2 in front, stone pair 56 kept, paralysis pair 99. Field 20 must
  // stay, since it holds stone's kind and not this one.
  EXPECT_EQ(cellOf(paralysis, 3, 25), 25699);
  EXPECT_EQ(cellOf(paralysis, 3, 20), 4567);
  EXPECT_EQ(cellOf(paralysis, 360, 25), 20099);
}

// The key is queued before the click on 39. The grid takes the click and passes over the key,
// which the resistance screen then reads as its own 0 and leaves to the edit screen.
TEST(GazeNullification, LeavesKeysQueuedForTheResistanceScreen) {
  NullifyRig e(clickValue(gazeGrid("5").key("0"), 39));
  EXPECT_EQ(items::petrificationNullifyChance(*e.tables, 2), 39);
  EXPECT_TRUE(e.onEditScreen());
}

// These pairs hold 100 minus the chance, unlike the gaze pairs, so 1 is stored as 99 and a pair of
// 0 reads as 100 %. With 2345 in three fields, the changed half shows which pair belongs to the
// status: poison the low pair of field 20, stone the high pair of field 21.
TEST(SpecialNullification, EachStatusHasItsPair) {
  struct Case {
    const char* element;
    const char* word;
    int field20, field21, field22;
  };
  const std::vector<Case> cases{
      {"4", "毒", 2399, 2345, 2345},
      {"5", "石化", 2345, 9945, 2345},
      {"6", "ＤＲＡＩＮ", 2345, 2399, 2345},
      {"7", "麻痺", 2345, 12345, 9945},  // field 21 above 10000: the paralysis switch
  };
  for (const Case& c : cases) {
    const auto setup = [](data::Tables& t) {
      for (int f : {20, 21, 22}) t.ItemTable(2, f) = 2345;
    };
    NullifyRig asked(onItem2().key("K").key(c.element).key("5"), setup);
    EXPECT_TRUE(asked.startsAt(10, 2, std::string("モンスターの特殊攻撃の") + c.word + "を無効化する確率はどれくらいですか ?"))
        << c.element;
    EXPECT_EQ(asked.at(29, 7), "Input 1 - 100") << c.element;
    // The 0 is refused and asked again; the 1 is stored.
    NullifyRig e(onItem2().key("K").key(c.element).key("5").line("0").line("1"), setup);
    EXPECT_EQ(e.cell(20), c.field20) << c.element;
    EXPECT_EQ(e.cell(21), c.field21) << c.element;
    EXPECT_EQ(e.cell(22), c.field22) << c.element;
    EXPECT_TRUE(e.startsAt(30, 1, "どれを変更しますか ?")) << c.element;
  }
  NullifyRig fresh(onItem2().key("K").key("4").key("5"));
  EXPECT_EQ(fresh.at(25, 5), "現在は  100 % の確率で無効化します");
}

// Value 1 is stored as 99 in the low pair of field 21, so item 3 goes from 4512 to 4599 with its
// stone pair 45 kept. Without the toggle item 3 stays at 4512.
TEST(SpecialNullification, TheGridsToggleSetsEveryItem) {
  NullifyRig e(clickValue(onItem2().key("K").key("6").click(300, 290).click(170, 150), 1),
               [](data::Tables& t) { t.ItemTable(3, 21) = 4512; });
  EXPECT_EQ(items::drainAttackNullifyChance(*e.tables, 1), 1);
  EXPECT_EQ(items::drainAttackNullifyChance(*e.tables, 360), 1);
  EXPECT_EQ(cellOf(e, 3, 21), 4599);
  NullifyRig one(clickValue(onItem2().key("K").key("6").click(300, 290), 100),
                 [](data::Tables& t) { t.ItemTable(3, 21) = 4512; });
  EXPECT_EQ(cellOf(one, 3, 21), 4512);
  EXPECT_EQ(items::drainAttackNullifyChance(*one.tables, 2), 100);
}

// The switch is the ten-thousands digit of field 19, and the chance is 100 minus the last pair of
// the monster cell. Switching on with 60 turns 4321 into 14321 and 123412 into 123440; the 1234 in
// front must survive.
TEST(CorrosionNullification, FlipsAsTheSheetShowsAndKeepsTheMonstersDigits) {
  // Monster 2's own corrosion rate stands above item 2's pair in row 1.
  struct Case {
    int field19;
    // Empty when the switch goes off: nothing is asked then and the monster cell keeps its pair. A
    // damaged switch of 2 counts as on, so 24321 goes to 4321.
    std::vector<const char*> answers;
    int after19, monsterCell;
  };
  const std::vector<Case> cases{
      {4321, {"60"}, 14321, 123440},      {4321, {"100"}, 14321, 123400},
      {4321, {"1"}, 14321, 123499},       {4321, {"", "101", "0.5", "7.9"}, 14321, 123493},
      {14321, {}, 4321, 123412},          {24321, {}, 4321, 123412},
  };
  for (const Case& c : cases) {
    Script s = onItem2().key("K").key("9");
    for (const char* a : c.answers) s.line(a);
    NullifyRig e(s, [&](data::Tables& t) {
      t.ItemTable(2, 19) = c.field19;
      t.MonsterTable(1, 25) = 123412;
    });
    const std::string what = std::to_string(c.field19) + " " + std::to_string(c.answers.size());
    EXPECT_EQ(e.cell(19), c.after19) << what;
    EXPECT_EQ(static_cast<int>(e.tables->MonsterTable(1, 25).value()), c.monsterCell) << what;
    EXPECT_TRUE(e.onEditScreen()) << what;
  }
}

TEST(CorrosionNullification, AsksWithTheChanceNowAndShowsTheNewOne) {
  NullifyRig asked(onItem2().key("K").key("9"), [](data::Tables& t) { t.MonsterTable(1, 25) = 1500; });
  EXPECT_TRUE(asked.startsAt(10, 4, "モンスターの腐食を無効化する確率はどれくらいですか ?"));
  EXPECT_EQ(asked.at(25, 9), "現在は  100 % の確率で無効化します");
  EXPECT_EQ(asked.at(29, 7), "Input 1 - 100");
  NullifyRig shown(onItem2().key("K").key("9").line("60"), [](data::Tables& t) { t.MonsterTable(1, 25) = 1500; });
  EXPECT_TRUE(shown.startsAt(53, 23, " 60%"));
  // 60 is stored as 40 under the 15 already there.
  EXPECT_EQ(static_cast<int>(shown.tables->MonsterTable(1, 25).value()), 1540);
  // A click on the corrosion row of the sheet asks on the grid: 30 in
  // column 13 of its second row.
  NullifyRig clicked(onItem2().click(300, 419).click(499, 250));
  EXPECT_EQ(items::corrosionEscapeChance(*clicked.tables, 2), 30);
}

}  // namespace
}  // namespace tarno::editor::item
