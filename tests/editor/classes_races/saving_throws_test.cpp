// The saving-throw modifiers of classes and races: the cell's layout and the
// kind menu's keys and clicks as tables, and the class's screens driven
// in-process from page 3's menu.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "class_rig.hpp"
#include "editor/classes_races/saving_throws.hpp"

namespace tarno::editor::classes_races {
namespace {

namespace cls = data::classes;
namespace races = data::races;
namespace settings = data::settings;
using test::ClassRig;
using test::keys;

// A cell packs the five kinds as decimal digits, kind k at 10^(k-1): 31234 holds 4, 3, 2, 1 and 3
// for kinds 1 to 5. Storing 5 for kind 3 swaps the hundreds digit and gives 31534. Kind 5 owns
// everything from 10^4 up, so 121234 with kind 5 set to 3 becomes 31234.
TEST(SavingThrowCell, EachKindKeepsTheOtherFour) {
  struct Case {
    double before;
    int kind, v;
    double after;
  };
  const Case cases[] = {
      {31234, 3, 5, 31534}, {31234, 5, 7, 71234}, {31234, 1, 0, 31230}, {31234, 2, 9, 31294},
      {31234, 4, 0, 30234}, {20000, 5, 0, 0},     {121234, 5, 3, 31234},  // a part above 10^4 replaced whole
  };
  for (const SavingThrowTwin* twin : {&classSavingThrows(), &raceSavingThrows()}) {
    for (const Case& c : cases) {
      data::Tables t;
      t.ClassTable(1, cls::kAvoidanceField) = c.before;
      t.RaceTable(1, races::kAvoidanceField) = c.before;
      twin->store(t, 1, c.kind, c.v);
      // The twin in use is told by its address, which works only while classSavingThrows() returns
      // a reference to the same object at each call.
      const double cell = twin == &classSavingThrows() ? static_cast<double>(t.ClassTable(1, cls::kAvoidanceField))
                                                       : static_cast<double>(t.RaceTable(1, races::kAvoidanceField));
      EXPECT_EQ(cell, c.after) << c.before << " kind " << c.kind << " = " << c.v;
    }
  }
}

TEST(SavingThrowCell, ShownAsTheKindsDigit) {
  struct Case {
    double cell;
    int kind, shown;
  };
  // Reading takes one digit even above 10^4: kind 5 of 121234 is shown as 2, the last digit of 12,
  // although a store replaces the whole 12.
  const Case cases[] = {{31234, 1, 4}, {31234, 2, 3}, {31234, 4, 1}, {31234, 5, 3}, {20000, 5, 2}, {121234, 5, 2}};
  for (const SavingThrowTwin* twin : {&classSavingThrows(), &raceSavingThrows()}) {
    for (const Case& c : cases) {
      data::Tables t;
      t.ClassTable(1, cls::kAvoidanceField) = c.cell;
      t.RaceTable(1, races::kAvoidanceField) = c.cell;
      EXPECT_EQ(twin->shown(t, 1, c.kind), c.shown) << c.cell << " kind " << c.kind;
    }
  }
}

TEST(SavingThrowKindMenu, ClicksAndKeys) {
  struct Click {
    int x, y;
    std::optional<int> kind;
  };
  // Neighbouring pixels pin the edges: kind 1 spans x 25 to 104, 521 to 530 is a dead gap, and
  // from 531 on a click means back, which is kind 0. The bands end at y 404, the back band too.
  const Click clicks[] = {
      {24, 390, std::nullopt},  {25, 390, 1},  {104, 390, 1},  {105, 390, std::nullopt}, {128, 390, std::nullopt},
      {129, 390, 2},            {312, 390, 3}, {337, 390, 4},  {520, 390, 5},           {521, 390, std::nullopt},
      {530, 390, std::nullopt}, {531, 390, 0}, {639, 390, 0},  {100, 378, std::nullopt}, {100, 379, 1},
      {100, 404, 1},            {100, 405, std::nullopt},      {600, 405, std::nullopt},
  };
  for (const Click& c : clicks) EXPECT_EQ(savingThrowKindAt(c.x, c.y), c.kind) << c.x << "," << c.y;
  struct Key {
    const char* key;
    std::optional<int> kind;
  };
  // Digits past 5 choose nothing, and neither does the letter O in either case, so it is no
  // substitute for 0 as the way back.
  const Key keyCases[] = {{"0", 0},  {"1", 1},  {"5", 5},  {"6", std::nullopt}, {"9", std::nullopt},
                          {"O", std::nullopt}, {"o", std::nullopt}, {"a", std::nullopt}};
  for (const Key& k : keyCases) EXPECT_EQ(savingThrowKindOfKey(k.key), k.kind) << k.key;
}

// The kind menu opens only with the switch for own factors on, so the tests that enter it start
// from this state.
void ownValues(data::Tables& t) {
  settings::setOwnAvoidanceFactors(t, true);
  t.ClassTable(1, cls::kAvoidanceField) = 31234;
}

double avoidanceOf(ClassRig& r) { return r.t().ClassTable(1, cls::kAvoidanceField); }

TEST(ClassSavingThrows, TheKindMenuNamesTheClassAboveThePrompt) {
  ClassRig r(keys({"h", "2", "4"}), ownValues);
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.shows(40, 19, "(現在 僧侶 を変更中)"));
  EXPECT_TRUE(r.shows(17, 20, "どの危機回避判定修正値を変更しますか ?"));
  EXPECT_TRUE(r.drawn("40 383 1x1 13 異常"));
  EXPECT_TRUE(r.drawn("568 383 1x1 13 戻る"));
}

TEST(ClassSavingThrows, ValuesStoredUntilBack) {
  ClassRig value(keys({"h", "2", "4", "2"}), ownValues);
  value.run();
  EXPECT_TRUE(value.shows(4, 6, "危機回避判定の"));
  EXPECT_TRUE(value.shows(4, 8, "修正値は？"));
  // Kind 2 is the tens digit of 31234, hence 3.
  EXPECT_TRUE(value.shows(32, 23, "現在は 3"));

  // The last click falls in the gap just left of the back band, so the menu must still stand after
  // the 7 is stored.
  ClassRig stored(keys({"h", "2", "4", "5", "7", "click 530 390"}), ownValues);
  stored.run();
  EXPECT_TRUE(stored.shows(78, 5, "7"));
  EXPECT_TRUE(stored.shows(17, 20, "どの危機回避判定修正値を変更しますか ?"));
  EXPECT_EQ(avoidanceOf(stored), 71234);

  // A click on a box, a letter for 0, then the band's far right back to page 3.
  ClassRig several(keys({"h", "2", "4", "3", "click 300 240", "1", "x", "click 531 390"}), ownValues);
  several.run();
  // From 31234 the box puts 5 in the hundreds, giving 31534, and x puts 0 in the units, giving
  // 31530.
  EXPECT_EQ(avoidanceOf(several), 31530);
  EXPECT_TRUE(several.shows(10, 20, "どれを変更しますか ?"));
  EXPECT_FALSE(several.shows(17, 20, "どの危機回避"));
}

TEST(ClassSavingThrows, RefusedWhileTheBuiltInValuesAreUsed) {
  // The cell is filled but the switch for own factors is left alone, so key 4 must leave page 3's
  // menu standing.
  ClassRig r(keys({"h", "2", "4"}), [](data::Tables& t) { t.ClassTable(1, cls::kAvoidanceField) = 31234; });
  r.run();
  EXPECT_TRUE(r.shows(10, 20, "どれを変更しますか ?"));
  EXPECT_FALSE(r.shows(17, 20, "どの危機回避"));
}

}  // namespace
}  // namespace tarno::editor::classes_races
