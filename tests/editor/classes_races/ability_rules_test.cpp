// The ability settings' rules as tables of cases, without a screen.

#include <gtest/gtest.h>

#include "ability_rig.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "editor/classes_races/ability_rules.hpp"
#include "editor/classes_races/ability_steps.hpp"
#include "editor/classes_races/modifier_screens.hpp"

namespace tarno::editor::classes_races {
namespace {

namespace races = data::races;
namespace settings = data::settings;
namespace modifiers = data::modifiers;

// These tests call the rule functions directly on tables built in memory, without scripts or
// drawing. Each test starts from the standard scenario returned here by value, changes the few
// cells its case is about, calls one rule and compares the answer or the cells it stored. The
// first tests cover what is derived from the races and maxima, the middle ones what the maximum
// grids offer, store and clear, and the last ones how click positions become items, scores and
// columns.
data::Tables tablesF() {
  data::Tables t;
  test::scenarioF(t);
  return t;
}

// A race or an ability that is off must not widen the ranges: race 2's 15 and ability 4's 30 are
// both larger than the expected overall maximum of 9. The 0 given to race 0 checks that zero
// counts as a real smallest value.
TEST(RaceRanges, OverTheRacesAndAbilitiesInUse) {
  data::Tables t = tablesF();
  races::setInUse(t, 1, true);
  races::setBaseAbility(t, 1, 1, 9);
  races::setBaseAbility(t, 0, 2, 0);
  races::setBaseAbility(t, 2, 3, 15);  // race 2 is off
  settings::setAbilityUsed(t, 4, false);
  races::setBaseAbility(t, 0, 4, 30);  // ability 4 is off
  const RaceRanges r = raceRanges(t);
  ASSERT_TRUE(r.perAbility[0]);
  EXPECT_EQ(r.perAbility[0]->largest, 9);
  EXPECT_EQ(r.perAbility[0]->smallest, 1);
  EXPECT_EQ(r.perAbility[1]->largest, 1);
  EXPECT_EQ(r.perAbility[1]->smallest, 0);
  EXPECT_EQ(r.perAbility[2]->largest, 1);  // equal bases: one number twice
  EXPECT_EQ(r.perAbility[2]->smallest, 1);
  EXPECT_FALSE(r.perAbility[3]);
  EXPECT_EQ(r.initialMax, 9);
  EXPECT_EQ(r.initialMin, 0);

  // With no race in use, the per-ability range keeps 0 as largest and 99 as smallest, while the
  // overall minimum comes out as 0. Code that reads `perAbility` must be ready for a smallest
  // above the largest.
  data::Tables none = tablesF();
  races::setInUse(none, 0, false);
  const RaceRanges empty = raceRanges(none);
  EXPECT_EQ(empty.perAbility[0]->largest, 0);
  EXPECT_EQ(empty.perAbility[0]->smallest, 99);
  EXPECT_EQ(empty.initialMax, 0);
  EXPECT_EQ(empty.initialMin, 0);

  data::Tables off = tablesF();
  settings::setNoRaces(off, true);
  const RaceRanges noRaces = raceRanges(off);
  EXPECT_FALSE(noRaces.perAbility[0]);
  EXPECT_EQ(noRaces.initialMax, 0);
  EXPECT_EQ(noRaces.initialMin, 0);
}

// `upper` holds the ten slots above score 10, the highest first, with 0 for an empty slot. For a
// maximum of 15 the slots of 20 to 16 are empty and the last one is 11. At least ten rows are
// listed, even for a maximum of 8. Relative maxima add the initial value and stop at 40: 38 + 5 =
// 43 becomes 40, and 38 + 2 gives a normal limit of 40.
TEST(ListedScores, TopNormalAndRows) {
  struct Case {
    int special, normal, base;
    bool raceOn;
    int top, limit, rows, firstUpper, lastUpper;
  };
  const Case cases[] = {
      {30, 20, 1, true, 30, 20, 20, 30, 21},  {20, 20, 1, true, 20, 20, 20, 20, 11},
      {15, 15, 1, true, 15, 15, 15, 0, 11},   {10, 10, 1, true, 10, 10, 10, 0, 0},
      {8, 8, 1, true, 8, 8, 10, 0, 0},        {55, 52, 38, true, 40, 40, 20, 40, 31},
      {55, 52, 38, false, 5, 2, 10, 0, 0},  // no race in use: relative to 0
  };
  for (const Case& c : cases) {
    data::Tables t = tablesF();
    t.SystemSettings(14) = c.special;
    t.SystemSettings(13) = c.normal;
    races::setBaseAbility(t, 0, 1, c.base);
    races::setInUse(t, 0, c.raceOn);
    const ListedScores l = listedScores(t, 1);
    EXPECT_EQ(l.top, c.top) << c.special;
    EXPECT_EQ(l.normalLimit, c.limit) << c.special;
    EXPECT_EQ(l.rows, c.rows) << c.special;
    EXPECT_EQ(l.upper[0], c.firstUpper) << c.special;
    EXPECT_EQ(l.upper[9], c.lastUpper) << c.special;
  }
  // The largest initial value among the races in use is what a relative maximum adds to: 4 + 5 =
  // 9, not 30 + 5.
  data::Tables off = tablesF();
  off.SystemSettings(14) = 55;
  races::setBaseAbility(off, 3, 1, 30);  // race 3 is off: it does not count
  races::setBaseAbility(off, 0, 1, 4);
  EXPECT_EQ(listedScores(off, 1).top, 9);
}

/// The absolute and relative grids' offers, and what a click stores.
struct MaximumCase {
  const char* what;
  MaximumKind kind;
  int normal, special, initialMax, initialMin;
  int firstOffered, lastOffered;  ///< 0: none
  int clicked;
  bool stored;
  int normalAfter, specialAfter;
};

// A number below the races' largest initial value is refused, and so is a normal maximum above an
// absolute special one. Otherwise the click is fitted to the other maximum: under a special +5 and
// a smallest initial value of 8, a clicked 20 is stored as 8 + 5 = 13; over a normal 25, a special
// 15 is stored as 25. Where the normal maximum works out at 40, as with 20 + 20, no special number
// is taken.
TEST(AbsoluteMaxima, OffersAndStores) {
  const MaximumCase cases[] = {
      {"normal under special 20, races to 12", MaximumKind::Normal, 20, 20, 12, 12, 12, 20, 25, false, 20, 20},
      {"the empty cell of 11", MaximumKind::Normal, 20, 20, 12, 12, 12, 20, 11, false, 20, 20},
      {"the empty eleventh cell", MaximumKind::Normal, 20, 20, 12, 12, 12, 20, 31, false, 20, 20},
      {"normal under special +5", MaximumKind::Normal, 20, 55, 10, 8, 10, 13, 20, true, 13, 55},
      {"special over normal 25", MaximumKind::Special, 25, 20, 12, 12, 25, 30, 15, true, 25, 25},
      {"special over normal +5", MaximumKind::Special, 55, 20, 15, 15, 20, 30, 17, true, 55, 20},
      {"special below the races", MaximumKind::Special, 55, 20, 15, 15, 20, 30, 12, false, 55, 20},
      {"special raised to 40", MaximumKind::Special, 70, 20, 20, 20, 0, 0, 25, false, 70, 20},
  };
  for (const MaximumCase& c : cases) {
    data::Tables t = tablesF();
    t.SystemSettings(13) = c.normal;
    t.SystemSettings(14) = c.special;
    // The ranges are passed in by hand while the races in the tables keep initial values of 1, so
    // the results show that the rules go by their argument.
    const RaceRanges ranges{{}, c.initialMax, c.initialMin};
    int first = 0, last = 0;
    for (int v = 10; v <= 30; ++v) {
      if (!absoluteOffered(t, c.kind, v, ranges)) continue;
      // The grid's numbers start at 10, so 0 is free to mean that nothing was offered, as in the
      // case rows.
      if (first == 0) first = v;
      last = v;
    }
    EXPECT_EQ(first, c.firstOffered) << c.what;
    EXPECT_EQ(last, c.lastOffered) << c.what;
    // The store comes after the offers have been collected, because it changes the very maxima
    // they are judged by.
    EXPECT_EQ(storeAbsoluteMaximum(t, c.kind, c.clicked, ranges), c.stored) << c.what;
    EXPECT_EQ(settings::normalAbilityMaximum(t), c.normalAfter) << c.what;
    EXPECT_EQ(settings::specialAbilityMaximum(t), c.specialAfter) << c.what;
  }
}

TEST(AbsoluteMaxima, TheSpecialMaximumClearsTheScoresAboveItInEveryBlock) {
  data::Tables t = tablesF();
  t.SystemSettings(13) = 25;
  for (const modifiers::Table& table : modifiers::kAllTables) {
    modifiers::setModifier(t, table, 25, 3);
    modifiers::setModifier(t, table, 26, 4);
    modifiers::setModifier(t, table, 40, 5);
  }
  // The click is 15, but the normal maximum of 25 raises what is stored. Clearing must follow the
  // stored 25: score 25 survives in each block while 26 and 40 go.
  ASSERT_TRUE(storeAbsoluteMaximum(t, MaximumKind::Special, 15, RaceRanges{{}, 12, 12}));
  for (const modifiers::Table& table : modifiers::kAllTables) {
    EXPECT_EQ(modifiers::modifier(t, table, 25), 3);
    EXPECT_EQ(modifiers::modifier(t, table, 26), 0);
    EXPECT_EQ(modifiers::modifier(t, table, 40), 0);
  }
}

// For a normal increment the smallest initial value must reach 10 and the largest must stay within
// the special maximum: with 6 and 15 under 25 that leaves 4 to 10. A store has no refusal here, it
// adjusts the click: +5 under a special +3 becomes 53, +1 with no room becomes 50, and a special
// +3 under a normal 25 becomes 65, since 10 + 15 = 25.
TEST(RelativeMaxima, OffersAndStores) {
  const MaximumCase cases[] = {
      {"normal under special 25", MaximumKind::Normal, 20, 25, 15, 6, 4, 10, 7, true, 57, 25},
      {"no increment fits", MaximumKind::Normal, 20, 20, 20, 20, 0, 0, 1, true, 50, 20},
      {"normal above special +3", MaximumKind::Normal, 20, 53, 10, 10, 1, 3, 5, true, 53, 53},
      {"special under normal +6", MaximumKind::Special, 56, 30, 10, 10, 6, 20, 4, true, 56, 56},
      {"special under normal 25", MaximumKind::Special, 25, 30, 10, 10, 15, 20, 3, true, 25, 65},
  };
  for (const MaximumCase& c : cases) {
    data::Tables t = tablesF();
    t.SystemSettings(13) = c.normal;
    t.SystemSettings(14) = c.special;
    const RaceRanges ranges{{}, c.initialMax, c.initialMin};
    int first = 0, last = 0;
    for (int n = 1; n <= 20; ++n) {
      if (!relativeOffered(t, c.kind, n, ranges)) continue;
      if (first == 0) first = n;
      last = n;
    }
    EXPECT_EQ(first, c.firstOffered) << c.what;
    EXPECT_EQ(last, c.lastOffered) << c.what;
    storeRelativeMaximum(t, c.kind, c.clicked, ranges);
    EXPECT_EQ(settings::normalAbilityMaximum(t), c.normalAfter) << c.what;
    EXPECT_EQ(settings::specialAbilityMaximum(t), c.specialAfter) << c.what;
  }
}

// The normal maximum limits growth by level only, so score 24 outlives a normal limit of 15 + 7 =
// 22.
TEST(RelativeMaxima, NormalClearsNothingAndSpecialClearsAboveTheIncrementStored) {
  data::Tables normal = tablesF();
  races::setBaseAbility(normal, 0, 1, 15);
  normal.SystemSettings(14) = 25;
  modifiers::setModifier(normal, modifiers::kAbility1HitRate, 24, 4);
  storeRelativeMaximum(normal, MaximumKind::Normal, 7, RaceRanges{{}, 15, 6});
  EXPECT_EQ(modifiers::modifier(normal, modifiers::kAbility1HitRate, 24), 4);

  // The special maximum follows the normal +8 past the +3 clicked: the
  // scores up to base + 8 stay, ability by ability.
  data::Tables special = tablesF();
  races::setBaseAbility(special, 0, 1, 12);
  special.SystemSettings(13) = 58;
  // For ability 1 the limit is 12 + 8 = 20, so 20 and 21 stand on either side of it. Ability 2 has
  // an initial value of 1 and a limit of 9, so even 16 must go there; one limit shared by both
  // abilities would fail.
  for (int score : {16, 20, 21}) {
    modifiers::setModifier(special, modifiers::kAbility1HitRate, score, 2);
    modifiers::setModifier(special, modifiers::kAbility2Revival, score, 2);
  }
  storeRelativeMaximum(special, MaximumKind::Special, 3, RaceRanges{{}, 12, 1});
  EXPECT_EQ(settings::specialAbilityMaximum(special), 58);
  EXPECT_EQ(modifiers::modifier(special, modifiers::kAbility1HitRate, 20), 2);
  EXPECT_EQ(modifiers::modifier(special, modifiers::kAbility1HitRate, 21), 0);
  EXPECT_EQ(modifiers::modifier(special, modifiers::kAbility2Revival, 9), 0);
  EXPECT_EQ(modifiers::modifier(special, modifiers::kAbility2Revival, 16), 0);
}

// Unlike `raceRanges`, this check looks at the initial values of races that are switched off as
// well.
TEST(RelativeMaxima, NeedAnInitialValueAboveOne) {
  data::Tables t = tablesF();
  EXPECT_FALSE(anyInitialValueAboveOne(t));
  races::setBaseAbility(t, 7, 8, 2);  // a race off, an ability counts all the same
  EXPECT_TRUE(anyInitialValueAboveOne(t));
}

// The last two digits of cell 80 encode the points: codes 15, 43 and 59 stand for 55, 83 and 99,
// and code 60 for 10. In the third case the room is 8 × 18 - (11 + 7 × 7) - 1 = 83, so 99 is
// lowered to 83. A smaller stored number stays, as code 10 does, and the result does not drop
// below 10 points even when the room is -1.
TEST(MostBonusPoints, FitTheRoomTheMaximaLeave) {
  struct Case {
    const char* what;
    int normal, abilities, firstBase, otherBases, codeBefore, codeAfter;
  };
  const Case cases[] = {
      {"room -1: at least 10", 10, 8, 10, 10, 20, 60},
      {"room 55", 10, 8, 3, 3, 20, 15},
      {"room 83 lowers 99", 18, 8, 11, 7, 59, 43},
      {"never raised", 18, 8, 11, 7, 10, 10},
      {"relative with six", 55, 6, 1, 1, 59, 80},
      {"codes 90-99 as 40-49", 30, 8, 1, 1, 95, 5},
  };
  for (const Case& c : cases) {
    data::Tables t = tablesF();
    t.SystemSettings(13) = c.normal;
    for (int a = c.abilities + 1; a <= 8; ++a) settings::setAbilityUsed(t, a, false);
    for (int a = 1; a <= 8; ++a) races::setBaseAbility(t, 0, a, a == 1 ? c.firstBase : c.otherBases);
    // The leading 12 belongs to other settings in the same cell and has to survive the change.
    t.SystemSettings(80) = 1200 + c.codeBefore;
    fitMostBonusPoints(t);
    EXPECT_EQ(static_cast<int>(t.SystemSettings(80)), 1200 + c.codeAfter) << c.what;
  }
}

// A limit of 45 lies beyond the last score, 40, so that call must clear nothing; the next one,
// with 39, clears score 40 alone. The damage value at score 1 shows that neither call spills into
// another table.
TEST(ClearScores, HeldToTheBlock) {
  data::Tables t = tablesF();
  modifiers::setModifier(t, modifiers::kAbility1HitRate, 40, 1);
  modifiers::setModifier(t, modifiers::kAbility1Damage, 1, 1);
  clearScoresAbove(t, 1, 45);
  clearScoresAbove(t, 1, 39);
  EXPECT_EQ(modifiers::modifier(t, modifiers::kAbility1HitRate, 40), 0);
  EXPECT_EQ(modifiers::modifier(t, modifiers::kAbility1Damage, 1), 1);
}

// Item 0 is the way back, while no value means the click hit nothing; the two must not be
// confused. In the use editor each ability takes 18 pixels from y 54: 71 is still ability 1 and 72
// is ability 2.
TEST(AbilityClicks, SettingsMenuAndUseEditor) {
  struct Case {
    int x, y;
    std::optional<int> item;
  };
  const Case menu[] = {{400, 370, 0}, {420, 370, 3}, {300, 345, 2}, {244, 368, 2}, {100, 345, 4},
                       {100, 340, 1}, {600, 320, std::nullopt}, {87, 310, std::nullopt}, {300, 385, std::nullopt}};
  for (const Case& c : menu) EXPECT_EQ(settingsItemAt(c.x, c.y), c.item) << c.x << "," << c.y;
  const Case use[] = {{200, 53, std::nullopt}, {200, 54, 1}, {294, 197, 8}, {200, 198, std::nullopt},
                      {191, 100, std::nullopt}, {295, 100, std::nullopt}, {250, 71, 1}, {250, 72, 2}};
  for (const Case& c : use) EXPECT_EQ(useAbilityAt(c.x, c.y), c.item) << c.x << "," << c.y;
}

// `numberAt` tells only which cell was hit, so the empty eleventh cell of the lower row still
// answers 31; turning it down is left to the rule that stores. Cells are 31 pixels wide with a gap
// of 5, which is why x 147 hits nothing. The relative grid has no number in its first column.
TEST(AbilityClicks, TheGridsJudgeTheirCellsDrawnOrNot) {
  struct Case {
    int x, y;
    std::optional<int> absolute, relative;
  };
  const Case cases[] = {
      {116, 302, 10, std::nullopt}, {146, 332, 10, std::nullopt}, {147, 310, std::nullopt, std::nullopt},
      {152, 333, 22, 11},           {182, 372, 22, 11},           {476, 310, 20, 10},
      {506, 345, 31, 20},           {183, 310, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numberAt(absoluteGrid(), c.x, c.y), c.absolute) << c.x << "," << c.y;
    EXPECT_EQ(numberAt(relativeGrid(), c.x, c.y), c.relative) << c.x << "," << c.y;
  }
}

// One pixel row, y 59, separates the first two places and belongs to neither. The key "0" is the
// way back.
TEST(AbilityClicks, ChooserPlaces) {
  const data::Tables t = tablesF();
  const std::vector<ui::MenuEntry> entries = chooserEntries(t);
  EXPECT_EQ(ui::keyAt(entries, 300, 58), "1");
  EXPECT_EQ(ui::keyAt(entries, 300, 59), "");
  EXPECT_EQ(ui::keyAt(entries, 300, 60), "2");
  EXPECT_EQ(ui::keyAt(entries, 300, 346), "0");
  EXPECT_EQ(ui::keyAt(entries, 215, 40), "");
  EXPECT_EQ(ui::keyAt(entries, 367, 40), "");
}

TEST(ModifierClicks, ScoreRowsAndPicker) {
  ListedScores twenty;
  for (int d = 0; d < 10; ++d) twenty.upper[static_cast<std::size_t>(d)] = 20 - d;
  twenty.rows = 20;
  ListedScores fifteen;
  // Starting at slot 5 leaves the five slots above score 15 unfilled, as `listedScores` does for a
  // maximum of 15.
  for (int d = 5; d < 10; ++d) fifteen.upper[static_cast<std::size_t>(d)] = 20 - d;
  fifteen.rows = 15;
  struct Case {
    const ListedScores* listed;
    int y;
    std::optional<int> score;
  };
  // Each row is 19 pixels high with one pixel between rows: y 22 to 40 is score 20, 41 is nothing,
  // 42 is score 19.
  const Case rows[] = {{&twenty, 21, std::nullopt}, {&twenty, 22, 20}, {&twenty, 40, 20}, {&twenty, 41, std::nullopt},
                       {&twenty, 42, 19},           {&fifteen, 121, std::nullopt}, {&fifteen, 122, 15},
                       {&twenty, 222, 10},          {&twenty, 420, 1}, {&twenty, 421, std::nullopt}};
  for (const Case& c : rows) EXPECT_EQ(scoreAt(*c.listed, c.y), c.score) << c.y;

  struct Pick {
    int x, y;
    std::optional<int> value;
  };
  // Values are 30 pixels apart from x 10, with the last pixel of each place dead, so 100 gives
  // (100 - 10) / 30 = 3. Up to y 260 the value is positive, from 261 negative. Zero exists only in
  // the upper band, so a click below it picks nothing.
  const Pick picks[] = {{100, 255, 3},  {100, 265, -3}, {20, 280, std::nullopt}, {20, 255, 0}, {50, 265, -1},
                        {39, 240, std::nullopt}, {9, 240, std::nullopt}, {40, 260, 1}, {40, 261, -1},
                        {638, 222, 20}, {639, 240, std::nullopt}, {100, 301, std::nullopt}, {100, 221, std::nullopt}};
  for (const Pick& p : picks) EXPECT_EQ(pickerValueAt(p.x, p.y), p.value) << p.x << "," << p.y;
}

// The damage rule moves the column borders as well as opening a column. On ability 1's screen x
// 343 hits nothing under rule 0, but belongs to column 1 under rule 8, where damage starts at 381.
TEST(ModifierClicks, ColumnsByScreenAndSettings) {
  ListedScores twenty;
  for (int d = 0; d < 10; ++d) twenty.upper[static_cast<std::size_t>(d)] = 20 - d;
  twenty.rows = 20;
  struct Case {
    int ability;
    int damage;  ///< the damage rule's digit of cell 67
    int x;
    int column;  ///< -1 none, 9 back
  };
  const Case cases[] = {
      {1, 0, 119, -1}, {1, 0, 120, 0}, {1, 0, 220, 0}, {1, 0, 221, 1}, {1, 0, 342, 1}, {1, 0, 343, -1},
      {1, 0, 400, -1}, {1, 8, 343, 1}, {1, 8, 380, 1}, {1, 8, 381, 2}, {1, 8, 520, 2}, {1, 8, 521, -1},
      {3, 0, 380, 1},  {3, 0, 381, 2}, {4, 0, 381, 2}, {5, 0, 480, 2}, {5, 0, 481, 3}, {5, 0, 598, 3},
      {5, 0, 599, -1}, {5, 0, 608, -1}, {5, 0, 609, 9}, {6, 0, 343, -1}, {6, 8, 400, 2},
      {7, 0, 185, 0},  {7, 0, 186, -1}, {7, 8, 186, 1}, {7, 0, 300, -1}, {7, 0, 609, 5}, {7, 0, 615, -1},
      {7, 0, 619, 9},  {8, 0, 220, 0}, {8, 0, 221, 1}, {8, 0, 521, -1}, {8, 0, 549, 9}, {2, 0, 549, 9},
      {2, 0, 548, -1},
  };
  for (const Case& c : cases) {
    data::Tables t = tablesF();
    t.SystemSettings(67) = c.damage * 1000 + 50;
    // The back box lies low on the right, so the far right clicks use y 400; the others use y 30,
    // the row of score 20.
    const TableClick k = tableClickAt(t, modifierScreen(c.ability), twenty, c.x, c.x >= 548 ? 400 : 30);
    // 9 is free to stand for the way back because the highest column number expected here is 5.
    const int got = k.back ? 9 : k.column ? static_cast<int>(*k.column) : -1;
    EXPECT_EQ(got, c.column) << c.ability << " x " << c.x << " damage " << c.damage;
  }
}

}  // namespace
}  // namespace tarno::editor::classes_races
