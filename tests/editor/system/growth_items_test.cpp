// Items G, A and F of the difficulty (1) list: the attack count's growth,
// the monsters' base hit grid and the level-up frequency with its degree.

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

constexpr std::pair<int, int> kAttacks507{settings::kLevelUpAttacksCell, 507};

TEST(AttackGrowth, ShowsTheCurrentRuleAndTakesOnlyAClickOnABox) {
  ListRun shown(Script().key("g").key("1").key("\r"), {kAttacks507});
  EXPECT_EQ(shown.e.at(31, 13), "現在は 関係しない");
  EXPECT_EQ(shown.e.at(23, 10), "関係する                 関係しない");
  EXPECT_EQ(shown.cell(settings::kLevelUpAttacksCell), 507);

  // Below the boxes and between them nothing; then the left box.
  ListRun related(Script().key("g").click(200, 300).click(310, 190).click(200, 190), {kAttacks507});
  EXPECT_EQ(related.cell(settings::kLevelUpAttacksCell), 7);
  EXPECT_EQ(related.e.at(40, 15), "クラス（３）の項目で設定する");

  ListRun fromZero(Script().key("g"), {{settings::kLevelUpAttacksCell, 7}});
  EXPECT_EQ(fromZero.e.at(31, 13), "現在は 関係する");
}

TEST(AttackGrowth, TheStepIsAlwaysClickedOnTheGrid) {
  // Chosen by a key, the step still waits for the grid: a typed line does nothing.
  ListRun asked(Script().key("g").click(400, 190).line("3"), {kAttacks507});
  EXPECT_EQ(asked.e.at(11, 5), "戦闘技能を持つクラスの攻撃回数は何レベルごとに増加しますか ?");
  EXPECT_EQ(asked.e.at(21, 9), "現在は  5");
  EXPECT_EQ(asked.cell(settings::kLevelUpAttacksCell), 507);

  ListRun stored(Script().key("g").click(400, 190).click(139, 214), {kAttacks507});
  EXPECT_EQ(stored.cell(settings::kLevelUpAttacksCell), 307);
  EXPECT_EQ(stored.e.at(40, 15), " 3 レベルごとに増加");

  ListRun noStep(Script().key("g").click(400, 190), {{settings::kLevelUpAttacksCell, 99}});
  EXPECT_EQ(noStep.e.at(21, 9), "");
  ListRun step(Script().key("g").click(400, 190), {{settings::kLevelUpAttacksCell, 100}});
  EXPECT_EQ(step.e.at(21, 9), "現在は  1");
}

TEST(MonsterHit, TheGridStoresTheValueOfTheBoxClicked) {
  struct Case {
    const char* what;
    int x, y;
    int stored;  // cell 89 after the click, from 100
  };
  const Case cases[] = {
      {"top left: -45", 30, 214, 146},
      {"row 2, column 11: 0", 16 + 36 * 11 + 10, 280, 100},
      {"row 5, column 5: 45", 16 + 36 * 5 + 10, 390, 145},
      {"row 0 at y 230", 30, 230, 146},
      {"row 1 at y 233: -28", 30, 233, 163},
      {"row 3, column 4: 10", 16 + 36 * 4 + 10, 320, 110},
  };
  for (const Case& c : cases) {
    ListRun r(Script().key("a").click(c.x, c.y), {{settings::kMonsterHitShopSeriesCell, 146}});
    EXPECT_EQ(r.cell(settings::kMonsterHitShopSeriesCell), c.stored) << c.what;
  }
  // Right of row 5's last box, on a box's edge, and any key: nothing.
  ListRun nothing(Script().key("a").click(16 + 36 * 6 + 10, 390).click(16, 214).key("5").key("\r"),
                  {{settings::kMonsterHitShopSeriesCell, 146}});
  EXPECT_EQ(nothing.cell(settings::kMonsterHitShopSeriesCell), 146);
  EXPECT_EQ(nothing.e.at(21, 6), "現在は -45");
}

TEST(MonsterHit, DrawsItsOwnLabels) {
  ListRun r(Script().key("a"), {{settings::kMonsterHitShopSeriesCell, 95}});
  EXPECT_EQ(r.e.at(17, 3), "モンスターの直接攻撃命中率の基本値はいくつにしますか ?");
  EXPECT_EQ(r.e.at(21, 6), "現在は  4");  // a code of 91-99 reads 0-8
  EXPECT_EQ(r.e.at(31, 8), "０を推奨");
  for (const char* text : {"20 205 1x1 13 -45", "240 277 1x1 13 -5", "416 277 1x1 13  0", "160 313 1x1 13  10",
                           "196 385 1x1 13  45"}) {
    EXPECT_TRUE(r.hasGraphicText(text)) << text;
  }
  ListRun after(Script().key("a").click(30, 214));
  EXPECT_EQ(after.e.at(40, 9), "-45");
}

TEST(LevelUpAbilities, NineShowsNoDegreeScreen) {
  ListRun r(Script().key("f").key("0").key("x").key("9"), {{settings::kAbilityChangeAvoidanceGuardCell, 123}, kAttacks507});
  EXPECT_EQ(r.cell(settings::kAbilityChangeAvoidanceGuardCell), 128);
  EXPECT_EQ(r.cell(settings::kLevelUpAttacksCell), 507);
  EXPECT_EQ(r.e.at(40, 14), "レベルアップしても能力値は変わらない");
}

TEST(LevelUpAbilities, TheDegreeIsTypedAfterAKeyAndClickedAfterAClick) {
  ListRun shown(Script().key("f"), {kAttacks507});
  EXPECT_EQ(shown.e.at(40, 21), "１レベルアップごと");
  EXPECT_EQ(shown.e.at(27, 5), "2    ２レベルアップごと");

  ListRun typed(Script().key("f").key("3"), {kAttacks507, {settings::kAbilityChangeAvoidanceGuardCell, 123}});
  EXPECT_EQ(typed.cell(settings::kAbilityChangeAvoidanceGuardCell), 122);
  EXPECT_EQ(typed.e.at(25, 9), "現在は  8");
  EXPECT_EQ(typed.e.at(29, 6), "Input 1 - 10");

  ListRun stored(Script().key("f").key("3").line("10"), {kAttacks507});
  EXPECT_EQ(stored.cell(settings::kLevelUpAttacksCell), 509);
  EXPECT_EQ(stored.e.at(40, 14), " 3 レベルアップごとに判定      10");

  // A click on the first box, by the list chosen by key: the grid.
  ListRun clicked(Script().key("f").click(300, 49).click(16 + 36 * 2 + 10, 214),
                  {kAttacks507, {settings::kAbilityChangeAvoidanceGuardCell, 123}});
  EXPECT_EQ(clicked.cell(settings::kAbilityChangeAvoidanceGuardCell), 120);
  EXPECT_EQ(clicked.cell(settings::kLevelUpAttacksCell), 501);

  // Between two boxes and right of them nothing.
  ListRun gap(Script().key("f").click(300, 47).click(481, 60), {{settings::kAbilityChangeAvoidanceGuardCell, 123}});
  EXPECT_EQ(gap.cell(settings::kAbilityChangeAvoidanceGuardCell), 123);
  EXPECT_EQ(gap.e.at(4, 4), "レベルアップの際の");
}

TEST(LevelUpAbilities, ADamagedFrequencyShowsNoCurrentLabel) {
  ListRun r(Script().key("f"), {{settings::kAbilityChangeAvoidanceGuardCell, 9}});
  EXPECT_EQ(r.e.at(32, 21), "現在は");
}

}  // namespace
}  // namespace tarno::editor::system
