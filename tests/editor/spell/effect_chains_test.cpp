// The effect kind of a spell and the chains of its dialogs, driven as the
// user drives them: keys, clicks and typed lines in, the fields out.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/fields/rule_settings.hpp"
#include "spell_rig.hpp"

namespace tarno::editor::spell {
namespace {

// The digit 0 names no kind and x 386 lies one pixel left of the list, so both inputs are ignored
// and the kind set beforehand stays 6. The input then ends with the choice still on screen, which
// is why its texts can be read afterwards.
TEST(SpellEffects, TheKindChoice) {
  SpellRig r{effectCommand().key("0").click(386, 40)};
  r.tables->SpellTable(1, 2) = 6;
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(startsWith(r.at(5, 22), "No  1 "));
  EXPECT_TRUE(startsWith(r.at(19, 22), "呪文の効果はどれにしますか ?"));
  EXPECT_TRUE(startsWith(r.at(47, 1), "1"));
  EXPECT_TRUE(startsWith(r.at(47, 18), "I"));
  EXPECT_TRUE(startsWith(r.at(41, 0), " 記憶"));
  // At least four blanks must lead the text. A wholly blank row passes too, because
  // find_first_not_of then returns npos, which is larger than 4.
  EXPECT_GE(r.at(44, 19).find_first_not_of(' '), 4u);
  EXPECT_EQ(r.cell(1, 2), 6) << "nothing chosen";
}

// D is kind 13, since A is 10, and y 240 falls in that kind's row of the list, 234 to 251. Both
// routes must be refused for settings 1 and 2, leaving the old kind in place and the question
// open.
TEST(SpellEffects, TheIdentificationIsRefusedWhileMonstersShowTrueNames) {
  for (int setting : {1, 2}) {
    SpellRig r{effectCommand().key("D").click(400, 240)};
    r.tables->SystemSettings(kTrueNamesCell) = setting;
    r.tables->SpellTable(1, 2) = 6;
    r.run();
    EXPECT_EQ(r.cell(1, 2), 6) << setting;
    EXPECT_TRUE(startsWith(r.at(19, 22), "呪文の効果はどれにしますか ?")) << setting;
  }
  SpellRig taken{effectCommand().key("D").key("2")};
  taken.tables->SystemSettings(kTrueNamesCell) = 0;
  taken.run();
  // An Effect lists fields 2 to 5 of the row: kind 13, target 3, duration 2 and a last field of 0.
  EXPECT_EQ(effectOf(taken), (Effect{13, 3, 2, 0}));
}

TEST(SpellEffects, TheIdentificationAsksOnlyItsDuration) {
  // The input stops before the duration is answered, so the 3 checked below can only have been
  // written when the dialog opened. Starting from 1 makes that write visible.
  SpellRig r{effectCommand().key("D")};
  r.tables->SpellTable(1, 3) = 1;
  r.run();
  EXPECT_TRUE(startsWith(r.at(19, 22), "正体識別の持続時間はいくらにしますか ?"));
  EXPECT_TRUE(startsWith(r.at(5, 23), "1  その戦闘時のみ      2  その階のみ          3  一回の冒険中ずっと"));
  EXPECT_EQ(r.cell(1, 3), 3) << "all monsters, stored on entry";
  // The gaps between the buttons also answer: x 227 still belongs to the first button and 228 to
  // the second, then 412 to the second and 413 to the third.
  for (const auto& [x, duration] : std::vector<std::pair<int, double>>{{227, 1}, {228, 2}, {412, 2}, {413, 3}}) {
    SpellRig click{effectCommand().key("D").click(x, 420)};
    click.run();
    EXPECT_EQ(effectOf(click), (Effect{13, 3, duration, 0})) << x;
  }
}

TEST(SpellEffects, HealingByKeysAsksTypedNumbers) {
  SpellRig r{effectCommand().key("1")};
  r.run();
  EXPECT_TRUE(startsWith(r.at(49, 4), "1     本人"));
  EXPECT_TRUE(startsWith(r.at(19, 22), "効果の対象はどれにしますか ?"));

  // 31 sides stands for a full recovery. It is stored as 99, the number of dice is never asked and
  // the 7 left in field 5 becomes 0.
  SpellRig full{effectCommand().key("1").key("3").line("31")};
  full.tables->SpellTable(1, 5) = 7;
  full.run();
  EXPECT_EQ(effectOf(full), (Effect{1, 3, 99, 0}));
  EXPECT_TRUE(startsWith(full.at(21, 1), "1  1   3  99   0 100 1 1"));

  SpellRig asked{effectCommand().key("1").key("3")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(5, 22), "回復判定には何面サイを用いますか ?"));
  EXPECT_TRUE(startsWith(asked.at(7, 23), "完全に回復させるときは 31"));
  EXPECT_TRUE(startsWith(asked.at(40, 23), "Input  1 - 31"));

  // The two questions have different limits. 30 is taken as the sides, 31 is then refused as the
  // number of dice, and 4 answers that question.
  SpellRig rolled{effectCommand().key("1").key("2").line("30").line("31").line("4")};
  rolled.run();
  EXPECT_EQ(effectOf(rolled), (Effect{1, 2, 30, 4}));
}

// Answering the target with a click brings up number pads in place of a typed line. The click at
// (600, 380) lands on the pad's 31, which must store the same 99 and 0 as typing it.
TEST(SpellEffects, HealingByClicksShowsThePads) {
  SpellRig r{effectCommand().click(400, 20).click(450, 80)};
  r.run();
  EXPECT_TRUE(r.drawn("459 34 2x2 13  1"));
  EXPECT_TRUE(r.drawn("579 370 2x2 13  31"));

  SpellRig full{effectCommand().click(400, 20).click(450, 80).click(600, 380)};
  full.run();
  EXPECT_EQ(effectOf(full), (Effect{1, 1, 99, 0}));
  EXPECT_TRUE(startsWith(full.at(21, 1), "1  1   1  99   0 100 1 1"));
}

TEST(SpellEffects, TheConditionAndTheRevival) {
  // Code 7 ends the chain without the question about health after a revival, and the 1 left in
  // field 5 is cleared.
  SpellRig plain{effectCommand().key("2").key("3").key("7")};
  plain.tables->SpellTable(1, 5) = 1;
  plain.run();
  EXPECT_EQ(effectOf(plain), (Effect{2, 3, 7, 0}));

  // Code 8 leads on to the revival question. The click at x 151 is one pixel left of the first
  // button, so the question stays open while the code is already stored.
  SpellRig asked{effectCommand().key("2").key("3").key("8").click(151, 420)};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(19, 22), "蘇生時に健康度は低下しますか ?"));
  EXPECT_TRUE(startsWith(asked.at(17, 23), "1   は低下する    2   健康度は低下しない"));
  EXPECT_EQ(asked.cell(1, 4), 8);

  struct Case {
    int x, y;
    double field5;  ///< -1: still asked
  };
  // The answer is stored as the button's number less one: the first button, up to x 327, gives 0
  // and the second, from 328, gives 1. Clicks past x 504 or at y 413, just above the buttons, are
  // ignored.
  for (const Case& c : std::vector<Case>{{327, 420, 0}, {328, 420, 1}, {152, 420, 0}, {504, 420, 1},
                                         {505, 420, -1}, {200, 413, -1}}) {
    SpellRig r{effectCommand().key("2").key("3").key("9").click(c.x, c.y)};
    // 0 is a real answer here, so the field starts at -1 to tell it from no answer at all.
    r.tables->SpellTable(1, 5) = -1;
    r.run();
    EXPECT_EQ(r.cell(1, 5), c.field5) << c.x << "," << c.y;
  }

  // The second line of code 7 lies between two buttons.
  for (const auto& [y, code] : std::vector<std::pair<int, double>>{{269, 7}, {270, 0}, {286, 0}, {287, 8}}) {
    // No input follows the click, yet code 8 can be checked although it has a further question,
    // because the code is stored as soon as it is chosen.
    SpellRig r{effectCommand().key("2").key("3").click(500, y)};
    r.tables->SpellTable(1, 4) = 0;
    r.run();
    EXPECT_EQ(r.cell(1, 4), code) << y;
  }
}

// 21 is refused and 20, the largest amount, is taken; the key 2 then answers the duration. The
// same key pressed earlier chose the target, so the order of the script matters.
TEST(SpellEffects, TheArmourAmountAndItsDuration) {
  SpellRig r{effectCommand().key("3").key("2").line("21").line("20").key("2")};
  r.run();
  EXPECT_EQ(effectOf(r), (Effect{3, 2, 20, 2}));
  for (const auto& [x, duration] : std::vector<std::pair<int, double>>{{327, 1}, {328, 2}}) {
    SpellRig click{effectCommand().key("3").key("2").line("5").click(x, 420)};
    click.run();
    EXPECT_EQ(effectOf(click), (Effect{3, 2, 5, duration})) << x;
  }
}

// 51 is one over the limit and is refused. This kind has no duration, so the 3 left in field 5
// must become 0.
TEST(SpellEffects, TheHitRateOnTheSmallPad) {
  SpellRig r{effectCommand().key("5").key("1").line("51").line("50")};
  r.tables->SpellTable(1, 5) = 3;
  r.run();
  EXPECT_EQ(effectOf(r), (Effect{5, 1, 50, 0}));

  SpellRig asked{effectCommand().key("5").key("1")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(5, 22), "いくつ変化させますか ?"));
  EXPECT_TRUE(startsWith(asked.at(30, 23), "Input  1 - 50"));
}

TEST(SpellEffects, TheAbility) {
  // After the amount, three keys are refused in turn: 3 is switched off, 9 is beyond the eight
  // abilities and 0 is below them. Only 4 is stored.
  SpellRig r{effectCommand().key("4").key("2").line("20").key("3").key("9").key("0").key("4")};
  data::settings::setAbilityUsed(*r.tables, 3, false);
  r.run();
  EXPECT_EQ(effectOf(r), (Effect{4, 2, 20, 4}));

  SpellRig shown{effectCommand().key("4").key("2").line("20").key("3")};
  data::settings::setAbilityUsed(*shown.tables, 3, false);
  shown.run();
  EXPECT_TRUE(startsWith(shown.at(19, 22), "どの能力値を変化させますか ?"));
  // Abilities count from 1 but their names from 0, so ability 3 takes name 2. Each ability has two
  // text rows, which puts number 3 on row 6 and number 4, still in use, on row 8.
  EXPECT_TRUE(startsWith(shown.at(50, 6), "3  " + sjis::toUtf8(shown.tables->AbilityNames(2))));
  EXPECT_EQ(shown.colourAt(50, 6), 2);
  EXPECT_EQ(shown.colourAt(50, 8), 6);
  EXPECT_EQ(shown.cell(1, 5), 0) << "a switched-off ability is refused";

  // The boxes do not share their gap: y 60 is the last line of ability 1, 61 to 65 answer nothing
  // and 66 starts ability 2.
  for (const auto& [y, ability] : std::vector<std::pair<int, double>>{{60, 1}, {61, 0}, {65, 0}, {66, 2}}) {
    SpellRig click{effectCommand().key("4").key("2").line("20").click(450, y)};
    click.run();
    EXPECT_EQ(click.cell(1, 5), ability) << y;
  }

  // A damaged scenario with no ability in use still has an answer.
  SpellRig none{effectCommand().key("4").key("2").line("20").key("3")};
  for (int a = 1; a <= 8; ++a) data::settings::setAbilityUsed(*none.tables, a, false);
  none.run();
  EXPECT_EQ(effectOf(none), (Effect{4, 2, 20, 3}));
}

TEST(SpellEffects, DamageByDiceOrHitPointsLeft) {
  // The second form stores 99 in place of a number of sides and goes straight to the number of
  // dice, where 31 is refused and 8 taken.
  SpellRig left{effectCommand().key("6").key("1").key("2").line("31").line("8")};
  left.run();
  EXPECT_EQ(effectOf(left), (Effect{6, 1, 99, 8}));

  SpellRig asked{effectCommand().key("6").key("1")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(19, 22), "与えるダメージはどちらの形式にしますか ?"));
  EXPECT_TRUE(startsWith(asked.at(5, 23), "1  サイの目と同じダメージを与える    2  サイの目と同じだけＨＰを残す"));

  // 99 back to a number of sides.
  SpellRig dice{effectCommand().key("6").key("3").key("1").line("30").line("30")};
  // A leftover 99 marks the other form, so choosing the first form must replace it with the sides
  // typed. 30 is the upper limit of both numbers.
  dice.tables->SpellTable(1, 4) = 99;
  dice.run();
  EXPECT_EQ(effectOf(dice), (Effect{6, 3, 30, 30}));

  // The split here is at x 332, not at 328 as in the two-button questions for duration and
  // revival.
  for (const auto& [x, form] : std::vector<std::pair<int, double>>{{331, 1}, {332, 99}}) {
    SpellRig click{effectCommand().key("6").key("1").click(x, 420).line("5").line("6")};
    click.run();
    // Only the form is under test, so each value other than 99 counts as the first form.
    EXPECT_EQ(click.cell(1, 4) == 99 ? 99 : 1, form) << x;
  }
}

// When a form question comes between the target and the dice, its answer alone decides between
// typed lines and the pad. How the target was chosen no longer counts.
TEST(SpellEffects, TheDamageFormSaysHowBothDiceAreAsked) {
  // Target by click, form by key: typed.
  SpellRig typed{effectCommand().key("6").click(450, 80).key("1").line("12").line("3")};
  typed.run();
  EXPECT_EQ(effectOf(typed), (Effect{6, 1, 12, 3}));
  SpellRig second{effectCommand().key("6").click(450, 80).key("1").line("12")};
  second.run();
  EXPECT_TRUE(startsWith(second.at(5, 22), "何個用いますか ?"));
  EXPECT_TRUE(startsWith(second.at(40, 23), "Input  1 - 30"));
  // Target by key, form by click: both on the pad (0 is not offered).
  SpellRig clicked{
      effectCommand().key("6").key("2").click(200, 420).click(400, 40).click(460, 40).click(520, 40)};
  // The first pad click, at x 400, is ignored. The next two, 60 pixels apart, give 1 for the sides
  // and 2 for the number of dice.
  clicked.run();
  EXPECT_EQ(effectOf(clicked), (Effect{6, 2, 1, 2}));
}

// This kind has no form question, so the target's answer sets how the dice are asked. Only the
// accepted answer counts: a refused click or key before it must not switch the input over.
TEST(SpellEffects, TheDrainTakesItsDiceAsTheTargetWasAnswered) {
  // A refused click, then a key: typed.
  SpellRig typed{effectCommand().key("7").click(400, 80).key("2").line("6").line("2")};
  typed.run();
  EXPECT_EQ(effectOf(typed), (Effect{7, 2, 6, 2}));
  // A refused key, then a click on box 2: clicked.
  SpellRig clicked{effectCommand().key("7").key("9").click(450, 130).click(460, 40).click(460, 40)};
  clicked.run();
  EXPECT_EQ(effectOf(clicked), (Effect{7, 2, 1, 1}));
}

TEST(SpellEffects, TheSuccessLevel) {
  // This kind asks only a target and a level. The level goes to field 5, the key 0 is refused, and
  // the 99 left in field 4 is cleared.
  SpellRig r{effectCommand().key("8").key("2").key("0").key("3")};
  r.tables->SpellTable(1, 4) = 99;
  r.run();
  EXPECT_EQ(effectOf(r), (Effect{8, 2, 0, 3}));

  SpellRig shown{effectCommand().key("8").key("2")};
  shown.run();
  EXPECT_TRUE(startsWith(shown.at(46, 23), "（モンスターが使うときは常に５）"));
  EXPECT_TRUE(startsWith(shown.at(60, 2), "１　　　 　成功率小"));
  EXPECT_TRUE(startsWith(shown.at(46, 22), "呪文の成功率はどの程度ですか ?"));

  SpellRig silence{effectCommand().key("A").key("3")};
  silence.run();
  EXPECT_EQ(silence.at(46, 23), "") << "no note for kinds 10 and 11";

  // Level 1 ends at y 57 and level 2 starts at 69; the lines between answer nothing, unlike the
  // gaps of the bottom questions.
  for (const auto& [y, level] : std::vector<std::pair<int, double>>{{57, 1}, {58, 0}, {68, 0}, {69, 2}}) {
    SpellRig click{effectCommand().key("9").key("1").click(500, y)};
    click.run();
    EXPECT_EQ(click.cell(1, 5), level) << y;
  }
  // These are the pixels just outside the buttons, which run from x 432 to 548.
  for (int x : {431, 549}) {
    SpellRig click{effectCommand().key("B").key("1").click(x, 40)};
    click.run();
    EXPECT_EQ(click.cell(1, 5), 0) << x;
  }
}

TEST(SpellEffects, TheResistanceCut) {
  SpellRig r{effectCommand().key("C").key("1").line("40")};
  r.run();
  EXPECT_TRUE(startsWith(r.at(46, 20), "呪文の成功率はどの程度ですか ?"));
  EXPECT_TRUE(startsWith(r.at(48, 22), "（９０～１００％を推奨）"));
  EXPECT_TRUE(startsWith(r.at(57, 18), "１００％"));
  EXPECT_TRUE(startsWith(r.at(59, 8), "７５％"));

  // The percentage is typed first, with 0 refused and 100 accepted, and goes to field 4. The level
  // that follows goes to field 5.
  SpellRig chosen{effectCommand().key("C").key("1").line("0").line("100").key("4")};
  chosen.run();
  EXPECT_EQ(effectOf(chosen), (Effect{12, 1, 100, 4}));
}

TEST(SpellEffects, KindsWithoutParameters) {
  // A kind without parameters finishes at once, but it must still clear the target and value a
  // former kind left, here 2 and 5.
  SpellRig holy{effectCommand().key("I")};
  holy.tables->SpellTable(1, 3) = 2;
  holy.tables->SpellTable(1, 4) = 5;
  holy.run();
  EXPECT_EQ(effectOf(holy), (Effect{18, 0, 0, 0}));
  EXPECT_TRUE(startsWith(holy.at(21, 1), "1 18   0   0   0 100 1 1"));

  // Kind 14 has no parameters in this school either. It is checked on row 41, where the magic
  // tests work, instead of row 1.
  SpellRig magic{Script().key("1").key("4").key("E"), 1};
  magic.tables->SpellTable(41, 0) = 1001;
  magic.tables->SpellTable(41, 3) = 3;
  magic.run();
  EXPECT_EQ(magic.cell(41, 2), 14);
  EXPECT_EQ(magic.cell(41, 3), 0);
}

}  // namespace
}  // namespace tarno::editor::spell
