// The composition (1) dialogs of choices: bonus points with their bound,
// the level-up ability rule, unidentified names and identification, the
// saving-throw and trap-handling weights, and the chained scenario.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "composition_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::CompositionRun;
namespace settings = data::settings;

using test::joined;

// The dialog takes the most points first and the fewest second. Answers of 25 and 5 turn 52080
// into 50575: the leading 5 stays, the next two digits become 05, and the last two become 75,
// which is 100 - 25.
TEST(BonusPointRange, MostThenFewest) {
  CompositionRun r(Script().key("c").line("25").line("5"), {{settings::kBonusPointsCell, 52080}});
  EXPECT_EQ(r.cell(settings::kBonusPointsCell), 50575);
  // A most of 40 with a fewest of 0 ends as a plain 0 in the cell, not as the 60 that 100 - 40
  // would give.
  CompositionRun unset(Script().key("c").line("40").line("0"), {{settings::kBonusPointsCell, 0}});
  EXPECT_EQ(unset.cell(settings::kBonusPointsCell), 0);
  // This script stops before the second answer, so that question is still on the screen and can be
  // read with its current value.
  CompositionRun shown(Script().key("c").line("25"), {{settings::kBonusPointsCell, 52080}});
  EXPECT_EQ(shown.e.at(25, 10), "現在は  20");
}

TEST(BonusPointRange, TheBoundFromTheAbilitiesAndRaces) {
  const auto abilities = [](int used, int maximum, bool race) {
    // The setup runs after abilities() has returned, so used, maximum and race must be captured by
    // value; references to them would dangle.
    return [=](data::Tables& t) {
      for (int a = 1; a <= used; ++a) settings::setAbilityUsed(t, a, true);
      settings::setNormalAbilityMaximum(t, maximum);
      if (race) {
        t.RaceTable(0, 0) = 1;
        for (int a = 1; a <= 8; ++a) t.RaceTable(0, a) = 1;
      }
    };
  };
  struct Case {
    const char* what;
    std::function<void(data::Tables&)> setup;
    const char* hint;
  };
  // The lower end stays 10 while the upper end moves with the tables. Four abilities at 60 give
  // 40, and four at 19 with a race give 71, which agrees with 4 * (19 - 1) - 1. One ability at 51
  // leaves 10 - 10, so the upper end does not fall below the lower one. With 20 and no race the
  // bound is 99.
  const std::vector<Case> cases{
      {"relative maxima", abilities(4, 60, false), "Input 10 - 40"},
      {"a race", abilities(4, 19, true), "Input 10 - 71"},
      {"too small", abilities(1, 51, false), "Input 10 - 10"},
      {"no race in use", abilities(4, 20, false), "Input 10 - 99"},
  };
  for (const Case& c : cases) {
    CompositionRun r(Script().key("c"), {}, c.setup);
    EXPECT_EQ(r.e.at(29, 8), c.hint) << c.what;
  }
  // Both numbers miss the range 10 - 40 by one, so neither is taken and the first question is
  // still being asked.
  CompositionRun again(Script().key("c").line("9").line("41"), {}, abilities(4, 60, false));
  // Comparing rfind at position 0 with 0 is a prefix test, since the row carries more text after
  // the question.
  EXPECT_EQ(again.e.at(7, 7).rfind("ボーナスポイントの最大値は ?", 0), 0u);
}

TEST(LevelUpAbilityRule, TwoQuestionsOnTheBottomRow) {
  struct Case {
    const char* what;
    Script answers;
    int after;
  };
  // The answer lands in the last digit of the cell and the 15 before it stays: random with yes is
  // 0, random with no is 1, free choice is 2. Free choice has no second question. The clicks mark
  // the edges: x 432 still means random, and in the second question x 509 is yes and x 510 is no.
  const std::vector<Case> cases{
      {"random, no", Script().key("1").key("n"), 151},
      {"free", Script().key("2"), 152},
      {"random, yes", Script().key("1").key("y"), 150},
      {"(432, 400), then (509, 420)", Script().click(432, 400).click(509, 420), 150},
      {"(433, 400)", Script().click(433, 400), 152},
      {"(420, 430), then (510, 420)", Script().click(420, 430).click(510, 420), 151},
      {"(500, 396), 3, then 2", Script().click(500, 396).key("3").key("2"), 152},
  };
  for (const Case& c : cases) {
    // The table holds just the answers. The "f" that opens the dialog is put before them here, and
    // CompositionRun puts the menu's "1" before that.
    CompositionRun r(joined(Script().key("f"), c.answers),
                     {{settings::kLevelUpAbilitiesCell, 152}, {settings::kLevelUpAttacksCell, 507}});
    EXPECT_EQ(r.cell(settings::kLevelUpAbilitiesCell), c.after) << c.what;
  }
  CompositionRun shown(Script().key("f").key("2"), {{settings::kLevelUpAttacksCell, 507}});
  EXPECT_EQ(shown.e.at(39, 14), "自由選択制");
}

TEST(UnidentifiedNames, EachHalfFlipsAsTheRowShowsIt) {
  struct Case {
    const char* what;
    Script answer;
    int cell, before, after;
  };
  // The left half, up to x 454, flips the monster cell, and the right half, from x 455, flips the
  // item cell. A damaged 2 counts as set, so its flip gives 0 and brings the cell back into the
  // range 0 to 1.
  const std::vector<Case> cases{
      {"key 1", Script().key("1"), settings::kMonsterTrueNamesCell, 0, 1},
      {"(454, 420)", Script().click(454, 420), settings::kMonsterTrueNamesCell, 1, 0},
      {"(455, 420)", Script().click(455, 420), settings::kItemTrueNamesCell, 0, 1},
      {"damaged 2", Script().key("1"), settings::kMonsterTrueNamesCell, 2, 0},
      {"(500, 412) then 2", Script().click(500, 412).key("2"), settings::kItemTrueNamesCell, 2, 0},
  };
  for (const Case& c : cases) {
    CompositionRun r(joined(Script().key("g"), c.answer), {{c.cell, c.before}});
    EXPECT_EQ(r.cell(c.cell), c.after) << c.what;
  }
}

TEST(ItemIdentifiers, ChoicesAndTheListOfSpellClasses) {
  // Class 7 gets a name of seven characters, longer than the list has room for, so that the cut to
  // four characters can be checked below.
  const auto sage = [](data::Tables& t) {
    t.ClassNames(7) = sjis::fromUtf8("賢者の中の賢者");
    t.ClassTable(7, 0) = 1101;
  };
  struct Case {
    const char* what;
    Script answer;
    int before, after;
  };
  // The choice is kept in the ten-thousands digit, and not in the order of the keys: 1 stores 2, 3
  // stores 1, and 2 stores 0. The lower digits stay, so answer 2 turns 27040 into 7040. Clicks
  // between the rows or to the left of them leave the question open for the next answer.
  const std::vector<Case> cases{
      {"1", Script().key("1"), 50, 20050},
      {"3", Script().key("3"), 50, 10050},
      {"2", Script().click(300, 206), 50, 50},
      {"2 over 27040", Script().key("2"), 27040, 7040},
      {"between, left, then 1", Script().click(300, 190).click(150, 150).click(480, 171), 50, 20050},
  };
  for (const Case& c : cases) {
    CompositionRun r(joined(Script().key("h"), c.answer), {{settings::kBreathDamageIdentifyCell, c.before}}, sage);
    EXPECT_EQ(r.cell(settings::kBreathDamageIdentifyCell), c.after) << c.what;
  }
  CompositionRun shown(Script().key("h"), {{settings::kBreathDamageIdentifyCell, 27040}}, sage);
  EXPECT_EQ(shown.e.at(34, 20), "現在は 1");
  EXPECT_EQ(shown.e.at(61, 11), "賢者の中");
  EXPECT_EQ(shown.e.at(18, 16), "3  魔法呪文および神聖呪文のみのクラスが可  賢者の中");
  EXPECT_EQ(shown.e.screen().cell(61, 11).colour, 6);

  // Class 7 now has 1100 where the other setup has 1101. Without that last 1 the third choice is
  // not offered: its row is empty, key 3 leaves the cell at 50 instead of 10050, and the list
  // entry has colour 2 instead of 6.
  const auto notInUse = [](data::Tables& t) {
    t.ClassNames(7) = sjis::fromUtf8("賢者");
    t.ClassTable(7, 0) = 1100;
  };
  CompositionRun two(Script().key("h").key("3").click(300, 300), {{settings::kBreathDamageIdentifyCell, 50}}, notInUse);
  EXPECT_EQ(two.cell(settings::kBreathDamageIdentifyCell), 50);
  EXPECT_EQ(two.e.at(18, 16), "");
  EXPECT_EQ(two.e.screen().cell(61, 11).colour, 2);
}

TEST(ThrowWeights, TheTenBoxesStoreTheirDigits) {
  struct Case {
    const char* what;
    Script script;
    int after;
  };
  // The digits are not the weights themselves but count down from an offset, modulo 10. Level uses
  // the tens digit as 5 - weight: 9 gives -4, stored as 6, so 12345 becomes 12365. Luck uses the
  // hundreds digit as 4 - weight: 5 gives -1, stored as 9, so the cell becomes 12945. Key "x"
  // stores the same as a weight of 0.
  const std::vector<Case> cases{
      {"level 9", Script().key("j").key("9"), 12365},     {"level x", Script().key("j").key("x"), 12355},
      {"luck 9", Script().key("k").key("9"), 12545},      {"luck 5", Script().key("k").key("5"), 12945},
      {"luck 0", Script().key("k").key("0"), 12445},      {"level box 1", Script().key("j").click(480, 85), 12345},
      {"level gap, then box 0", Script().key("j").click(300, 82).click(232, 49), 12355},
  };
  for (const Case& c : cases) {
    CompositionRun r(c.script, {{settings::kFleeAvoidanceEscapeCell, 1000}, {settings::kAbilityChangeAvoidanceGuardCell, 12345}});
    EXPECT_EQ(r.cell(settings::kAbilityChangeAvoidanceGuardCell), c.after) << c.what;
  }
  CompositionRun none(Script().key("i").key("j").key("x"));
  EXPECT_EQ(none.e.at(40, 18), "レベルに無関係");
  // With cell 10 at 0 the texts of the "k" dialog speak of 魅力度.
  CompositionRun charm(Script().key("k"), {{settings::kFleeAvoidanceEscapeCell, 1000}, {10, 0}});
  EXPECT_EQ(charm.e.at(31, 3), "魅力度に無関係");
  EXPECT_EQ(charm.e.at(4, 6), "魅力度の効果は");
  EXPECT_EQ(charm.e.at(8, 23), "現在は ４");
}

// The first answer, for identifying, goes into the ones digit as it is; the second, for disarming,
// goes into the tens digit one higher, modulo 10. So 7 and x turn 45 into 17, and 0 and 9 turn it
// into 00, because 9 + 1 wraps to 0.
TEST(TrapWeights, IdentifyThenDisarm) {
  CompositionRun r(Script().key("m").key("7").key("x"), {{settings::kChestTrapSkillCell, 12345}});
  EXPECT_EQ(r.cell(settings::kChestTrapSkillCell), 12317);
  EXPECT_EQ(r.e.at(40, 21), " 7         0");
  CompositionRun nine(Script().key("m").key("0").key("9"), {{settings::kChestTrapSkillCell, 12345}});
  EXPECT_EQ(nine.cell(settings::kChestTrapSkillCell), 12300);
  CompositionRun second(Script().key("m").key("0"), {{settings::kChestTrapSkillCell, 12345}});
  EXPECT_EQ(second.e.at(4, 4), "宝箱の罠解除において");
  // The tens digit of 12345 is 4, which reads back as a disarming weight of 3.
  EXPECT_EQ(second.e.at(8, 19).rfind("現在は  ３  ", 0), 0u);
}

TEST(Series, PositionCodeAndCarryOver) {
  // The code 0 lies below the range and is asked for again, so the 42 that follows is the one
  // stored.
  CompositionRun r(Script().key("n").key("3").line("0").line("42").key("y"));
  EXPECT_EQ(r.e.at(39, 22), " 3 番目  識別コード 42      ITEM 移行可");
  EXPECT_EQ(data::adventurers::seriesCode(*r.e.tables), 42);
  EXPECT_EQ(settings::seriesPosition(*r.e.tables), 3);

  CompositionRun again(Script().key("n").key("3").line("1000000"));
  EXPECT_EQ(again.e.at(18, 4), "識別コードはいくつにしますか ?       1 - 999999");
  // A fraction is cut off, not rounded, so 12.9 gives 12, and a leading space before the number is
  // accepted. The carry-over question splits between x 319, yes, and x 320, no.
  CompositionRun fraction(Script().key("n").key("1").line("12.9").click(320, 200));
  EXPECT_EQ(data::adventurers::seriesCode(*fraction.e.tables), 12);
  EXPECT_FALSE(settings::movedAdventurersKeepItems(*fraction.e.tables));
  CompositionRun spaced(Script().key("n").key("1").line(" 77").click(319, 236));
  EXPECT_EQ(data::adventurers::seriesCode(*spaced.e.tables), 77);
  EXPECT_TRUE(settings::movedAdventurersKeepItems(*spaced.e.tables));

  // Position 0 from a third part whose carry-over is set: the shop digit and base stay.
  CompositionRun none(Script().key("n").key("x"), {{settings::kMonsterHitShopSeriesCell, 13123}});
  // Everything from the thousands up is removed: 13123 - 13000 = 123.
  EXPECT_EQ(none.cell(settings::kMonsterHitShopSeriesCell), 123);
  EXPECT_EQ(data::adventurers::seriesCode(*none.e.tables), 0);
  EXPECT_EQ(none.e.at(39, 22), "無し");
}

}  // namespace
}  // namespace tarno::editor::system
