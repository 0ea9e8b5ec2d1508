// The editors that read typed lines: the names, the attack dice (typed or
// on grids) and the hit points, and the typed prompt's rule.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/fields/monsters.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/typed_prompt.hpp"
#include "ui/typed_number.hpp"
#include "monster_rig.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;
namespace mon = data::monsters;

// The keys are all queued before the typed lines, so a test can't press a key between two answers
// with this helper; it has to chain that onto the result.
Script picked(std::initializer_list<const char*> keys, std::initializer_list<const char*> lines = {}) {
  Script s = test::pickedFirst();
  for (const char* k : keys) s.key(k);
  for (const char* l : lines) s.line(l);
  return s;
}

TEST(MonsterNames, TheTypedNameIsFilledOutAndShown) {
  MonsterRig e(picked({"5"}, {"オーク"}));
  e.edit();
  // Names are stored at a fixed 16 bytes of Shift-JIS: "オーク" takes 6 and is filled out with 10
  // spaces.
  EXPECT_EQ(e.t().MonsterNames(0, mon::kTrueName), sjis::fromUtf8("オーク          "));
  EXPECT_EQ(e.shown(16, 3, "オーク"), "オーク");

  // Fifteen letters and one two-byte character make 17 bytes. The cut at 16 would fall inside "あ",
  // and the last column has to show a space instead of half a character.
  MonsterRig cut(picked({"5"}, {"ABCDEFGHIJKLMNOあ"}));
  cut.edit();
  EXPECT_EQ(cut.text(16, 3, 16), "ABCDEFGHIJKLMNO ");
}

TEST(MonsterNames, WhatTheFilesCannotHoldIsAskedAgain) {
  MonsterRig refused(picked({"5"}, {"\"ゴブ,リン\""}));
  refused.edit();
  EXPECT_EQ(refused.shown(0, 23, "もう一度入力してください"), "もう一度入力してください");
  EXPECT_EQ(refused.t().MonsterNames(0, mon::kTrueName), sjis::fromUtf8("スライム"));

  // A comma inside quotes, a colon and an unclosed quote are each refused. The name typed next is
  // the one already stored, but it comes back padded to 16 bytes, which shows that the second
  // answer was really stored and not just the old name left alone.
  for (const char* typed : {"\"ゴブ,リン\"", "ゴブ:リン", "\"ゴブリン"}) {
    MonsterRig e(picked({"5"}, {typed, "スライム"}));
    e.edit();
    EXPECT_EQ(e.t().MonsterNames(0, mon::kTrueName), sjis::fromUtf8("スライム        ")) << typed;
  }
}

TEST(MonsterNames, AnEmptyAnswerKeepsAStoredNameButNeverLeavesNone) {
  MonsterRig kept(picked({"5"}, {""}));
  kept.edit();
  EXPECT_EQ(kept.t().MonsterNames(0, mon::kTrueName), sjis::fromUtf8("スライム"));
  EXPECT_EQ(kept.shown(0, 0, "Monster No   1"), "Monster No   1");

  // The unidentified name is empty in this monster, so there is nothing to keep: the prompt stays
  // up and nothing is stored.
  MonsterRig none(picked({"6"}, {""}));
  none.edit();
  EXPECT_EQ(none.shown(49, 23, "１６字（全角８字）以内"), "１６字（全角８字）以内");
  EXPECT_EQ(none.shown(11, 22, "新しい名称は ?"), "新しい名称は ?");
  EXPECT_TRUE(none.t().MonsterNames(0, mon::kUnidentifiedName).empty());
}

TEST(MonsterTypedPrompt, SpecialTextsComeBeforeTheNumber) {
  struct Case {
    const char* text;
    TypedRange range;
    std::optional<int> value;
  };
  // With the third member true, "0" is accepted as exact text although the range starts at 1,
  // while "00", "0.5" and an empty line are refused. Without it, empty and non-numeric text count
  // as 0, and a fraction is dropped: "12.7" gives 12.
  const std::vector<Case> cases{
      {"0", {1, 99, true}, 0},        {"00", {1, 99, true}, std::nullopt}, {"", {1, 99, true}, std::nullopt},
      {"0.5", {1, 99, true}, std::nullopt}, {"12.7", {0, 99}, 12},      {"", {0, 99}, 0},
      {"abc", {0, 300}, 0},           {"-1", {0, 99}, std::nullopt},     {"100", {0, 99}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(typedValueIn(c.range, {c.text, ui::typedValue(c.text)}), c.value) << c.text;
  }
}

TEST(MonsterDice, TypedAnswersAreRangeTestedAsTypedAndStoredWhole) {
  struct Case {
    const char* text;
    std::optional<int> faces, constant;
  };
  // Unlike the typed prompt's rule above, dice answers are rounded, so "2.7" gives 3. Zero has to
  // be typed as exactly "0". At the top, "90.4" becomes 90 but "90.5" is refused. The constant
  // alone also takes -1.
  const std::vector<Case> cases{
      {"0", 0, 0},
      {"00", std::nullopt, std::nullopt},
      {"0.5", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-1", std::nullopt, -1},
      {"-2", std::nullopt, std::nullopt},
      {"2.7", 3, 3},
      {"1.5", 2, 2},
      {"90", 90, 90},
      {"90.4", 90, 90},
      {"90.5", std::nullopt, std::nullopt},
      {"91", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const TypedAnswer answer{c.text, ui::typedValue(c.text)};
    EXPECT_EQ(diceAnswer(answer, false), c.faces) << c.text;
    EXPECT_EQ(diceAnswer(answer, true), c.constant) << c.text;
  }
}

/// Monster 1 with one attack of 4 faces, 1 die and constant 7.
MonsterRig& armed(MonsterRig& e) {
  // Each value sits in the two lowest digits of its field: 2104 holds 4 faces, 1501 one die, 5507
  // the constant 7. The higher digits are nonzero so that a store which disturbs them shows up.
  e.t().MonsterTable(0, 1) = 2104;
  e.t().MonsterTable(0, 2) = 1501;
  e.t().MonsterTable(0, 3) = 5507;
  return e;
}

TEST(MonsterDice, ByKeyOnThePromptLine) {
  // "2.7" is stored as 3 faces, "00" is refused, and "2" then answers the same question about the
  // number of dice. The constant -1 is stored as 91, one above the highest constant of 90, which
  // turns 5507 into 5591.
  MonsterRig e(picked({"C"}, {"2.7", "00", "2", "-1"}));
  armed(e).edit();
  EXPECT_EQ(e.t().MonsterTable(0, 1), 2103);
  EXPECT_EQ(e.t().MonsterTable(0, 2), 1502);
  EXPECT_EQ(e.t().MonsterTable(0, 3), 5591);
  EXPECT_EQ(e.shown(16, 10, "3 面ダイス 2 個 － 1"), "3 面ダイス 2 個 － 1");

  MonsterRig asked(picked({"C"}, {"2.7", "00", "2"}));
  armed(asked).edit();
  EXPECT_EQ(asked.shown(19, 23, "Input  -1 - 90"), "Input  -1 - 90");
  EXPECT_EQ(asked.shown(11, 22, "基本定数はいくつにしますか ?"), "基本定数はいくつにしますか ?");
  // Each answer is stored before the next question.
  EXPECT_EQ(asked.t().MonsterTable(0, 2), 1502);
}

TEST(MonsterDice, ByClickOnTwoPickerGridsAndTheConstantsGrid) {
  MonsterRig first(test::pickedFirst().click(60, 189));
  armed(first).edit();
  EXPECT_EQ(first.shown(11, 7, "攻撃によるダメージ判定には何面ダイスを用いますか ?"),
            "攻撃によるダメージ判定には何面ダイスを用いますか ?");
  EXPECT_EQ(first.shown(11, 9, "現在は  4  面ダイス  1  個　＋  7"), "現在は  4  面ダイス  1  個　＋  7");
  EXPECT_TRUE(first.hasGraphicText("196 385 1x1 13  90"));

  // The second click picks 8 faces and the third 2 dice. Both are in the tables before the
  // constants grid is answered.
  MonsterRig constant(test::pickedFirst().click(60, 189).click(318, 214).click(100, 214));
  armed(constant).edit();
  EXPECT_EQ(constant.shown(11, 7, "基本定数はいくつにしますか ?"), "基本定数はいくつにしますか ?");
  EXPECT_TRUE(constant.hasGraphicText("240 385 1x1 13 -1"));
  EXPECT_EQ(constant.t().MonsterTable(0, 1), 2108);
  EXPECT_EQ(constant.t().MonsterTable(0, 2), 1502);

  MonsterRig done(test::pickedFirst().click(60, 189).click(318, 214).click(100, 214).click(245, 394));
  armed(done).edit();
  EXPECT_EQ(done.t().MonsterTable(0, 3), 5591);
  EXPECT_EQ(done.shown(16, 10, "8 面ダイス 2 個 － 1"), "8 面ダイス 2 個 － 1");
}

TEST(MonsterDice, TheConstantsGridTakesOnlyClicksInsideItsBoxesAcross) {
  struct Case {
    int x, y;
    double stored;  ///< field 3 after the click; 5507 when it waits on
  };
  // Boxes start 36 pixels apart, at x 17 and 53, with gaps between them across. A row holds 17
  // values, so 18 lies under 1. The box for -1 follows 90 on the last row: place 5 * 17 + 6 = 91,
  // at x 17 + 6 * 36 = 233, ending at 261.
  const std::vector<Case> cases{
      {16, 214, 5507},  {17, 214, 5500},  {46, 214, 5507},  {52, 214, 5507},  {53, 214, 5501},
      {30, 229, 5500},  {66, 229, 5501},  {66, 201, 5507},  {66, 202, 5501},  {66, 232, 5518},
      {66, 406, 5586},  {66, 407, 5507},  {275, 394, 5507}, {610, 394, 5507}, {233, 382, 5591},
      {261, 406, 5591}, {262, 394, 5507},
  };
  for (const Case& c : cases) {
    // The "5" comes before the click to show that a key neither answers this grid nor closes it.
    MonsterRig e(test::pickedFirst().click(60, 189).click(318, 214).click(100, 214).key("5").click(c.x, c.y));
    armed(e).edit();
    EXPECT_EQ(e.t().MonsterTable(0, 3), c.stored) << c.x << "," << c.y;
  }
}

TEST(MonsterHitPoints, ThreeTypedQuestionsEachStoredAtOnce) {
  // "100" is over the limit of 99 faces and is asked again, then "12.7" is cut to 12. Each answer
  // replaces only its own digits: 10007 becomes 11207, 91 becomes 30091 (300 * 100 + 91), and
  // 14312 becomes 10512.
  MonsterRig e(picked({"S"}, {"100", "12.7", "300", "5"}));
  e.t().MonsterTable(0, 4) = 14312;
  e.t().MonsterTable(0, 5) = 10007;
  e.t().MonsterTable(0, 6) = 91;
  e.edit();
  EXPECT_EQ(e.t().MonsterTable(0, 5), 11207);
  EXPECT_EQ(e.t().MonsterTable(0, 6), 30091);
  EXPECT_EQ(e.t().MonsterTable(0, 4), 10512);
  EXPECT_EQ(e.shown(56, 2, "12 面ダイス 300 個＋ 5"), "12 面ダイス 300 個＋ 5");

  // The empty line counts as 0 faces and moves on to the number of dice. There "301" and "-1" are
  // both refused, so 4591 keeps its 45 dice and the question stays on the screen.
  MonsterRig refused(picked({"S"}, {"", "301", "-1"}));
  refused.t().MonsterTable(0, 6) = 4591;
  refused.edit();
  EXPECT_EQ(refused.t().MonsterTable(0, 5), 0);
  EXPECT_EQ(refused.t().MonsterTable(0, 6), 4591);
  EXPECT_EQ(refused.shown(19, 23, "Input  0 - 300"), "Input  0 - 300");
  EXPECT_EQ(refused.shown(11, 22, "何個用いますか ?"), "何個用いますか ?");
}

}  // namespace
}  // namespace tarno::editor::monster
