// The effect-condition screen: which clicks and keys flip which switch of
// the current item, the all-items mode over every row, what is shown, and
// how the screen is left.

#include "editor/item/effect_conditions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/item/item_rig.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::ItemRig;

/// How a run of the screen on item 2 ended: whether it returned and with
/// which way of input, and item 2's field 26.
struct Outcome {
  // True when the screen was left by a key, false when it was left by a click.
  std::optional<bool> byKey;  ///< nothing: the script ran out on the screen
  int field26;
};

// The end of the script arrives as ProgramEnd and is caught here, which leaves byKey empty. Field
// 26 is read afterwards in either case, so switches flipped before the script ended are still
// seen.
Outcome run(ItemRig& e) {
  std::optional<bool> byKey;
  try {
    byKey = editEffectConditions(e.ctx, 2);
  } catch (const platform::ProgramEnd&) {
  }
  return {byKey, static_cast<int>(e.tables->ItemTable(2, 26).value())};
}

/// Whether row `row` from `column` begins with `text` (UTF-8).
bool startsAt(ItemRig& e, int column, int row, const std::string& text) {
  return e.at(column, row).rfind(text, 0) == 0;
}

// Builds a fresh rig for each run and sets the field before the screen opens, so no case inherits
// switches from the one before.
Outcome run(const Script& script, int field26 = 0) {
  ItemRig e(script);
  e.tables->ItemTable(2, 26) = field26;
  return run(e);
}

TEST(EffectConditions, ClicksOnTheButtonsFlipTheirSwitch) {
  struct Case {
    int x, y, field26;
  };
  // Switch k flips the bit worth 2 to the power k - 1: switch 8 gives 128 and switch 13 gives
  // 4096. Switch 1 covers x 19-152 and y 62-98, and the right column covers x 339-472, edges
  // included. A point in a gap leaves the field at 0.
  const std::vector<Case> cases{
      {152, 98, 1},  {19, 62, 1},    {18, 62, 0},    {19, 61, 0},   {153, 80, 0},   {100, 100, 0},
      {100, 116, 2}, {100, 152, 2},  {100, 153, 0},  {60, 400, 64}, {339, 62, 128}, {472, 98, 128},
      {473, 98, 0},  {338, 80, 0},   {400, 332, 4096}, {400, 280, 2048}, {320, 250, 0},
  };
  for (const Case& c : cases) {
    const Outcome r = run(Script().click(c.x, c.y));
    EXPECT_FALSE(r.byKey) << c.x << "," << c.y;
    EXPECT_EQ(r.field26, c.field26) << c.x << "," << c.y;
  }
}

TEST(EffectConditions, KeysChooseTheirSwitchInEitherCase) {
  struct Case {
    const char* keys;
    int field26;
  };
  // Letters go on from 9, so A is switch 10 and worth 512. "cC" flips switch 12 twice and ends at
  // 0. In "zz1" the second z leaves the all-items mode again, so the 1 flips item 2 directly.
  const std::vector<Case> cases{{"1", 1}, {"9", 256}, {"a", 512}, {"B", 1024}, {"c", 2048}, {"C", 2048},
                                {"cC", 0}, {"d", 4096}, {"E", 0},   {"+", 0},     {"zz1", 1},  {"ZZ", 0}};
  for (const Case& c : cases) EXPECT_EQ(run(Script().type(c.keys)).field26, c.field26) << c.keys;
}

TEST(EffectConditions, SwitchTwelveKeepsTheMonsterFrequencyAbove10000) {
  // The field also carries a frequency in its ten thousands. Switch 12 is worth 2048, so 30000
  // becomes 32048, and a second flip must return exactly 30000.
  EXPECT_EQ(run(Script().type("C"), 30000).field26, 32048);
  EXPECT_EQ(run(Script().type("C"), 32048).field26, 30000);
}

TEST(EffectConditions, ReturnsHowItWasLeft) {
  struct Case {
    Script script;
    bool byKey;
    int field26;
  };
  // The return button covers x 339-472 and y 386-422. In the third case the click at (60, 80)
  // would flip switch 1 if the screen were still reading input; a field of 0 shows that it had
  // already returned. Leaving works from the all-items mode too, with byKey still telling key from
  // click.
  const std::vector<Case> cases{
      {Script().key("0"), true, 0},
      {Script().click(400, 400), false, 0},
      {Script().click(339, 386).click(60, 80), false, 0},
      {Script().key("1").click(472, 422), false, 1},
      {Script().click(152, 98).key("0"), true, 1},
      {Script().key("Z").key("0"), true, 0},
      {Script().click(150, 31).click(400, 400), false, 0},
  };
  for (const Case& c : cases) {
    const Outcome r = run(c.script);
    EXPECT_EQ(r.byKey, c.byKey);
    EXPECT_EQ(r.field26, c.field26);
  }
}

TEST(EffectConditions, TheModeButtonAnswersOnItsEdges) {
  struct Case {
    int x, y;
    bool flips;
  };
  // The button covers x 150-314 and y 31-59; each miss lies one pixel outside one edge.
  const std::vector<Case> cases{{150, 31, true},  {314, 59, true},  {149, 31, false},
                                {315, 59, false}, {150, 30, false}, {314, 60, false}};
  for (const Case& c : cases) {
    ItemRig e(Script().click(c.x, c.y));
    run(e);
    const std::string shown = c.flips ? "Z  一括設定キャンセル" : "Z  全アイテム一括変換";
    // A prefix is enough, because the normal label goes on with an explanation in brackets.
    EXPECT_EQ(e.at(17, 2).substr(0, shown.size()), shown) << c.x << "," << c.y;
  }
}

TEST(EffectConditions, ShowsEachSwitchAsTheGameReadsIt) {
  ItemRig e{Script()};
  run(e);
  EXPECT_EQ(e.at(24, 0), "どれを変更しますか ?");
  EXPECT_EQ(e.at(17, 2), "Z  全アイテム一括変換　　（すべてのアイテムを同じ状態にします）");
  EXPECT_TRUE(startsAt(e, 1, 4, "1 呪文  "));
  EXPECT_TRUE(startsAt(e, 20, 4, "装備時のみ効果発現 0 "));
  EXPECT_TRUE(startsAt(e, 1, 10, "3 呪文 RESIST  "));
  // Switch 3 is stored the opposite way to switch 1: its bit is set for "equipped only" and clear
  // for "carrying is enough", so the same digit 1 stands for different bit values in the two rows.
  EXPECT_TRUE(startsAt(e, 20, 10, "所持だけで効果発現 1 "));
  EXPECT_TRUE(startsAt(e, 41, 16, "C ＨＰ回復  "));
  EXPECT_EQ(e.at(60, 16), "所持だけで効果発現 1");
  EXPECT_EQ(e.at(41, 22), "0      戻る");
  // The wording starts at column 20 and takes nine double-width characters, up to column 37.
  // Column 36 is therefore still wording, while column 39, after a space, is the digit, which has
  // its own colour.
  EXPECT_EQ(e.screen().cell(36, 4).colour, 6);
  EXPECT_EQ(e.screen().cell(39, 4).colour, 3);

  ItemRig allItems(Script().key("Z"));
  run(allItems);
  EXPECT_EQ(allItems.at(17, 2), "Z  一括設定キャンセル");
  // The states differ from item to item, so this mode blanks them: 21 spaces run from column 20 to
  // column 41, where switch 8 begins.
  EXPECT_TRUE(startsAt(allItems, 20, 4, std::string(21, ' ') + "8 DRAIN"));
  EXPECT_EQ(allItems.at(60, 16), "");
}

/// Every item n holds the frequency n MOD 9 above 10000, and bit 1 for odd
/// n and bit 4 for n divisible by 3 below it.
int mixed(int n) { return (n % 9) * 10000 + (n % 2) + (n % 3 == 0 ? 4 : 0); }

TEST(EffectConditions, TheAllItemsModeSetsOneSwitchInEveryItem) {
  struct Case {
    const char* keys;
    std::function<int(int)> after;
  };
  // Choice 1 clears the bit of switch 1 but sets that of switch 3. Item 3 starts at 30005: Z11
  // gives 30004, Z31 leaves 30005 and Z32 gives 30001. The other two scripts choose nothing, so
  // every item must keep its value.
  const std::vector<Case> cases{
      {"Z11", [](int n) { return mixed(n) - n % 2; }},
      {"Z12", [](int n) { return mixed(n) - n % 2 + 1; }},
      {"Z31", [](int n) { return mixed(n) - (n % 3 == 0 ? 4 : 0) + 4; }},
      {"Z32", [](int n) { return mixed(n) - (n % 3 == 0 ? 4 : 0); }},
      {"Z0", mixed},
      {"Z3x-0", mixed},
  };
  for (const Case& c : cases) {
    ItemRig e(Script().type(c.keys));
    // Filling every item with a mixed value shows that the choice sets one state everywhere;
    // flipping each item would give other results, since some already hold the bit.
    for (int n = 1; n <= data::kItemCount; ++n) e.tables->ItemTable(n, 26) = mixed(n);
    run(e);
    for (int n = 1; n <= data::kItemCount; ++n) {
      ASSERT_EQ(e.tables->ItemTable(n, 26).value(), c.after(n)) << c.keys << " item " << n;
    }
    // Index 0 lies before the first item, and the loop over all items must not write to it.
    EXPECT_EQ(e.tables->ItemTable(0, 26).value(), 0) << c.keys;
  }
}

TEST(EffectConditions, TheSecondScreenTakesOnlyItsTwoChoices) {
  ItemRig asked(Script().key("Z").key("3"));
  run(asked);
  EXPECT_EQ(asked.at(24, 3), "どちらにしますか ?");
  EXPECT_EQ(asked.at(27, 6), "1　　装備時のみ効果発現     （0 と表示）");
  EXPECT_EQ(asked.at(27, 9), "2　　所持だけで効果発現  　 （1 と表示）");
  EXPECT_EQ(asked.screen().cell(57, 6).colour, 3);

  struct Case {
    int x, y;
    int field26;  ///< of item 2 after switch 1 was chosen in the all-items mode
  };
  // Choice 1 covers x 240-416 and y 100-134, choice 2 the same width at y 154-188. -1 marks a
  // click that is no choice.
  const std::vector<Case> cases{{240, 100, 0}, {416, 134, 0}, {240, 154, 1},  {416, 188, 1},
                                {239, 100, -1}, {300, 140, -1}, {417, 188, -1}, {300, 189, -1}};
  for (const Case& c : cases) {
    ItemRig e(Script().key("Z").key("1").click(c.x, c.y));
    // Starting from 1 makes choice 1 visible as a change to 0. Choice 2 also ends at 1, just like
    // a miss, so the check of the screen below is what tells those two apart.
    e.tables->ItemTable(2, 26) = 1;
    run(e);
    const int expected = c.field26 < 0 ? 1 : c.field26;
    EXPECT_EQ(e.tables->ItemTable(2, 26).value(), expected) << c.x << "," << c.y;
    // A choice brings the first screen back in the normal mode.
    if (c.field26 < 0) {
      EXPECT_TRUE(startsAt(e, 24, 3, "どちらにしますか ?")) << c.x << "," << c.y;
    } else {
      EXPECT_TRUE(startsAt(e, 24, 0, "どれを変更しますか ?")) << c.x << "," << c.y;
      EXPECT_TRUE(startsAt(e, 17, 2, "Z  全アイテム一括変換")) << c.x << "," << c.y;
    }
  }
}

}  // namespace
}  // namespace tarno::editor::item
